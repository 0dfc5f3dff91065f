/*
 * Turns a unit text into a number in three stages: a look into a small cache of earlier successes,
 * a check of the bracket depth, and the parse by fGrammar. The grammar writes through references
 * into fValue and fError, so TryEvaluate resets the status before a parse and reads it back
 * afterwards. Evaluate wraps that call and turns a failure into an exception.
 */
#include <utl/LogAndThrow.h>
#include <utl/TovraException.h>
#include <utl/UnitEvaluator.h>

#include <sstream>

using namespace std;

namespace utl {

  namespace {

    // The parser descends once per bracket level, so a text of thousands of
    // "(" would exhaust the stack. No real unit needs more than a handful.
    constexpr unsigned int kMaxBracketDepth = 100;

    // Offset of the first "(" that opens more than kMaxBracketDepth levels,
    // or npos.
    string::size_type
    FindTooDeepBracket(const string& text) {
      // A stray ")" at depth 0 is passed over and left to the grammar, since lowering an unsigned
      // 0 would wrap. For 101 opening brackets in a row the result is 100.
      unsigned int depth = 0;
      for (string::size_type i = 0, n = text.size(); i < n; ++i) {
        if (text[i] == '(') {
          if (++depth > kMaxBracketDepth) return i;
        } else if (text[i] == ')' && depth)
          --depth;
      }
      return string::npos;
    }

  }  // namespace

  UnitEvaluator::UnitEvaluator(const SymbolTable& table)
      : fSymbolTable(table), fGrammar(fSymbolTable, fValue, fError) {}

  double
  UnitEvaluator::Evaluate(const string& expression) const {
    double value;
    if (!TryEvaluate(expression, value)) LogAndThrow<XMLParseException>(GetError());
    return value;
  }

  bool
  UnitEvaluator::TryEvaluate(const string& expression, double& value) const {
    fExpression = expression;
    fErrPosition = 0;
    // The grammar sets eLookup but never eOk, so without this reset one failure would stick to
    // later calls.
    fError = UnitGrammar::eOk;

    // Texts are compared exactly, so "m" and " m" take two entries.
    for (const auto& entry : fCache) {
      if (entry.fFilled && entry.fExpression == fExpression) {
        value = fValue = entry.fValue;
        return true;
      }
    }

    if (const auto deep = FindTooDeepBracket(fExpression); deep != string::npos) {
      fError = UnitGrammar::eBracket;
      fErrPosition = deep;
    } else {
      const auto begin = fExpression.cbegin();
      const auto info = boost::spirit::classic::parse(begin, fExpression.cend(), fGrammar,
                                                      boost::spirit::classic::space_p);

      if (info.full) {
        // Only a missing name can leave an error behind a complete parse.
        if (fError == UnitGrammar::eOk) {
          // Slots are refilled in turn: the ninth distinct text replaces the first.
          auto& entry = fCache[fNextCacheEntry];
          fNextCacheEntry = (fNextCacheEntry + 1) % kCacheSize;
          entry.fExpression = fExpression;
          entry.fValue = fValue;
          entry.fFilled = true;
          value = fValue;
          return true;
        }
      } else if (info.hit) {
        // Something after the terminating ";".
        fError = UnitGrammar::eBracket;
      } else {
        // A part that fails is rewound, so the stop can lie before the real gap: "(m" stops at its
        // "(" and gives eBracket, "m*" stops at the "*" and gives eParsing.
        fErrPosition = info.stop - begin;
        fError = UnitGrammar::eParsing;
        // An empty text stops at its own end, where there is no character to look at.
        if (fErrPosition < fExpression.size()) {
          switch (fExpression[fErrPosition]) {
            case '+':
            case '-':
              fError = UnitGrammar::eBadSymbol;
              break;
            case '(':
            case ')':
              fError = UnitGrammar::eBracket;
              break;
            default:
              break;
          }
        }
      }
    }
    return false;
  }

  string
  UnitEvaluator::GetError() const {
    ostringstream message;
    message << "Unit parsing failed: ";
    switch (fError) {
      case UnitGrammar::eLookup:
        message << "Unknown unit in the expression.";
        break;
      case UnitGrammar::eBracket:
        message << "Not a well-formed expression. (e.g.: brackets)";
        break;
      case UnitGrammar::eBadSymbol:
        message << "Invalid symbol in the expression. (e.g.: + or -)";
        break;
      case UnitGrammar::eParsing:
        message << "Boost spirit parsing error.";
        break;
      default:
        message << "Unknown error.";
        break;
    }
    // For "kg+m" the position is 2: two blanks put the caret under the "+", and the text says 3.
    message << '\n'
            << fExpression << '\n'
            << string(fErrPosition, ' ') << "^ failed at the " << fErrPosition + 1
            << ". position\n";
    return message.str();
  }

}  // namespace utl
