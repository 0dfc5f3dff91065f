#ifndef _utl_TovraUnitParser_h_
#define _utl_TovraUnitParser_h_

// The process-wide evaluator of "unit" attributes over the built-in table of 99
// unit and SI-prefix names, in internal units (Parse("1/s") is 1e-9); prefixes
// are separate names (milli*volt). A failure is logged and thrown as
// XMLParseException, then Status and GetFormattedError describe it. Created at
// the first GetInstance; one thread at a time.

#include <utl/Singleton.h>
#include <utl/UnitEvaluator.h>
#include <utl/UnitGrammar.h>

#include <string>

namespace utl {

  class TovraUnitParser : public Singleton<TovraUnitParser> {
  public:
    typedef UnitGrammar::SymbolTable SymbolTable;

    // The value of the expression, or XMLParseException.
    double
    Parse(const std::string& expression) const {
      return fEvaluator.Evaluate(expression);
    }

    // The same without logging or throwing: false on a failure, which Status
    // and GetFormattedError then describe.
    bool
    TryParse(const std::string& expression, double& value) const {
      return fEvaluator.TryEvaluate(expression, value);
    }

    UnitGrammar::EErrors
    Status() const {
      return fEvaluator.GetStatus();
    }

    std::string
    GetFormattedError() const {
      return fEvaluator.GetError();
    }

    const SymbolTable&
    GetUnitTable() const {
      return fSymbolTable;
    }

  private:
    TovraUnitParser();
    ~TovraUnitParser() = default;

    static SymbolTable MakeSymbolTable();

    // Declared first: the evaluator keeps a reference to it.
    const SymbolTable fSymbolTable;
    const UnitEvaluator fEvaluator;

    friend class Singleton<TovraUnitParser>;
  };

}  // namespace utl

#endif
