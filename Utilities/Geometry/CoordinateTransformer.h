#ifndef _utl_CoordinateTransformer_h_
#define _utl_CoordinateTransformer_h_

// A node of the coordinate-system tree: it stores the passive transformation
// from its reference system to itself (coordinates here = fTransformation *
// coordinates there) and finds the transformation to any other node through
// their common ancestor. The last target is cached (held weakly, so a released
// target never matches); the cache is changed by const queries, so one thread
// at a time per node. An empty target throws CoordinateSystemException.

#include <utl/CoordinateSystemPtr.h>
#include <utl/TransformationMatrix.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/weak_ptr.hpp>

#include <optional>

namespace utl {

  class CoordinateTransformer : public boost::enable_shared_from_this<CoordinateTransformer> {
  public:
    CoordinateTransformer(const CoordinateTransformer&) = delete;
    CoordinateTransformer& operator=(const CoordinateTransformer&) = delete;

    // created on the first call; usable from static initialisers
    static CoordinateSystemPtr GetRootCoordinateSystem();

    // the root for the root itself
    const CoordinateSystemPtr GetReferenceSystem() const;

    const TransformationMatrix& GetTransformation() const { return fTransformation; }

    // maps coordinates in this system to coordinates in target; the reference
    // stays valid until the next query on this node for another target
    const TransformationMatrix& GetTransformationTo(const CoordinateSystemPtr& target) const
    {
      if (fLastTransformation && IsLastTarget(target))
        return *fLastTransformation;
      return UpdateTransformationTo(target);
    }

    // maps coordinates in target to coordinates in this system; same validity
    const TransformationMatrix& GetInverseTransformationTo(const CoordinateSystemPtr& target) const
    {
      if (fLastInverseTransformation && IsLastTarget(target))
        return *fLastInverseTransformation;
      return UpdateInverseTransformationTo(target);
    }

  protected:
    typedef boost::weak_ptr<const CoordinateTransformer> WeakCoordinateSystemPtr;

    // the reference system a system made relative to this one receives
    virtual const CoordinateSystemPtr GetReferenceForNewCS() const = 0;
    // the stored transformation a system made relative to this one receives,
    // given its transformation relative to this one
    virtual const TransformationMatrix
    GetTransformationForNewCS(const TransformationMatrix& theTransformation) const = 0;

  public:
    virtual ~CoordinateTransformer() = default;

  protected:
    CoordinateTransformer() = default;
    // the policy of theReference decides where the new node hangs
    CoordinateTransformer(const TransformationMatrix& theTransformation,
                          const CoordinateSystemPtr& theReference);

    // boost::bad_weak_ptr when this node is not owned by a CoordinateSystemPtr
    CoordinateSystemPtr GetThis() const { return shared_from_this(); }

  private:
    // Owner comparison: a live target shares the cached control block exactly
    // when it is the cached target, and the weak pointer keeps that block from
    // being reused by a later system, so no lock of the weak pointer is needed.
    bool IsLastTarget(const CoordinateSystemPtr& target) const
    { return !fLastTarget.owner_before(target) && !target.owner_before(fLastTarget); }

    const TransformationMatrix& UpdateTransformationTo(const CoordinateSystemPtr& target) const;
    const TransformationMatrix& UpdateInverseTransformationTo(const CoordinateSystemPtr& target) const;

    // from ancestor (null for the root) to this node
    TransformationMatrix CollectTransformationFrom(const CoordinateTransformer* ancestor) const;
    // the nearest ancestor shared with other; null for the root
    const CoordinateTransformer* FindCommonBase(const CoordinateTransformer& other) const;

    TransformationMatrix fTransformation;
    CoordinateSystemPtr fReferenceSystem;
    mutable WeakCoordinateSystemPtr fLastTarget;
    mutable std::optional<TransformationMatrix> fLastTransformation;
    mutable std::optional<TransformationMatrix> fLastInverseTransformation;

    static CoordinateSystemPtr RootCoordinateSystem;
  };

}

#endif
