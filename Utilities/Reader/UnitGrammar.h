#ifndef _utl_UnitGrammar_h_
#define _utl_UnitGrammar_h_

// The language of unit expressions ("g/cm3", "kg*m/s^2"): numbers and names
// joined by "*", "/" and the tighter "^", all grouping from the left (2^3^2 is
// 64), with brackets; a sign exists only inside a number. A name missing from
// the table sets eLookup and counts as 1, so the parse goes on. No guards: m/0
// is infinite. Blanks (isspace) may stand between tokens.

// With sanitizers on, g++ 12 sees spirit's empty optional match values as
// possibly uninitialised; they are never read while empty.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <boost/spirit/include/classic_closure.hpp>
#include <boost/spirit/include/classic_core.hpp>
#include <boost/spirit/include/phoenix1_binders.hpp>
#include <boost/spirit/include/phoenix1_casts.hpp>
#include <boost/spirit/include/phoenix1_functions.hpp>
#include <boost/spirit/include/phoenix1_operators.hpp>
#include <boost/spirit/include/phoenix1_primitives.hpp>
#pragma GCC diagnostic pop

#include <cmath>
#include <map>
#include <string>

namespace utl {

  // base^exponent for the lazy "power" of the rule term.
  struct PowerToImpl {
    template <typename Base, typename Exponent>
    struct result {
      typedef double type;
    };

    double
    operator()(double& base, const double exponent) const {
      return std::pow(base, exponent);
    }
  };

  const phoenix::function<PowerToImpl> power = PowerToImpl();

  struct UnitGrammar : public boost::spirit::classic::grammar<UnitGrammar> {
    typedef std::map<std::string, double> SymbolTable;

    // The values select the message text of a failed evaluation.
    enum EErrors { eOk = 0, eLookup = 1, eBracket = 2, eBadSymbol = 3, eParsing = 4 };

    struct SValueClosure : public boost::spirit::classic::closure<SValueClosure, double> {
      member1 value;
    };

    struct SStringClosure : public boost::spirit::classic::closure<SStringClosure, std::string> {
      member1 name;
    };

    UnitGrammar(const SymbolTable& symbols, double& result, EErrors& error)
        : fSymbols(symbols), fResult(result), fError(error) {}

    void
    SaveResult(const double value) const {
      fResult = value;
    }

    double
    Lookup(const std::string& name) const {
      const auto it = fSymbols.find(name);
      if (it == fSymbols.end()) {
        fError = eLookup;
        return 1;
      }
      return it->second;
    }

    template <typename ScannerT>
    struct definition {
      definition(const UnitGrammar& self) {
        using boost::spirit::classic::alnum_p;
        using boost::spirit::classic::alpha_p;
        using boost::spirit::classic::ch_p;
        using boost::spirit::classic::end_p;
        using boost::spirit::classic::int_p;
        using boost::spirit::classic::lexeme_d;
        using boost::spirit::classic::longest_d;
        using boost::spirit::classic::real_p;
        using phoenix::arg1;
        using phoenix::arg2;
        using phoenix::construct_;

        // The value is stored as soon as the expression has matched, before
        // the end or ";" is looked for.
        statement =
            expression[phoenix::bind(&UnitGrammar::SaveResult)(self, arg1)] >> (end_p | ch_p(';'));

        expression =
            term[expression.value = arg1] >> *((ch_p('*') >> term[expression.value *= arg1]) |
                                               (ch_p('/') >> term[expression.value /= arg1]));

        term = factor[term.value = arg1] >>
               *(ch_p('^') >> factor[term.value = power(term.value, arg1)]);

        factor = literal[factor.value = arg1] | group[factor.value = arg1] |
                 identifier[factor.value = phoenix::bind(&UnitGrammar::Lookup)(self, arg1)];

        group = ch_p('(') >> expression[group.value = arg1] >> ch_p(')');

        // Both readings run; the real one's action comes last, so it wins
        // whenever it matched at all (longest_d prefers it on a tie). The
        // integer reading is longer only where the real one fails, as in "1e".
        literal = longest_d[int_p[literal.value = arg1] | real_p[literal.value = arg1]];

        identifier = lexeme_d[(alpha_p | ch_p('_')) >> *(alnum_p | ch_p('_'))]
                             [identifier.name = construct_<std::string>(arg1, arg2)];
      }

      const boost::spirit::classic::rule<ScannerT>&
      start() const {
        return statement;
      }

      boost::spirit::classic::rule<ScannerT> statement;
      boost::spirit::classic::rule<ScannerT, typename SStringClosure::context_t> identifier;
      boost::spirit::classic::rule<ScannerT, typename SValueClosure::context_t> expression;
      boost::spirit::classic::rule<ScannerT, typename SValueClosure::context_t> factor;
      boost::spirit::classic::rule<ScannerT, typename SValueClosure::context_t> group;
      boost::spirit::classic::rule<ScannerT, typename SValueClosure::context_t> literal;
      boost::spirit::classic::rule<ScannerT, typename SValueClosure::context_t> term;
    };

    const SymbolTable& fSymbols;
    double& fResult;
    EErrors& fError;
  };

}  // namespace utl

#endif
