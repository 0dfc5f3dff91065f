#ifndef _utl_MultiTimeDistribution_h_
#define _utl_MultiTimeDistribution_h_

// Time distributions of one kind (say, one per particle kind), each under an
// integer label, owned and deep-copied, iterated in ascending label order as
// LabeledTimeDistribution views. A missing label in GetTimeDistribution throws
// NonExistentComponentException; adding under a used label replaces the
// distribution.

#include <utl/MultiObject.h>
#include <utl/TimeDistribution.h>

#include <utility>

namespace utl {

  template <typename T>
  class LabeledTimeDistribution : public LabeledObject<TimeDistribution<T>> {
  public:
    LabeledTimeDistribution(const int label, TimeDistribution<T>& td)
        : LabeledObject<TimeDistribution<T>>(label, td) {}
    LabeledTimeDistribution(const std::pair<int, TimeDistribution<T>*> p)
        : LabeledObject<TimeDistribution<T>>(p) {}

    TimeDistribution<T>&
    GetTimeDistribution() {
      return this->GetObject();
    }
    const TimeDistribution<T>&
    GetTimeDistribution() const {
      return this->GetObject();
    }
  };

  template <typename T>
  class MultiTimeDistribution
      : public MultiObject<TimeDistribution<T>, LabeledTimeDistribution<T>> {
    static_assert(TimeDistributionSample<T>,
                  "MultiTimeDistribution supports MultiTimeDistribution<int> and "
                  "MultiTimeDistribution<double> only");

  public:
    TimeDistribution<T>&
    GetTimeDistribution(const int label) {
      return this->GetObject(label);
    }
    const TimeDistribution<T>&
    GetTimeDistribution(const int label) const {
      return this->GetObject(label);
    }

    // An empty distribution of slot size binSize.
    void
    AddTimeDistribution(const double binSize, const int label) {
      this->AddObject(new TimeDistribution<T>(binSize), label);
    }
    // Stores a copy of td.
    void
    AddTimeDistribution(const TimeDistribution<T>& td, const int label) {
      this->AddObject(td, label);
    }
  };

}  // namespace utl

#endif
