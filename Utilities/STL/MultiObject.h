#ifndef _utl_MultiObject_h_
#define _utl_MultiObject_h_

// Owning container of objects of one kind, each under an integer label, kept in
// ascending label order and copied deeply. Iteration yields labelled views
// (LabeledT) by value, never the map itself. A missing label in GetObject is
// logged and thrown as NonExistentComponentException; a missing label in
// RemoveObject is only logged. It is a base class: concrete collections publish
// the editing operations under names of their own kind. The member definitions
// are in <utl/MultiObject_imp.h>; the unit that owns T instantiates them once
// with MULTIOBJECT_INST.

#include <boost/iterator/transform_iterator.hpp>

#include <map>
#include <string>
#include <utility>

namespace utl {

  // Non-owning view of one entry of a MultiObject.
  template<class T>
  class LabeledObject {
  public:
    LabeledObject(const int label, T& object) : fLabel(label), fObject(&object) { }
    LabeledObject(const std::pair<int, T*> p) : fLabel(p.first), fObject(p.second) { }

    int GetLabel() const { return fLabel; }

    // Two views are equal when they show the same entry: same label, same object.
    bool operator==(const LabeledObject& lo) const
    { return fLabel == lo.fLabel && fObject == lo.fObject; }
    bool operator!=(const LabeledObject& lo) const { return !operator==(lo); }

  protected:
    T& GetObject() { return *fObject; }
    const T& GetObject() const { return *fObject; }

  private:
    int fLabel;
    T* fObject;
  };


  namespace detail {

    // Turns one map entry into the labelled view that the iterators yield.
    template<class T, class LabeledT>
    struct LabeledObjectFunctor {
      LabeledT operator()(const std::pair<const int, T*>& entry) const
      { return LabeledT(std::pair<int, T*>(entry.first, entry.second)); }
    };

  }


  template<class T, class LabeledT>
  class MultiObject {
  private:
    typedef std::map<int, T*> ObjectMap;
    typedef detail::LabeledObjectFunctor<T, LabeledT> Functor;

  public:
    typedef boost::transform_iterator<Functor, typename ObjectMap::iterator, LabeledT, LabeledT>
      Iterator;
    typedef boost::transform_iterator<Functor, typename ObjectMap::const_iterator, LabeledT,
                                      LabeledT>
      ConstIterator;

    Iterator Begin();
    Iterator End();
    ConstIterator Begin() const;
    ConstIterator End() const;

    unsigned int GetNLabels() const;
    bool HasLabel(int label) const;

    // Same labels and, label by label, objects equal by T's own operator==.
    bool operator==(const MultiObject& mobj) const;
    bool operator!=(const MultiObject& mobj) const;

    // Deletes every held object; the container stays usable.
    void Clear();

  protected:
    MultiObject();
    MultiObject(const MultiObject& mobj);
    MultiObject& operator=(const MultiObject& mobj);
    ~MultiObject();

    // Throws NonExistentComponentException when nothing is held under label.
    T& GetObject(int label);
    const T& GetObject(int label) const;

    // Takes ownership of obj; an object already under label is deleted.
    void AddObject(T* obj, int label);
    // Stores a heap copy of obj; the caller keeps its own object.
    void AddObject(const T& obj, int label);

    // Deletes the object under label; a missing label is logged, nothing thrown.
    void RemoveObject(int label);

  private:
    // The readable (demangled) name of T for messages.
    static std::string GetObjectName();

    ObjectMap fObjects;
  };

}

#endif
