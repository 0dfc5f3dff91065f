/*
 * Checks how coordinate systems are created, arranged in a tree below the root and converted into
 * each other. A factory is given the active placement of the new axes and stores its inverse, the
 * matrix that takes components from the reference system to the new one. The CoordinateSystem
 * factories hang a new system below the nearest base system or the root, folding derived parents
 * into its matrix, whereas the base factories give a node that can itself serve as reference.
 * Conversions chain the stored matrices through the tree, and the last target's matrices are
 * cached, so several tests vary the order of requests and the lifetime of targets.
 */
#include <utl/CoordinateSystem.h>
#include <utl/GeometryException.h>
#include <utl/Point.h>
#include <utl/TransformationMatrix.h>
#include <utl/Vector.h>

#include <boost/weak_ptr.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GeometryTestHelpers.h"

using namespace utl;

namespace {

  const double kHalfPi = M_PI / 2;
  // rounding of a few chained products of sines, cosines and unit translations
  const double kTolerance = 1e-13;

  void
  ExpectPointAt(const Point& p, const CoordinateSystemPtr& cs, const double x, const double y, const double z,
                const std::string& name)
  {
    ExpectComponentsNear(p, cs, x, y, z, kTolerance, name);
  }

  // Exposes the base-system factories, as a library user would through a
  // constructor class of its own.
  typedef TransformerConstructor<BaseCSPolicy> BaseCoordinateSystem;

}


TEST(CoordinateSystem, RootIsOneFixedIdentityNode)
{
  const CoordinateSystemPtr root = Root();
  EXPECT_EQ(root, Root());
  // The root is its own reference, so following references upwards ends here and never meets an
  // empty pointer.
  EXPECT_EQ(root->GetReferenceSystem(), root);
  EXPECT_EQ(root->GetTransformation().Distance(TransformationMatrix()), 0);
}


TEST(CoordinateSystem, FactoriesStoreTheInverseOfTheActivePlacement)
{
  // A general angle, since 0 or pi would hide a wrong sign of the sine.
  const double a = 0.37;
  const CoordinateSystemPtr root = Root();
  // The rotations about the axes are written out element by element, row by row, which keeps the
  // expectation independent of the matrix class's own rotation factories. In the RotationZ row the
  // first column, (cos a, sin a, 0), is the new x axis seen from root.
  const struct {
    const char* fName;
    std::function<CoordinateSystemPtr()> fMake;
    TransformationMatrix fActive;
  } cases[] = {
    { "Translation", [&] { return CoordinateSystem::Translation(Vector(1, -2, 3, root), root); },
      TransformationMatrix::Translation(1, -2, 3) },
    { "Rotation", [&] { return CoordinateSystem::Rotation(a, Vector(1, 2, -0.5, root), root); },
      TransformationMatrix::Rotation(a, 1, 2, -0.5) },
    { "RotationX", [&] { return CoordinateSystem::RotationX(a, root); },
      TransformationMatrix::TransformToBasis(1, 0, 0, 0, cos(a), -sin(a), 0, sin(a), cos(a)) },
    { "RotationY", [&] { return CoordinateSystem::RotationY(a, root); },
      TransformationMatrix::TransformToBasis(cos(a), 0, sin(a), 0, 1, 0, -sin(a), 0, cos(a)) },
    { "RotationZ", [&] { return CoordinateSystem::RotationZ(a, root); },
      TransformationMatrix::TransformToBasis(cos(a), -sin(a), 0, sin(a), cos(a), 0, 0, 0, 1) },
    { "FromTransformation",
      [&] { return CoordinateSystem::FromTransformation(TransformationMatrix::Translation(4, 5, 6) *
                                                        TransformationMatrix::RotationY(-a), root); },
      TransformationMatrix::Translation(4, 5, 6) * TransformationMatrix::RotationY(-a) },
    { "base Translation", [&] { return BaseCoordinateSystem::Translation(Vector(1, -2, 3, root), root); },
      TransformationMatrix::Translation(1, -2, 3) },
    { "base RotationZ", [&] { return BaseCoordinateSystem::RotationZ(a, root); },
      TransformationMatrix::RotationZ(a) },
  };
  for (const auto& c : cases) {
    const CoordinateSystemPtr cs = c.fMake();
    EXPECT_EQ(cs->GetReferenceSystem(), root) << c.fName;
    // For the shift (1, -2, 3) the stored matrix is the translation by (-1, 2, -3): a fixed
    // point's components drop by the amount the origin moves.
    EXPECT_LT(cs->GetTransformation().Distance(c.fActive.Inverse()), kTolerance) << c.fName;
  }
}


TEST(CoordinateSystem, FactoryConvertsItsVectorIntoTheReferenceInPlace)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr turned = CoordinateSystem::RotationZ(kHalfPi, root);
  const Vector shift(1, 0, 0, turned);
  const CoordinateSystemPtr moved = CoordinateSystem::Translation(shift, root);
  // The argument is const but has been rewritten: it now holds (0, 1, 0) in root. Taking its
  // numbers without conversion would have put the new origin at (1, 0, 0).
  EXPECT_EQ(shift.GetCoordinateSystem(), root);
  // turned's x axis is root's y axis
  ExpectPointAt(Point(0, 0, 0, moved), root, 0, 1, 0, "origin of moved");
}


TEST(CoordinateSystem, RotatedSystemTurnsItsAxesCounterClockwise)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr cs = CoordinateSystem::RotationZ(kHalfPi, root);
  // the new x axis is the old y axis, so a fixed point seen from the new
  // system is turned by -90 deg
  ExpectPointAt(Point(1, 0, 0, cs), root, 0, 1, 0, "new x axis in root");
  // The same turn read in the other direction: root's x axis is the negative y axis of cs.
  ExpectPointAt(Point(1, 0, 0, root), cs, 0, -1, 0, "root x axis in new");
}


TEST(CoordinateSystem, DerivedSystemsHangBelowTheirParentsReference)
{
  const CoordinateSystemPtr root = Root();
  CoordinateSystemPtr a = CoordinateSystem::Translation(Vector(1, 2, 3, root), root);
  ExpectPointAt(Point(0, 0, 0, root), a, -1, -2, -3, "root origin in A");
  ExpectPointAt(Point(0, 0, 0, a), root, 1, 2, 3, "A origin in root");
  // GetTransformationTo gives the matrix that takes components in the calling system to components
  // in the argument.
  EXPECT_LT(root->GetTransformationTo(a).Distance(TransformationMatrix::Translation(-1, -2, -3)), kTolerance);

  const CoordinateSystemPtr b = CoordinateSystem::RotationZ(kHalfPi, a);
  EXPECT_EQ(b->GetReferenceSystem(), root);
  // The right factor acts first: root components are shifted into A, then turned by -90 degrees
  // into B.
  EXPECT_LT(b->GetTransformation().Distance(TransformationMatrix::RotationZ(-kHalfPi) *
                                            TransformationMatrix::Translation(-1, -2, -3)), kTolerance);
  // The shift takes (1, 3, 3) to (0, 1, 0) in A, and A's y axis is B's x axis, which gives (1, 0,
  // 0).
  ExpectPointAt(Point(1, 3, 3, root), b, 1, 0, 0, "(1, 3, 3) of root in B");

  // B's matrix already contains A's placement and refers to root, so B has to go on working once
  // this handle to A is gone.
  a.reset();
  ExpectPointAt(Point(1, 0, 0, b), root, 1, 3, 3, "B without A");
}


TEST(CoordinateSystem, BaseSystemsKeepTheirChildren)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr k = BaseCoordinateSystem::RotationX(0.4, root);
  const CoordinateSystemPtr l = CoordinateSystem::Translation(Vector(1, -1, 2, k), k);
  // K was made by a base factory, so L refers to K itself, not to root as B does to A's reference
  // in the test above.
  EXPECT_EQ(l->GetReferenceSystem(), k);

  // Both are references into the nodes; k and l stay in scope for the whole test and keep them
  // valid.
  const TransformationMatrix& kFromRoot = k->GetTransformation();
  const TransformationMatrix& lFromK = l->GetTransformation();
  // With the right factor acting first, lFromK * kFromRoot leads from root through K to L. The
  // rows cover going down, going up and single steps, and the opposite direction is the inverse of
  // the whole product.
  const struct {
    const char* fName;
    CoordinateSystemPtr fFrom;
    CoordinateSystemPtr fTo;
    TransformationMatrix fExpected;
  } cases[] = {
    { "L to root", l, root, (lFromK * kFromRoot).Inverse() },
    { "root to L", root, l, lFromK * kFromRoot },
    { "L to K", l, k, lFromK.Inverse() },
    { "K to L", k, l, lFromK },
    { "K to root", k, root, kFromRoot.Inverse() },
  };
  for (const auto& c : cases) {
    EXPECT_LT(c.fFrom->GetTransformationTo(c.fTo).Distance(c.fExpected), kTolerance) << c.fName;
    EXPECT_LT(c.fFrom->GetInverseTransformationTo(c.fTo).Distance(c.fExpected.Inverse()), kTolerance)
      << c.fName;
  }
}


// A three-level tree of base systems with derived leaves on two branches.
class CoordinateTree : public testing::Test {
protected:
  // The temporary translation below fLevel2 serves only to build fLeaf. Both steps are folded into
  // the leaf's one matrix, whose reference is fLevel2.
  CoordinateTree() :
    fRoot(Root()),
    fLevel1(BaseCoordinateSystem::FromTransformation(TransformationMatrix::Translation(10, 0, -5) *
                                                     TransformationMatrix::RotationZ(0.3), fRoot)),
    fLevel2(BaseCoordinateSystem::FromTransformation(TransformationMatrix::Rotation(-0.8, 1, 1, 0) *
                                                     TransformationMatrix::Translation(0, 3, 1), fLevel1)),
    fLeaf(CoordinateSystem::RotationY(1.2, CoordinateSystem::Translation(Vector(2, 2, 2, fLevel2), fLevel2))),
    fOtherBranch(BaseCoordinateSystem::RotationX(-2.1, fRoot)),
    fOtherLeaf(CoordinateSystem::Translation(Vector(-7, 1, 0.5, fOtherBranch), fOtherBranch))
  { }

  std::vector<CoordinateSystemPtr> All() const
  { return { fRoot, fLevel1, fLevel2, fLeaf, fOtherBranch, fOtherLeaf }; }

  // Members are initialised in the order of declaration, and later ones are built from earlier
  // ones. Root must come before the levels, and each branch before its leaf.
  const CoordinateSystemPtr fRoot;
  const CoordinateSystemPtr fLevel1;
  const CoordinateSystemPtr fLevel2;
  const CoordinateSystemPtr fLeaf;
  const CoordinateSystemPtr fOtherBranch;
  const CoordinateSystemPtr fOtherLeaf;
};


TEST_F(CoordinateTree, RoundTripsThroughEverySystemComeBack)
{
  // The same point goes through all 36 ordered pairs of systems, including pairs of equal ones,
  // without being reset. Rounding therefore adds up over the whole walk and must still stay within
  // kTolerance.
  const Point p(1.5, -2.5, 0.75, fLeaf);
  const double x = p.GetX(fLeaf), y = p.GetY(fLeaf), z = p.GetZ(fLeaf);
  for (const auto& via : All())
    for (const auto& then : All()) {
      p.TransformTo(via);
      p.TransformTo(then);
      ExpectPointAt(p, fLeaf, x, y, z, "leaf point after a round trip");
    }
}


TEST_F(CoordinateTree, ConversionAgreesWithTheChainOfStoredMatrices)
{
  // leaf and other leaf are derived systems, flattened below their parents
  EXPECT_EQ(fLeaf->GetReferenceSystem(), fLevel2);
  EXPECT_EQ(fOtherLeaf->GetReferenceSystem(), fOtherBranch);
  const TransformationMatrix leafFromRoot =
    fLeaf->GetTransformation() * fLevel2->GetTransformation() * fLevel1->GetTransformation();
  const TransformationMatrix otherFromRoot = fOtherLeaf->GetTransformation() * fOtherBranch->GetTransformation();
  // The route goes up from the leaf to root by the inverse and down the other branch by its
  // matrices, since the two leaves have only root in common.
  EXPECT_LT(fLeaf->GetTransformationTo(fOtherLeaf).Distance(otherFromRoot * leafFromRoot.Inverse()), kTolerance);
  EXPECT_LT(fLevel2->GetTransformationTo(fLeaf).Distance(fLeaf->GetTransformation()), kTolerance);
  // Level 1 is an ancestor, so its own matrix takes no part; only the two steps below it are
  // undone.
  EXPECT_LT(fLeaf->GetTransformationTo(fLevel1).Distance(
              (fLeaf->GetTransformation() * fLevel2->GetTransformation()).Inverse()), kTolerance);
}


TEST_F(CoordinateTree, ForwardAndInverseAlwaysBelongToTheSameTarget)
{
  // whatever was asked before, the two cached matrices belong to one target
  const auto all = All();
  // Every pair of earlier and current target is tried, with the inverse and the forward matrix
  // requested at different moments.
  for (const auto& previous : all)
    for (const auto& target : all) {
      fLeaf->GetInverseTransformationTo(previous);
      // The last request before the check goes to a system that differs from target: level 1 if
      // target is the root, the root otherwise. The cache thus holds another target when the
      // inverse is asked for.
      fLeaf->GetTransformationTo(target == fRoot ? fLevel1 : fRoot);
      // Kept by value, so that the request on the next line cannot change it.
      const TransformationMatrix inverse = fLeaf->GetInverseTransformationTo(target);
      const TransformationMatrix forward = fLeaf->GetTransformationTo(target);
      // The product is the identity only if both matrices belong to the same target; a leftover
      // from an earlier request would show here.
      EXPECT_LT((forward * inverse).Distance(TransformationMatrix()), kTolerance);
    }
}


TEST(CoordinateSystem, ReleasedTargetIsNeverServedFromTheCache)
{
  const CoordinateSystemPtr root = Root();
  CoordinateSystemPtr target = CoordinateSystem::Translation(Vector(1, 0, 0, root), root);
  EXPECT_LT(root->GetTransformationTo(target).Distance(TransformationMatrix::Translation(-1, 0, 0)), kTolerance);
  // the cache does not keep the target alive, and a new system made right
  // after the release may well reuse the address
  const boost::weak_ptr<const CoordinateTransformer> watch = target;
  target.reset();
  // This holds only if the cache does not own its target; an owning pointer would keep the system
  // alive.
  EXPECT_TRUE(watch.expired());
  // The new shift runs along another axis, so a matrix left from the old target, the translation
  // by (-1, 0, 0), could not pass for the right one.
  target = CoordinateSystem::Translation(Vector(0, 5, 0, root), root);
  EXPECT_LT(root->GetTransformationTo(target).Distance(TransformationMatrix::Translation(0, -5, 0)), kTolerance);
  EXPECT_LT(root->GetInverseTransformationTo(target).Distance(TransformationMatrix::Translation(0, 5, 0)),
            kTolerance);
}


TEST(CoordinateSystem, EmptyPointerIsRefusedEverywhere)
{
  const CoordinateSystemPtr root = Root();
  const CoordinateSystemPtr none;
  const Vector v(1, 2, 3, root);
  const TransformationMatrix m = TransformationMatrix::Translation(1, 2, 3);
  // Each call is wrapped in a function so that it throws inside the loop's try block, where one
  // refused call does not stop the others.
  const struct {
    const char* fName;
    std::function<void()> fCall;
  } cases[] = {
    { "CoordinateSystem::Translation", [&] { CoordinateSystem::Translation(v, none); } },
    { "CoordinateSystem::Rotation", [&] { CoordinateSystem::Rotation(1, v, none); } },
    { "CoordinateSystem::RotationX", [&] { CoordinateSystem::RotationX(1, none); } },
    { "CoordinateSystem::RotationY", [&] { CoordinateSystem::RotationY(1, none); } },
    { "CoordinateSystem::RotationZ", [&] { CoordinateSystem::RotationZ(1, none); } },
    { "CoordinateSystem::FromTransformation", [&] { CoordinateSystem::FromTransformation(m, none); } },
    { "base Translation", [&] { BaseCoordinateSystem::Translation(v, none); } },
    { "base Rotation", [&] { BaseCoordinateSystem::Rotation(1, v, none); } },
    { "base RotationX", [&] { BaseCoordinateSystem::RotationX(1, none); } },
    { "base FromTransformation", [&] { BaseCoordinateSystem::FromTransformation(m, none); } },
    { "GetTransformationTo", [&] { root->GetTransformationTo(none); } },
    { "GetInverseTransformationTo", [&] { root->GetInverseTransformationTo(none); } },
  };
  for (const auto& c : cases) {
    try {
      c.fCall();
      ADD_FAILURE() << c.fName << " accepted an empty pointer";
    } catch (const CoordinateSystemException& e) {
      EXPECT_STREQ(e.what(), "NULL coordinate system pointer;") << c.fName;
    }
  }
  // the refusal left the cache usable
  const CoordinateSystemPtr cs = CoordinateSystem::Translation(Vector(1, 0, 0, root), root);
  root->GetTransformationTo(cs);
  // The refused request stands between two requests for the same target, and the second must still
  // yield the translation by (-1, 0, 0).
  EXPECT_THROW(root->GetTransformationTo(none), CoordinateSystemException);
  EXPECT_LT(root->GetTransformationTo(cs).Distance(TransformationMatrix::Translation(-1, 0, 0)), kTolerance);
}
