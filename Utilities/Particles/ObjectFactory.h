#ifndef _utl_ObjectFactory_h_
#define _utl_ObjectFactory_h_

// A process-wide registry of creators keyed by identifier, all static. Create
// returns the registered creator's result; a key that is not registered goes
// to FactoryErrorPolicy::Unregistered, which may register entries itself. The
// map is made by the first registration and never freed, so that lookups stay
// valid during static teardown. No locks: fill it from one thread.

#include <map>

namespace utl {

  template <class ObjectPtrType, class IdentifierType, class Creator, class FactoryErrorPolicy>
  class ObjectFactory : public FactoryErrorPolicy {
  public:
    typedef std::map<IdentifierType, Creator> RegistryType;
    typedef typename RegistryType::const_iterator Iterator;

    // false, and the old entry kept, when key is already registered
    static bool
    Register(const IdentifierType& key, const Creator& creator) {
      if (!fgRegistry) fgRegistry = new RegistryType;
      return fgRegistry->insert(typename RegistryType::value_type(key, creator)).second;
    }

    static unsigned int
    GetNumberOfCreators() {
      return fgRegistry ? fgRegistry->size() : 0;
    }

    static ObjectPtrType
    Create(const IdentifierType& key) {
      if (fgRegistry) {
        const auto it = fgRegistry->find(key);
        if (it != fgRegistry->end()) return it->second();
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
  };

}  // namespace utl

#endif
