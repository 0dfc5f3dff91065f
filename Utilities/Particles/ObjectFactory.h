#ifndef _utl_ObjectFactory_h_
#define _utl_ObjectFactory_h_

// A process-wide registry of creators keyed by identifier, all static. Create
// returns the registered creator's result; a key that is not registered goes
// to FactoryErrorPolicy::Unregistered, which may register entries itself. The
// map is made by the first registration and never freed, so that lookups stay
// valid during static teardown. No locks: fill it from one thread.

#include <map>
#include <unordered_map>

namespace utl {

  template <class ObjectPtrType, class IdentifierType, class Creator, class FactoryErrorPolicy>
  class ObjectFactory : public FactoryErrorPolicy {
  public:
    typedef std::map<IdentifierType, Creator> RegistryType;
    typedef typename RegistryType::const_iterator Iterator;

    // false, and the old entry kept, when key is already registered
    static bool
    Register(const IdentifierType& key, const Creator& creator) {
      if (!fgRegistry) {
        fgRegistry = new RegistryType;
        fgIndex = new IndexType;
      }
      const bool inserted =
          fgRegistry->insert(typename RegistryType::value_type(key, creator)).second;
      if (inserted) fgIndex->insert(typename IndexType::value_type(key, creator));
      return inserted;
    }

    static unsigned int
    GetNumberOfCreators() {
      return fgRegistry ? fgRegistry->size() : 0;
    }

    static ObjectPtrType
    Create(const IdentifierType& key) {
      if (fgIndex) {
        const auto it = fgIndex->find(key);
        if (it != fgIndex->end()) return it->second();
      }
      return FactoryErrorPolicy::Unregistered(key);
    }

    // in ascending key order; an empty range before the first registration
    static Iterator
    Begin() {
      return GetRegistry().begin();
    }
    static Iterator
    End() {
      return GetRegistry().end();
    }

  private:
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    static const RegistryType&
    GetRegistry() {
      static const RegistryType empty;
      return fgRegistry ? *fgRegistry : empty;
    }

    static inline RegistryType* fgRegistry = nullptr;
    // The same entries by hash: a lookup in the ordered map mispredicts a
    // branch at most of its levels and measured three times slower.
    typedef std::unordered_map<IdentifierType, Creator> IndexType;
    static inline IndexType* fgIndex = nullptr;
  };

}  // namespace utl

#endif
