// Reading a configuration of 10,000 unit-scaled numbers through
// Branch::GetData (text, unit attribute, unit evaluation, scaling) beside a
// raw xerces DOM walk over the same parsed document that transcodes each
// element's text, reads it with strtod and multiplies by the known unit.

#include <benchmark/benchmark.h>
#include <utl/Branch.h>
#include <utl/Reader.h>
#include <utl/TovraUnits.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

using namespace utl;
using namespace xercesc;

namespace {

  constexpr int kValues = 10000;

  const Reader&
  Configuration() {
    static const Reader reader = [] {
      std::ostringstream xml;
      xml << "<configuration>\n";
      for (int i = 0; i < kValues; ++i)
        xml << "  <distance unit=\"km\">" << 0.001 * i + 0.5 << "</distance>\n";
      xml << "</configuration>\n";
      return Reader(ReaderStringInput(xml), Reader::eNONE);
    }();
    return reader;
  }

  void
  Ours_GetData(benchmark::State& state) {
    const Branch top = Configuration().GetTopBranch();
    for (auto _ : state) {
      double sum = 0;
      for (Branch b = top.GetFirstChild(); b; ++b) {
        double distance;
        b.GetData(distance);
        sum += distance;
      }
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
  }
  BENCHMARK(Ours_GetData)->Name("Ours/GetData10000Values")->Unit(benchmark::kMillisecond);

  void
  Ref_DOMWalkStrtod(benchmark::State& state) {
    const DOMNode* const top = Configuration().GetTopBranch().GetDOMNode();
    for (auto _ : state) {
      double sum = 0;
      for (const DOMNode* n = top->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != DOMNode::ELEMENT_NODE) continue;
        char* text = XMLString::transcode(n->getFirstChild()->getNodeValue());
        sum += std::strtod(text, nullptr) * kilometer;
        XMLString::release(&text);
      }
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
  }
  BENCHMARK(Ref_DOMWalkStrtod)->Name("Ref/DOMWalkStrtod10000Values")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
