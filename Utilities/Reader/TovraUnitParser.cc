/*
 * Builds the table that gives unit and prefix names their values and passes it to the evaluator,
 * which does all the work on expressions. The table is filled once, at construction, and is const
 * from then on. A name without an entry fails with eLookup: millivolt is listed but mV is not, so
 * that unit has to be written as millivolt or milli*volt.
 */
#include <utl/TovraUnitParser.h>
#include <utl/TovraUnits.h>

using namespace std;

namespace utl {

  // Members are initialised in the order of their declaration, the table first. The evaluator
  // binds to it by reference and reads it during a parse, not here.
  TovraUnitParser::TovraUnitParser() : fSymbolTable(MakeSymbolTable()), fEvaluator(fSymbolTable) {}

  // Names are compared whole and with letter case: MHz is found, Mhz is not. In internal units km
  // is 1000 and s is 1e9, so km/s comes out as 1e-6. Of two entries with the same name std::map
  // keeps the first and drops the other without notice.
  TovraUnitParser::SymbolTable
  TovraUnitParser::MakeSymbolTable() {
    // Only these names exist: a prefix is never joined to a unit by itself.
    // clang-format off
    return SymbolTable{
      // length, area, volume
      { "meter", meter }, { "m", m }, { "m2", m2 }, { "m3", m3 },
      { "centimeter", centimeter }, { "cm", cm }, { "cm2", cm2 }, { "cm3", cm3 },
      { "millimeter", millimeter }, { "mm", mm }, { "mm2", mm2 }, { "mm3", mm3 },
      { "nanometer", nanometer }, { "nm", nanometer },
      { "kilometer", kilometer }, { "km", km }, { "km2", km2 }, { "km3", km3 },
      // angle, solid angle
      { "radian", radian }, { "rad", rad }, { "milliradian", milliradian }, { "mrad", mrad },
      { "steradian", steradian }, { "sr", sr }, { "degree", degree }, { "deg", deg },
      // time
      { "hour", hour }, { "minute", minute }, { "second", second }, { "s", s },
      { "millisecond", millisecond }, { "ms", ms }, { "microsecond", microsecond },
      { "nanosecond", nanosecond }, { "ns", ns },
      // frequency
      { "hertz", hertz }, { "Hz", Hz }, { "kilohertz", kilohertz }, { "kHz", kHz },
      { "megahertz", megahertz }, { "MHz", MHz },
      // mass
      { "kilogram", kilogram }, { "kg", kg }, { "gram", gram }, { "g", g },
      { "milligram", milligram }, { "mg", mg },
      // energy
      { "eV", eV }, { "keV", keV }, { "MeV", MeV }, { "GeV", GeV }, { "TeV", TeV },
      { "PeV", PeV }, { "EeV", EeV }, { "ZeV", ZeV }, { "joule", joule },
      // other derived units
      { "watt", watt }, { "newton", newton }, { "lux", lux }, { "lumen", lumen },
      { "candela", candela }, { "gray", gray }, { "curie", curie }, { "becquerel", becquerel },
      { "coulomb", coulomb }, { "ampere", ampere }, { "milliampere", milliampere },
      { "volt", volt }, { "V", V }, { "millivolt", millivolt }, { "microvolt", microvolt },
      { "ohm", ohm }, { "tesla", tesla }, { "microtesla", microtesla }, { "kelvin", kelvin },
      { "pascal", pascal }, { "hPa", hPa },
      // ratios
      { "perCent", perCent }, { "permil", permil },
      // SI prefixes
      { "yocto", yocto }, { "zepto", zepto }, { "atto", atto }, { "femto", femto },
      { "pico", pico }, { "nano", nano }, { "micro", micro }, { "milli", milli },
      { "centi", centi }, { "deci", deci }, { "deka", deka }, { "hecto", hecto },
      { "kilo", kilo }, { "mega", mega }, { "giga", giga }, { "tera", tera },
      { "peta", peta }, { "exa", exa }, { "zetta", zetta }, { "yotta", yotta }
    };
    // clang-format on
  }

}  // namespace utl
