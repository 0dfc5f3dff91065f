#ifndef _utl_UnitEvaluator_h_
#define _utl_UnitEvaluator_h_

// Evaluates unit expressions (UnitGrammar) against a table of names, values in
// the internal units. A failure is logged and thrown as XMLParseException with a
// caret under the failing character; status and position stay until the next
// call. Brackets deeper than 100 levels are refused (eBracket). Recent successful
// texts are remembered; failures are parsed and logged anew. One thread at a time.

#include <utl/UnitGrammar.h>

#include <array>
#include <cstdint>
#include <string>

namespace utl {

  class UnitEvaluator {
  public:
    typedef UnitGrammar::SymbolTable SymbolTable;

    // The evaluator keeps a reference: the table must outlive it.
    explicit UnitEvaluator(const SymbolTable& table);
    // A copy's grammar would still write into the original's value and status.
    UnitEvaluator(const UnitEvaluator&) = delete;
    UnitEvaluator& operator=(const UnitEvaluator&) = delete;

    // The value of the expression, or XMLParseException.
    double Evaluate(const std::string& expression) const;
    // The same without logging or throwing: false on a failure, which GetError
    // then describes, for a caller that reports it in its own words.
    bool TryEvaluate(const std::string& expression, double& value) const;

    // Describes the last evaluation; meaningful after a failure.
    std::string GetError() const;

    UnitGrammar::EErrors
    GetStatus() const {
      return fError;
    }

    const SymbolTable&
    GetSymbolTable() const {
      return fSymbolTable;
    }

  private:
    const SymbolTable& fSymbolTable;
    UnitGrammar fGrammar;
    mutable std::string fExpression;
    mutable double fValue = 1;
    mutable UnitGrammar::EErrors fError = UnitGrammar::eOk;
    mutable std::uint32_t fErrPosition = 0;

    // A configuration repeats the same few units over and over.
    struct SCacheEntry {
      std::string fExpression;
      double fValue = 0;
      bool fFilled = false;
    };
    static constexpr unsigned int kCacheSize = 8;
    mutable std::array<SCacheEntry, kCacheSize> fCache;
    mutable unsigned int fNextCacheEntry = 0;
  };

}  // namespace utl

#endif
