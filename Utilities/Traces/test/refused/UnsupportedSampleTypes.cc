// The trace templates whose code the library holds for int and double samples
// only refuse other sample types when compiling, naming the types they take.
// expect: call to [^ ]*TraceAlgorithm::Mean|call to .Mean.
// expect: call to [^ ]*TraceAlgorithm::Median|call to .Median.
// expect: concept TraceAlgorithmSample = std::same_as<T, int> \|\| std::same_as<T, double>
// expect: MultiTrace supports MultiTrace<int> and MultiTrace<double> only
// expect: MultiTimeDistribution supports MultiTimeDistribution<int> and
// expect: and MultiTimeDistribution<double> only
// expect: call to [^ ]*TimeDistributionAlgorithm::Sum|call to .Sum.
// expect: call to [^ ]*Print
// expect: concept TimeDistributionSample = std::same_as<T, int> \|\| std::same_as<T, double>
#include <utl/MultiTimeDistribution.h>
#include <utl/MultiTrace.h>
#include <utl/TimeDistributionAlgorithm.h>
#include <utl/TraceAlgorithm.h>

#include <sstream>

using namespace utl;

double
StationMean(const TraceV3D& trace) {
  return TraceAlgorithm::Mean(trace, 0, 1);
}

double
LongMedian(const Trace<long>& trace) {
  return TraceAlgorithm::Median(trace, 0, 1);
}

unsigned int
FloatTraces() {
  return MultiTrace<float>().GetNLabels();
}

unsigned int
LongDistributions() {
  return MultiTimeDistribution<long>().GetNLabels();
}

double
LongSum(const TimeDistribution<long>& td) {
  return TimeDistributionAlgorithm::Sum(td, 0, 1);
}

void
PrintFloat(std::ostream& os, const TimeDistribution<float>& td) {
  Print(os, td);
}
