#ifndef _utl_UnitEvaluator_h_
#define _utl_UnitEvaluator_h_

// Evaluates unit expressions (see UnitGrammar) against a table of names whose
// values are in the internal unit system. A failure is logged at error severity
// and thrown as XMLParseException with a message that shows the text and a
// caret under the failing character; the status and position stay readable
// until the next evaluation. The last few texts that succeeded are remembered
// with their values, so a repeated text skips the parse; failures are always
// parsed, logged and thrown again. The state changes inside the const
// Evaluate, so one evaluator serves one thread at a time.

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

    // The value of the expression, or XMLParseException.
    double Evaluate(const std::string& expression) const;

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
