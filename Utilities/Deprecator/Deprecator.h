#ifndef _utl_Deprecator_h_
#define _utl_Deprecator_h_

// Process-wide register of the uses of outdated interfaces. Every use logs one
// warning line and counts; GetReport gives a table of interface, count, the
// release since which it is outdated and what to use instead (those of its
// first registration). The register starts empty, grows for the life of the
// process and is destroyed at exit without printing anything.

#include <utl/Singleton.h>

#include <cstddef>
#include <map>
#include <string>

namespace utl {

  class Deprecator : public Singleton<Deprecator> {
  public:
    void Deprecated(const std::string& theInterface, const std::string& theVersion,
                    const std::string& theNewUsageHint);

    bool
    IsEmpty() const {
      return fData.empty();
    }
    size_t
    GetSize() const {
      return fData.size();
    }

    std::string GetReport() const;

  protected:
    Deprecator() = default;
    ~Deprecator() = default;

  private:
    class DeprecationInfo {
    public:
      DeprecationInfo(const std::string& theHint, const std::string& theVersion)
          : fHint(theHint), fVersion(theVersion) {}

      void
      IncrementUsage() {
        ++fCount;
      }
      const std::string&
      GetHint() const {
        return fHint;
      }
      const std::string&
      GetVersion() const {
        return fVersion;
      }
      size_t
      GetCount() const {
        return fCount;
      }

    private:
      std::string fHint;
      std::string fVersion;
      size_t fCount = 1;
    };

    typedef std::map<std::string, DeprecationInfo> DataMap;

    DataMap fData;

    friend class Singleton<Deprecator>;
  };

}  // namespace utl

#endif
