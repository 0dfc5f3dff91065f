#include <utl/CoordinateTransformer.h>

#include <utl/BaseCSPolicy.h>
#include <utl/GeometryException.h>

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
    const CoordinateTransformer* const base = FindCommonBase(*target);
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
  CoordinateTransformer::CollectTransformationFrom(const CoordinateTransformer* const ancestor)
    const
  {
    TransformationMatrix result = fTransformation;
    // only the root has no reference
    const CoordinateTransformer* cs = fReferenceSystem ? fReferenceSystem.get() : this;
    // the root ends every chain, and its own transformation is the identity
    while (cs != ancestor && cs->fReferenceSystem) {
      result *= cs->fTransformation;
      cs = cs->fReferenceSystem.get();
    }
    return result;
  }


  const CoordinateTransformer*
  CoordinateTransformer::FindCommonBase(const CoordinateTransformer& other)
    const
  {
    // The chains are a few nodes long: walking this node's chain again for
    // every ancestor of other costs less than collecting it into a container.
    // The root has no reference, so it is never part of a chain.
    for (const CoordinateTransformer* cs = other.fReferenceSystem.get();
         cs && cs->fReferenceSystem; cs = cs->fReferenceSystem.get())
      for (const CoordinateTransformer* mine = fReferenceSystem.get();
           mine && mine->fReferenceSystem; mine = mine->fReferenceSystem.get())
        if (mine == cs)
          return cs;

    return nullptr;
  }

}
