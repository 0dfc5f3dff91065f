// FFTDataContainer exists for channel and station samples only; other
// sample types are refused when compiling, naming the two it takes.
// expect: FFTDataContainer supports <Trace, double, std::complex<double>> \(channel\) and
// expect: and <Trace, Vector3D, Vector3C> \(station\) only
#include <utl/FFTDataContainer.h>
#include <utl/Trace.h>

#include <complex>

using namespace utl;

unsigned int
FloatChannelZone() {
  return FFTDataContainer<Trace, float, std::complex<float>>().GetNyquistZone();
}
