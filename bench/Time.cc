// GPS time stamp <-> UTC date-time conversion and parsing of the XML text
// form, beside the C library doing the same calendar work on the same stamps:
// gmtime_r/timegm for the conversion, strptime/timegm for the text.

#include <benchmark/benchmark.h>
#include <utl/TimeStamp.h>
#include <utl/UTCDateTime.h>

#include <ctime>
#include <istream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

using namespace utl;

namespace {

  const long kGPSEpochInUnixSeconds = 315964800;

  // GPS seconds spread over 1980 to 2048, some of them leap seconds
  const std::vector<unsigned long>&
  GPSSeconds() {
    static const std::vector<unsigned long> seconds = [] {
      std::mt19937_64 engine(4711);
      std::uniform_int_distribution<unsigned long> uniform(0, 2147483647UL);
      std::vector<unsigned long> s(4096);
      for (auto& x : s) x = uniform(engine);
      s[0] = 46828800;
      s[1] = 1167264017;
      return s;
    }();
    return seconds;
  }

  const std::vector<std::string>&
  XMLTexts() {
    static const std::vector<std::string> texts = [] {
      std::vector<std::string> t;
      for (const unsigned long s : GPSSeconds())
        t.push_back(UTCDateTime(TimeStamp(long(s), 0)).GetInXMLFormat());
      return t;
    }();
    return texts;
  }

  void
  OursGPSToUTCAndBack(benchmark::State& state) {
    const auto& seconds = GPSSeconds();
    for (auto _ : state)
      for (const unsigned long s : seconds) {
        const UTCDateTime dateTime(TimeStamp(long(s), 0));
        benchmark::DoNotOptimize(dateTime.GetTimeStamp());
      }
    state.SetItemsProcessed(state.iterations() * seconds.size());
  }
  BENCHMARK(OursGPSToUTCAndBack)->Name("Ours/GPSToUTCAndBack");

  void
  RefGmtimeTimegm(benchmark::State& state) {
    const auto& seconds = GPSSeconds();
    for (auto _ : state)
      for (const unsigned long s : seconds) {
        // a fixed offset instead of the leap-second table
        const time_t unixSecond = time_t(s) + kGPSEpochInUnixSeconds - 18;
        tm fields;
        gmtime_r(&unixSecond, &fields);
        benchmark::DoNotOptimize(timegm(&fields));
      }
    state.SetItemsProcessed(state.iterations() * seconds.size());
  }
  BENCHMARK(RefGmtimeTimegm)->Name("Ref/GmtimeTimegm");

  // Reads a text where it lies, as strptime does, so that the comparison is
  // of the parsing and not of copying the text into a string stream.
  class TextBuffer : public std::streambuf {
  public:
    void
    Set(const std::string& text) {
      char* const begin = const_cast<char*>(text.data());
      setg(begin, begin, begin + text.size());
    }
  };

  void
  OursParseXML(benchmark::State& state) {
    const auto& texts = XMLTexts();
    TextBuffer buffer;
    std::istream is(&buffer);
    for (auto _ : state)
      for (const auto& text : texts) {
        buffer.Set(text);
        is.clear();
        UTCDateTime dateTime;
        is >> dateTime;
        benchmark::DoNotOptimize(dateTime.GetTimeStamp());
      }
    state.SetItemsProcessed(state.iterations() * texts.size());
  }
  BENCHMARK(OursParseXML)->Name("Ours/ParseXML");

  void
  RefStrptimeTimegm(benchmark::State& state) {
    const auto& texts = XMLTexts();
    for (auto _ : state)
      for (const auto& text : texts) {
        tm fields{};
        strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
        benchmark::DoNotOptimize(timegm(&fields) - kGPSEpochInUnixSeconds + 18);
      }
    state.SetItemsProcessed(state.iterations() * texts.size());
  }
  BENCHMARK(RefStrptimeTimegm)->Name("Ref/ParseXML");

}  // namespace

BENCHMARK_MAIN();
