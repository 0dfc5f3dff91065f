#include <utl/CoordinateTransformer.h>

#include <utl/BaseCSPolicy.h>
#include <utl/GeometryException.h>

#include <vector>

using namespace std;

namespace utl {

  // Constant-initialised (empty) before any dynamic initialiser of any
  // translation unit runs, so the root can be asked for from any of them.
  constinit CoordinateSystemPtr CoordinateTransformer::RootCoordinateSystem;


  CoordinateSystemPtr
  CoordinateTransformer::GetRootCoordinateSystem()
  {
    if (!RootCoordinateSystem)
      RootCoordinateSystem.reset(new BaseCSPolicy);
    return RootCoordinateSystem;
  }


  CoordinateTransformer::CoordinateTransformer(const TransformationMatrix& theTransformation,
                                               const CoordinateSystemPtr& theReference)
  {
    if (!theReference)
      throw CoordinateSystemException("NULL coordinate system pointer;");
    fTransformation = theReference->GetTransformationForNewCS(theTransformation);
    fReferenceSystem = theReference->GetReferenceForNewCS();
  }


  const CoordinateSystemPtr
  CoordinateTransformer::GetReferenceSystem()
    const
  {
    return fReferenceSystem ? fReferenceSystem : GetRootCoordinateSystem();
  }


  const TransformationMatrix&
  CoordinateTransformer::UpdateTransformationTo(const CoordinateSystemPtr& target)
    const
  {
    if (!target)
      throw CoordinateSystemException("NULL coordinate system pointer;");
    fLastTransformation.reset();
    fLastInverseTransformation.reset();
    fLastTarget = target;
    const CoordinateSystemPtr base = FindCommonBase(target);
    fLastTransformation.emplace(target->CollectTransformationFrom(base) *
                                CollectTransformationFrom(base).Inverse());
    return *fLastTransformation;
  }


  const TransformationMatrix&
  CoordinateTransformer::UpdateInverseTransformationTo(const CoordinateSystemPtr& target)
    const
  {
    if (!target)
      throw CoordinateSystemException("NULL coordinate system pointer;");
    fLastInverseTransformation.reset();
    const TransformationMatrix inverse = GetTransformationTo(target).Inverse();
    fLastInverseTransformation.emplace(inverse);
    return *fLastInverseTransformation;
  }


  TransformationMatrix
  CoordinateTransformer::CollectTransformationFrom(const CoordinateSystemPtr& target)
    const
  {
    TransformationMatrix result = fTransformation;
    const CoordinateTransformer* cs =
      fReferenceSystem ? fReferenceSystem.get() : GetRootCoordinateSystem().get();
    // the root ends every chain, and its own transformation is the identity
    while (cs != target.get() && cs->fReferenceSystem) {
      result *= cs->fTransformation;
      cs = cs->fReferenceSystem.get();
    }
    return result;
  }


  CoordinateSystemPtr
  CoordinateTransformer::FindCommonBase(const CoordinateSystemPtr& other)
    const
  {
    // the root has no reference, so it is never part of a chain
    vector<const CoordinateTransformer*> chain;
    for (const CoordinateTransformer* cs = fReferenceSystem.get();
         cs && cs->fReferenceSystem; cs = cs->fReferenceSystem.get())
      chain.push_back(cs);

    for (CoordinateSystemPtr cs = other->fReferenceSystem;
         cs && cs->fReferenceSystem; cs = cs->fReferenceSystem)
      for (const CoordinateTransformer* const mine : chain)
        if (mine == cs.get())
          return cs;

    return GetRootCoordinateSystem();
  }

}
