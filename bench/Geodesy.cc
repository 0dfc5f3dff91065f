// Geodesy against GeographicLib on the same points in one run: geodetic to
// Earth-centred and back (Geocentric) and UTM forward and inverse (UTMUPS).
// The Accuracy/ entries are reports, not timings: the largest difference of our
// UTM series from GeographicLib's exact transverse Mercator over a grid, in
// millimetres, in the standard zones (where more than 1 mm is an error) and in
// the widened Norway and Svalbard zones.

#include <benchmark/benchmark.h>
#include <utl/CoordinateTransformer.h>
#include <utl/MathConstants.h>
#include <utl/Point.h>
#include <utl/ReferenceEllipsoid.h>
#include <utl/UTMPoint.h>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/UTMUPS.hpp>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace utl;

namespace {

  // The utl calls take radians and GeographicLib takes degrees, so angles are stored in degrees
  // and multiplied by this only on the way into utl.
  constexpr double kDeg = kPi / 180;
  // Size of each table of inputs. The timed loops take one entry per iteration and start over
  // through i++ % kN, so every table must hold exactly this many.
  constexpr std::size_t kN = 4096;

  struct Site {
    double fLat, fLong, fHeight;  // degrees, metres
  };

  // UTM latitudes, all longitudes, heights of ground and aircraft
  const std::vector<Site>&
  Sites() {
    static const std::vector<Site> sites = [] {
      std::mt19937_64 engine(20261226);
      // Kept just inside the UTM range of 80 S to 84 N; beyond it GeographicLib would switch to
      // the polar UPS projection.
      std::uniform_real_distribution<double> lat(-79.9, 83.9);
      std::uniform_real_distribution<double> lon(-179.9, 179.9);
      std::uniform_real_distribution<double> height(-400, 9000);
      std::vector<Site> s(kN);
      // Braces evaluate their elements from left to right, so latitude, longitude and height are
      // drawn in a fixed order and the seed gives the same sites each run.
      for (auto& site : s) site = {lat(engine), lon(engine), height(engine)};
      return s;
    }();
    return sites;
  }

  struct Cartesian {
    double fX, fY, fZ;
  };

  // The sites in Earth-centred coordinates, in the order of Sites(). GeographicLib makes them for
  // both inverse benchmarks, so the two start from the same numbers.
  const std::vector<Cartesian>&
  EarthCentred() {
    static const std::vector<Cartesian> xyz = [] {
      std::vector<Cartesian> c;
      for (const auto& s : Sites()) {
        Cartesian p;
        GeographicLib::Geocentric::WGS84().Forward(s.fLat, s.fLong, s.fHeight, p.fX, p.fY, p.fZ);
        c.push_back(p);
      }
      return c;
    }();
    return xyz;
  }

  // Input for both UTM inverses. UTMPoint tells the hemisphere from the band letter, GeographicLib
  // from fNorth, so both are kept.
  struct Grid {
    double fNorthing, fEasting, fHeight;
    int fZone;
    char fBand;
    bool fNorth;
  };

  const std::vector<Grid>&
  GridPoints() {
    static const std::vector<Grid> grid = [] {
      std::vector<Grid> g;
      const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
      for (const auto& s : Sites()) {
        // The projection runs in utl here, and its northing, easting and zone are then fed to both
        // libraries.
        const UTMPoint p(s.fLat * kDeg, s.fLong * kDeg, s.fHeight, wgs84);
        g.push_back({p.GetNorthing(), p.GetEasting(), p.GetHeight(), p.GetZone(), p.GetBand(),
                     s.fLat >= 0});
      }
      return g;
    }();
    return grid;
  }

  void
  Ours_GeodeticToECEF(benchmark::State& state) {
    const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
    // Fetched once, so that the loop does not time the lookup of the coordinate system.
    const CoordinateSystemPtr ecef = wgs84.GetECEF();
    std::size_t i = 0;
    for (auto _ : state) {
      const Site& s = Sites()[i++ % kN];
      const Point p =
          wgs84.LatitudeLongitudeHeightToPoint(s.fLat * kDeg, s.fLong * kDeg, s.fHeight);
      benchmark::DoNotOptimize(p.GetX(ecef));
    }
  }
  BENCHMARK(Ours_GeodeticToECEF)->Name("Ours/GeodeticToECEF");

  void
  Ref_GeodeticToECEF(benchmark::State& state) {
    const GeographicLib::Geocentric& wgs84 = GeographicLib::Geocentric::WGS84();
    std::size_t i = 0;
    for (auto _ : state) {
      const Site& s = Sites()[i++ % kN];
      double x, y, z;
      wgs84.Forward(s.fLat, s.fLong, s.fHeight, x, y, z);
      benchmark::DoNotOptimize(x);
      benchmark::DoNotOptimize(y);
      benchmark::DoNotOptimize(z);
    }
  }
  BENCHMARK(Ref_GeodeticToECEF)->Name("Ref/GeodeticToECEF");

  void
  Ours_ECEFToGeodetic(benchmark::State& state) {
    const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
    // The points are made before the loop, leaving only the conversion to latitude, longitude and
    // height in the timing.
    std::vector<Point> points;
    for (const auto& c : EarthCentred()) points.emplace_back(c.fX, c.fY, c.fZ, wgs84.GetECEF());
    std::size_t i = 0;
    for (auto _ : state) {
      const ReferenceEllipsoid::Triple llh = wgs84.PointToLatitudeLongitudeHeight(points[i++ % kN]);
      benchmark::DoNotOptimize(llh);
    }
  }
  BENCHMARK(Ours_ECEFToGeodetic)->Name("Ours/ECEFToGeodetic");

  void
  Ref_ECEFToGeodetic(benchmark::State& state) {
    const GeographicLib::Geocentric& wgs84 = GeographicLib::Geocentric::WGS84();
    std::size_t i = 0;
    for (auto _ : state) {
      const Cartesian& c = EarthCentred()[i++ % kN];
      double lat, lon, h;
      wgs84.Reverse(c.fX, c.fY, c.fZ, lat, lon, h);
      benchmark::DoNotOptimize(lat);
      benchmark::DoNotOptimize(lon);
      benchmark::DoNotOptimize(h);
    }
  }
  BENCHMARK(Ref_ECEFToGeodetic)->Name("Ref/ECEFToGeodetic");

  void
  Ours_UTMForward(benchmark::State& state) {
    const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
    std::size_t i = 0;
    for (auto _ : state) {
      const Site& s = Sites()[i++ % kN];
      const UTMPoint p(s.fLat * kDeg, s.fLong * kDeg, s.fHeight, wgs84);
      benchmark::DoNotOptimize(p.GetNorthing());
      benchmark::DoNotOptimize(p.GetEasting());
    }
  }
  BENCHMARK(Ours_UTMForward)->Name("Ours/UTMForward");

  void
  Ref_UTMForward(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
      const Site& s = Sites()[i++ % kN];
      int zone;
      bool north;
      double x, y;
      // zone and north are outputs: without a zone argument GeographicLib picks the standard one,
      // Norway and Svalbard exceptions included, so choosing the zone is part of the timed work.
      GeographicLib::UTMUPS::Forward(s.fLat, s.fLong, zone, north, x, y);
      benchmark::DoNotOptimize(x);
      benchmark::DoNotOptimize(y);
    }
  }
  BENCHMARK(Ref_UTMForward)->Name("Ref/UTMForward");

  void
  Ours_UTMInverse(benchmark::State& state) {
    const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
    std::size_t i = 0;
    for (auto _ : state) {
      const Grid& g = GridPoints()[i++ % kN];
      // Building the point from grid coordinates is timed together with reading its geodetic ones.
      const UTMPoint p(g.fNorthing, g.fEasting, g.fHeight, g.fZone, g.fBand, wgs84);
      benchmark::DoNotOptimize(p.GetGeodeticCoordinates());
    }
  }
  BENCHMARK(Ours_UTMInverse)->Name("Ours/UTMInverse");

  void
  Ref_UTMInverse(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
      const Grid& g = GridPoints()[i++ % kN];
      double lat, lon;
      // Easting comes before northing here, the reverse of the UTMPoint constructor.
      GeographicLib::UTMUPS::Reverse(g.fZone, g.fNorth, g.fEasting, g.fNorthing, lat, lon);
      benchmark::DoNotOptimize(lat);
      benchmark::DoNotOptimize(lon);
    }
  }
  BENCHMARK(Ref_UTMInverse)->Name("Ref/UTMInverse");

  // The largest differences from GeographicLib over a grid of latitudes from
  // 80 S to 84 N and offsets from the central meridian: forward (grid
  // coordinates, mm) and inverse (ground distance of the recovered position, mm).
  struct Errors {
    // Both members are running maxima in metres; Report turns them into millimetres.
    double fForward = 0;
    double fInverse = 0;
  };

  // Compares one position, given in degrees, in both directions and raises the maxima in errors
  // where it is worse than those before.
  void
  Accumulate(Errors& errors, const double lat, const double lon) {
    const ReferenceEllipsoid& wgs84 = ReferenceEllipsoid::GetWGS84();
    const UTMPoint ours(lat * kDeg, lon * kDeg, 0, wgs84);
    int zone;
    bool north;
    double x, y;
    // our zone, so that the comparison is of the projections alone
    GeographicLib::UTMUPS::Forward(lat, lon, zone, north, x, y, ours.GetZone());
    // The larger of the easting and northing differences counts, not their combined length.
    errors.fForward = std::max(
        {errors.fForward, std::fabs(ours.GetEasting() - x), std::fabs(ours.GetNorthing() - y)});

    // Starts from GeographicLib's x and y instead of our own, so that an error of our forward
    // series cannot cancel against the inverse.
    const auto llh = UTMPoint(y, x, 0, zone, ours.GetBand(), wgs84).GetGeodeticCoordinates();
    // An angle difference becomes metres through a rounded Earth radius, close enough for
    // differences this small: 1e-8 degrees is about 1.1 mm.
    const double dNorth = (llh.get<0>() / kDeg - lat) * kDeg * 6.4e6;
    // Meridians converge towards the poles, so a longitude difference shrinks with the cosine of
    // the latitude, to half at 60 degrees.
    const double dEast = (llh.get<1>() / kDeg - lon) * kDeg * 6.4e6 * std::cos(lat * kDeg);
    errors.fInverse = std::max(errors.fInverse, std::hypot(dNorth, dEast));
  }

  // True inside the two boxes where zones depart from the regular 6 degrees. Latitude 60,
  // longitude 4 is in: it belongs to zone 32 and not to 31. The upper limits are excluded, as in
  // the loops of the Norway and Svalbard reports, so each position falls on one side.
  bool
  IsWidened(const double lat, const double lon) {
    return (56 <= lat && lat < 64 && 3 <= lon && lon < 12) ||
           (72 <= lat && lat < 84 && 0 <= lon && lon < 42);
  }

  void
  Report(benchmark::State& state, const Errors& errors, const double limit) {
    // Counters are printed as extra columns beside the time.
    state.counters["forward_mm"] = errors.fForward * 1e3;
    state.counters["inverse_mm"] = errors.fInverse * 1e3;
    // A limit of 0 switches the check off, and the differences are then only reported.
    if (limit > 0 && std::max(errors.fForward, errors.fInverse) > limit)
      state.SkipWithError("UTM series differs from GeographicLib by more than 1 mm");
  }

  void
  Accuracy_UTMStandardZones(benchmark::State& state) {
    Errors errors;
    for (auto _ : state) {
      // The scan covers 328 latitudes, the nine zones 1, 8, ... 57 and 24 offsets. The offsets
      // stay within 2.999 degrees of the central meridian so that no position slips into the
      // neighbouring zone.
      for (double lat = -80; lat < 84; lat += 0.5)
        for (int zone = 1; zone <= 60; zone += 7)
          for (double offset = -2.999; offset <= 2.999; offset += 0.25) {
            // Zone 1 is centred on −177 degrees and zone 36 on 33. Positions in the widened boxes
            // are left out because their zone may have another central meridian.
            const double lon = (zone - 0.5) * 6 - 180 + offset;
            if (!IsWidened(lat, lon)) Accumulate(errors, lat, lon);
          }
    }
    Report(state, errors, 1e-3);
  }
  // The scan gives the same result each time, so one iteration is enough.
  BENCHMARK(Accuracy_UTMStandardZones)->Name("Accuracy/UTMStandardZones")->Iterations(1);

  // zone 32 widened 3 degrees westwards: up to 6 degrees from its central meridian
  void
  Accuracy_UTMNorway(benchmark::State& state) {
    Errors errors;
    for (auto _ : state)
      for (double lat = 56; lat < 64; lat += 0.25)
        for (double lon = 3; lon < 12; lon += 0.25) Accumulate(errors, lat, lon);
    // No limit is applied, so a large difference at the edge of the zone shows as a figure and not
    // as an error.
    Report(state, errors, 0);
  }
  BENCHMARK(Accuracy_UTMNorway)->Name("Accuracy/UTMNorway")->Iterations(1);

  // zones 31, 33, 35 and 37 widened to 9 or 12 degrees
  void
  Accuracy_UTMSvalbard(benchmark::State& state) {
    // The longitudes cross the zone borders at 9, 21 and 33 degrees. With central meridians at 3,
    // 15, 27 and 39, positions lie up to 6 degrees away.
    Errors errors;
    for (auto _ : state)
      for (double lat = 72; lat < 84; lat += 0.25)
        for (double lon = 0; lon < 42; lon += 0.25) Accumulate(errors, lat, lon);
    Report(state, errors, 0);
  }
  BENCHMARK(Accuracy_UTMSvalbard)->Name("Accuracy/UTMSvalbard")->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
