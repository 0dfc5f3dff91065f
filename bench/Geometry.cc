// Reading a point in another coordinate system, the inner loop of every
// reconstruction. The tree has three levels below the root (base, base,
// derived) and a second branch; points start in the deepest system.
// Ours/CachedTarget: each point is made in the source system and its
// components read in one target, so the one-entry cache of the source system
// always hits. Ref/Transform3D: the same points as HepGeom::Point3D, the
// equivalent HepGeom::Transform3D applied directly. Ours/AlternatingTargets:
// as Ours/CachedTarget but every other point is read in a second target, so
// the cache misses each time. Ours/RoundTrip and Ref/RoundTrip convert the
// same points to the target and back (both caches hit; no point is made or
// destroyed), against the forward and the inverse Transform3D.
// Floor/SharedOwnership is Ref/Transform3D plus the reference counting that
// Ours/CachedTarget cannot avoid: every point shares the ownership of its
// system, taken from the source when it is made, moved to the target when it
// is read there and given back when it goes, each an atomic operation. Each
// iteration is kPoints points; compare the time per item.

#include <utl/CoordinateSystem.h>
#include <utl/Point.h>
#include <utl/TransformationMatrix.h>
#include <utl/Vector.h>

#include <CLHEP/Geometry/Point3D.h>
#include <CLHEP/Geometry/Transform3D.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <type_traits>
#include <vector>

using namespace utl;

namespace {

  constexpr int kPoints = 1024;

  typedef TransformerConstructor<BaseCSPolicy> BaseCoordinateSystem;

  struct Tree {
    CoordinateSystemPtr fRoot = CoordinateTransformer::GetRootCoordinateSystem();
    CoordinateSystemPtr fLevel1 = BaseCoordinateSystem::FromTransformation(
      TransformationMatrix::Translation(100, -20, 5) * TransformationMatrix::RotationZ(0.3), fRoot);
    CoordinateSystemPtr fLevel2 = BaseCoordinateSystem::FromTransformation(
      TransformationMatrix::Rotation(-0.7, 1, 1, 0) * TransformationMatrix::Translation(0, 3, 1), fLevel1);
    CoordinateSystemPtr fSource = CoordinateSystem::RotationY(0.4, fLevel2);
    CoordinateSystemPtr fTarget = CoordinateSystem::Translation(Vector(-5, 7, 2, fLevel1), fLevel1);
    CoordinateSystemPtr fOtherTarget = CoordinateSystem::RotationX(1.1, fRoot);

    std::vector<double> fX, fY, fZ;

    Tree()
    {
      for (int i = 0; i < kPoints; ++i) {
        fX.push_back(0.5 * i);
        fY.push_back(-0.25 * i + 3);
        fZ.push_back(1000 - i);
      }
    }
  };

  const Tree&
  GetTree()
  {
    static const Tree tree;
    return tree;
  }

  // the CLHEP transform equivalent to the conversion from source to target
  HepGeom::Transform3D
  EquivalentTransform(const Tree& tree, const CoordinateSystemPtr& target)
  {
    const auto image = [&](const double x, const double y, const double z) {
      const Point p(x, y, z, tree.fSource);
      return HepGeom::Point3D<double>(p.GetX(target), p.GetY(target), p.GetZ(target));
    };
    // the images of the origin and of two axis points fix a rigid motion
    return HepGeom::Transform3D(HepGeom::Point3D<double>(0, 0, 0), HepGeom::Point3D<double>(1, 0, 0),
                                HepGeom::Point3D<double>(0, 1, 0),
                                image(0, 0, 0), image(1, 0, 0), image(0, 1, 0));
  }


  void
  OursCachedTarget(benchmark::State& state)
  {
    const Tree& tree = GetTree();
    for (auto _ : state) {
      double sum = 0;
      for (int i = 0; i < kPoints; ++i) {
        const Point p(tree.fX[i], tree.fY[i], tree.fZ[i], tree.fSource);
        sum += p.GetX(tree.fTarget) + p.GetY(tree.fTarget) + p.GetZ(tree.fTarget);
      }
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
  }


  // with kCountOwnership, also the reference counting of a converted point
  template<bool kCountOwnership>
  void
  RefTransform3D(benchmark::State& state)
  {
    const Tree& tree = GetTree();
    const HepGeom::Transform3D transform = EquivalentTransform(tree, tree.fTarget);
    for (auto _ : state) {
      double sum = 0;
      for (int i = 0; i < kPoints; ++i) {
        // nothing at all to hold for the bare product
        std::conditional_t<kCountOwnership, CoordinateSystemPtr, std::nullptr_t> owner{};
        if constexpr (kCountOwnership) {
          owner = tree.fSource;
          benchmark::DoNotOptimize(owner);
        }
        const HepGeom::Point3D<double> p = transform * HepGeom::Point3D<double>(tree.fX[i], tree.fY[i], tree.fZ[i]);
        if constexpr (kCountOwnership) {
          owner = tree.fTarget;
          benchmark::DoNotOptimize(owner);
        }
        sum += p.x() + p.y() + p.z();
      }
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
  }


  void
  OursAlternatingTargets(benchmark::State& state)
  {
    const Tree& tree = GetTree();
    const CoordinateSystemPtr targets[2] = { tree.fTarget, tree.fOtherTarget };
    for (auto _ : state) {
      double sum = 0;
      for (int i = 0; i < kPoints; ++i) {
        const CoordinateSystemPtr& target = targets[i & 1];
        const Point p(tree.fX[i], tree.fY[i], tree.fZ[i], tree.fSource);
        sum += p.GetX(target) + p.GetY(target) + p.GetZ(target);
      }
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
  }



  void
  OursRoundTrip(benchmark::State& state)
  {
    const Tree& tree = GetTree();
    std::vector<Point> points;
    for (int i = 0; i < kPoints; ++i)
      points.emplace_back(tree.fX[i], tree.fY[i], tree.fZ[i], tree.fSource);
    for (auto _ : state) {
      double sum = 0;
      for (const Point& p : points) {
        sum += p.GetX(tree.fTarget) + p.GetY(tree.fTarget) + p.GetZ(tree.fTarget);
        sum += p.GetX(tree.fSource);
      }
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
  }


  void
  RefRoundTrip(benchmark::State& state)
  {
    const Tree& tree = GetTree();
    const HepGeom::Transform3D forward = EquivalentTransform(tree, tree.fTarget);
    const HepGeom::Transform3D backward = forward.inverse();
    std::vector<HepGeom::Point3D<double>> points;
    for (int i = 0; i < kPoints; ++i)
      points.emplace_back(tree.fX[i], tree.fY[i], tree.fZ[i]);
    for (auto _ : state) {
      double sum = 0;
      for (HepGeom::Point3D<double>& p : points) {
        p = forward * p;
        sum += p.x() + p.y() + p.z();
        p = backward * p;
        sum += p.x();
      }
      benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
  }

}

BENCHMARK(OursCachedTarget)->Name("Ours/CachedTarget");
BENCHMARK(RefTransform3D<false>)->Name("Ref/Transform3D");
BENCHMARK(RefTransform3D<true>)->Name("Floor/SharedOwnership");
BENCHMARK(OursAlternatingTargets)->Name("Ours/AlternatingTargets");
BENCHMARK(OursRoundTrip)->Name("Ours/RoundTrip");
BENCHMARK(RefRoundTrip)->Name("Ref/RoundTrip");

BENCHMARK_MAIN();
