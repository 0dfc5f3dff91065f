// A project of its own that finds the installed library with find_package and
// touches one class of each area: logging and text tables, geometry, time,
// numerics, configuration from memory, traces with their FFT, and particles.
// It ends with status 1 when a log line from an installed header is misnamed.

#include <utl/Branch.h>
#include <utl/CoordinateSystemPtr.h>
#include <utl/CoordinateTransformer.h>
#include <utl/ErrorLogger.h>
#include <utl/FFTDataContainer.h>
#include <utl/LambertW.h>
#include <utl/Particle.h>
#include <utl/Point.h>
#include <utl/Probability.h>
#include <utl/Reader.h>
#include <utl/ReaderStringInput.h>
#include <utl/TabularStream.h>
#include <utl/TimeInterval.h>
#include <utl/TimeStamp.h>
#include <utl/TovraException.h>
#include <utl/TovraUnits.h>
#include <utl/Trace.h>
#include <utl/UTCDateTime.h>
#include <utl/Vector.h>

#include <complex>
#include <iostream>
#include <sstream>
#include <string>

using namespace utl;

namespace {

  // A warning from a template of an installed header names the header by its
  // include path, not by the install prefix: utl/FFTDataContainer.h.
  bool
  InstalledHeaderNamedByIncludePath() {
    std::ostringstream log;
    ErrorLogger::GetInstance().SetStream(log);
    FFTDataContainer<Trace, double, std::complex<double>> empty;
    empty.GetTimeSeries();
    empty.GetConstFrequencySpectrum();
    ErrorLogger::GetInstance().SetStream(std::cout);
    const std::string line = log.str();
    std::cout << line;
    if (line.starts_with("[WARN] utl/FFTDataContainer.h:")) return true;
    std::cerr << "a warning from an installed header should name utl/FFTDataContainer.h: " << line;
    return false;
  }

}  // namespace

int
main() {
  ErrorLogger::GetInstance().SetStream(std::cout);
  INFO("the installed library logs");
  if (!InstalledHeaderNamedByIncludePath()) return 1;
  try {
    throw OutOfBoundException("and throws");
  } catch (const TovraException& e) {
    std::cout << e.GetExceptionName() << ": " << e.what() << '\n';
  }

  TabularStream table("l|r");
  table << "1 MHz in internal units" << endc << MHz << endr << delr;
  std::cout << table << '\n';

  const CoordinateSystemPtr root = CoordinateTransformer::GetRootCoordinateSystem();
  const Point origin(0, 0, 0, root);
  const Point corner(3 * meter, 4 * meter, 0, root);
  std::cout << "distance " << (corner - origin).GetMag() / meter << " m\n";

  std::cout << "GPS second of 2020-01-01 "
            << UTCDateTime(2020, 1, 1, 0, 0, 0, 0).GetTimeStamp().GetGPSSecond() << '\n';

  std::cout << "W0(1) = " << LambertW<0>(1) << '\n';

  const Reader reader(ReaderStringInput("<c><spacing unit=\"km\">1.5</spacing></c>"),
                      Reader::eNONE);
  double spacing = 0;
  reader.GetTopBranch().GetChild("spacing").GetData(spacing);
  std::cout << "spacing read from memory " << spacing / meter << " m\n";

  FFTDataContainer<Trace, double, std::complex<double>> channel;
  channel.GetTimeSeries() = Trace<double>(8, 1 * ns, 1.0);
  std::cout << "spectrum bin 0 of eight ones " << channel.GetConstFrequencySpectrum()[0] / ns
            << " ns\n";

  Probability& probability = Probability::GetInstance();
  probability.SetSeed(4357);
  std::cout << "a Rayleigh draw of unit scale " << probability.GetRandomRayleigh(1) << '\n';

  const Particle muon(Particle::eMuon, Particle::eShower, origin, Vector(0, 0, -1, root),
                      TimeInterval(0), 1, 1 * GeV);
  std::cout << "a " << muon.GetName() << " of 1 GeV kinetic energy, momentum "
            << muon.GetMomentum().GetMag() / GeV << " GeV\n";
  return 0;
}
