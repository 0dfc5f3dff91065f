#ifndef _utl_TimeDistribution_h_
#define _utl_TimeDistribution_h_

// Sparse histogram over integer time slots of a fixed size (the binning, a
// time in internal units): only filled slots are held, an absent slot reads
// as 0. A time t falls into slot floor(t / binning); a time whose slot is not
// an int (or not a number) is logged and thrown as OutOfBoundException, as is
// adding two distributions of different slot sizes. Print writes the one-line
// text form, e.g. TDI[25]{3:2,7:1}.

#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>

#include <boost/iterator/transform_iterator.hpp>
#include <cmath>
#include <concepts>
#include <iosfwd>
#include <limits>
#include <map>
#include <sstream>
#include <tuple>

namespace utl {

  template <typename T>
  class TimeDistribution {
  private:
    typedef std::map<int, T> SlotMap;

  public:
    // (slot, value) of one present slot
    typedef std::tuple<const int, const T> SlotValue;

    struct InternalMapFunctor {
      SlotValue
      operator()(const typename SlotMap::value_type& entry) const {
        return SlotValue(entry.first, entry.second);
      }
    };

    typedef boost::transform_iterator<InternalMapFunctor, typename SlotMap::const_iterator,
                                      SlotValue, SlotValue>
        SparseIterator;

    explicit TimeDistribution(const double slotSize = 1) : fSlotSize(slotSize) {}

    void
    Clear() {
      fData.clear();
    }

    // Drops the slots holding 0; returns how many were dropped.
    int
    Purge() {
      return std::erase_if(fData, [](const auto& entry) { return entry.second == T(); });
    }

    void
    AddTime(const int slot, const T weight) {
      fData[slot] += weight;
    }
    void
    AddTime(const double time, const T weight) {
      AddTime(Slot(time), weight);
    }
    void
    SetTime(const int slot, const T value) {
      fData[slot] = value;
    }
    void
    SetTime(const double time, const T value) {
      SetTime(Slot(time), value);
    }

    // The mutable forms make the slot present; the constant ones read 0 for
    // an absent slot.
    T&
    operator[](const int slot) {
      return fData[slot];
    }
    const T&
    operator[](const int slot) const {
      static const T zero = T();
      const auto it = fData.find(slot);
      return it == fData.end() ? zero : it->second;
    }
    T&
    operator[](const double time) {
      return (*this)[Slot(time)];
    }
    const T&
    operator[](const double time) const {
      return (*this)[Slot(time)];
    }

    T
    At(const int index) const {
      return (*this)[index];
    }
    T
    At(const double time) const {
      return (*this)[Slot(time)];
    }

    TimeDistribution
    operator+(const TimeDistribution& td) const {
      TimeDistribution sum(*this);
      return sum += td;
    }

    TimeDistribution&
    operator+=(const TimeDistribution& td) {
      if (td.fSlotSize != fSlotSize) {
        std::ostringstream msg;
        msg << "Cannot add time distributions of slot sizes " << fSlotSize << " and "
            << td.fSlotSize << ".";
        LogAndThrow<OutOfBoundException>(msg.str());
      }
      for (const auto& [slot, value] : td.fData) fData[slot] += value;
      return *this;
    }

    bool
    operator==(const TimeDistribution& td) const {
      return fSlotSize == td.fSlotSize && fData == td.fData;
    }
    bool
    operator!=(const TimeDistribution& td) const {
      return !operator==(td);
    }

    double
    GetBinning() const {
      return fSlotSize;
    }
    // The first present slot, 0 when there is none.
    int
    GetStart() const {
      return fData.empty() ? 0 : fData.begin()->first;
    }
    // The last present slot, -1 when there is none.
    int
    GetStop() const {
      return fData.empty() ? -1 : fData.rbegin()->first;
    }
    // The number of present slots.
    int
    GetNumSlots() const {
      return fData.size();
    }

    SparseIterator
    SparseBegin() const {
      return SparseIterator(fData.begin(), InternalMapFunctor());
    }
    SparseIterator
    SparseEnd() const {
      return SparseIterator(fData.end(), InternalMapFunctor());
    }
    // The present slots from the first one not below slot, found by the
    // map's own search.
    SparseIterator
    SparseLowerBound(const int slot) const {
      return SparseIterator(fData.lower_bound(slot), InternalMapFunctor());
    }

  private:
    int
    Slot(const double time) const {
      const double slot = std::floor(time / fSlotSize);
      // the range check also refuses not-a-number
      if (!(slot >= std::numeric_limits<int>::min() && slot <= std::numeric_limits<int>::max())) {
        std::ostringstream msg;
        msg << "Time " << time << " has no slot of size " << fSlotSize << ".";
        LogAndThrow<OutOfBoundException>(msg.str(), "Slot");
      }
      return static_cast<int>(slot);
    }

    SlotMap fData;
    double fSlotSize;
  };

  // The value types the library builds Print and TimeDistributionAlgorithm for.
  template <typename T>
  concept TimeDistributionSample = std::same_as<T, int> || std::same_as<T, double>;

  // The one-line text form: "TD", "I" or "D", "[" slot size "]{", then
  // slot:value for every present slot, comma-separated, and "}". No line end.
  template <TimeDistributionSample T>
  void Print(std::ostream& os, const TimeDistribution<T>& td);

}  // namespace utl

#endif
