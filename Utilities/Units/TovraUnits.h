/*
 * Defines each unit as a double holding its size in the base units. The definitions build on each
 * other downwards: coulomb and joule rest on eSI, kilogram on joule, second and metre, and the
 * electric and magnetic units on volt and coulomb. A value carries no record of its dimension, so
 * the compiler does not notice a length added to a time. The short aliases live in namespace utl
 * too, where a local variable of the same name hides them.
 */
#ifndef _utl_TovraUnits_h_
#define _utl_TovraUnits_h_

// The internal system of units. Metre, nanosecond, electronvolt, positron
// charge, kelvin, mole, candela, radian and steradian are 1; everything else
// follows from the SI definitions and the elementary charge eSI in coulomb.
// A quantity enters as value * unit and leaves as quantity / unit.

// CLHEP's SystemOfUnits.h defines pascal as a macro for hep_pascal, which
// would turn our own definition into a second hep_pascal.
#ifdef pascal
#undef pascal
#endif

namespace utl {

  // Prefixes
  constexpr double yocto = 1e-24;
  // Prefixes are pure factors without dimension and can scale any unit.
  constexpr double zepto = 1e-21;
  constexpr double atto = 1e-18;
  constexpr double femto = 1e-15;
  constexpr double pico = 1e-12;
  constexpr double nano = 1e-9;
  constexpr double micro = 1e-6;
  constexpr double milli = 1e-3;
  constexpr double centi = 1e-2;
  constexpr double deci = 1e-1;
  constexpr double deka = 1e+1;
  constexpr double hecto = 1e+2;
  constexpr double kilo = 1e+3;
  constexpr double mega = 1e+6;
  constexpr double giga = 1e+9;
  constexpr double tera = 1e+12;
  constexpr double peta = 1e+15;
  constexpr double exa = 1e+18;
  constexpr double zetta = 1e+21;
  constexpr double yotta = 1e+24;

  // Length, area and volume
  constexpr double meter = 1;
  constexpr double meter2 = meter * meter;
  constexpr double meter3 = meter * meter * meter;
  constexpr double millimeter = milli * meter;
  constexpr double millimeter2 = millimeter * millimeter;
  constexpr double millimeter3 = millimeter * millimeter * millimeter;
  constexpr double centimeter = centi * meter;
  // Powers multiply the scaled unit, so the prefix is raised as well: centimeter2 is 1e-4 and
  // centimeter3 1e-6.
  constexpr double centimeter2 = centimeter * centimeter;
  constexpr double centimeter3 = centimeter * centimeter * centimeter;
  constexpr double kilometer = kilo * meter;
  constexpr double kilometer2 = kilometer * kilometer;
  constexpr double kilometer3 = kilometer * kilometer * kilometer;
  constexpr double parsec = 3.0856775807e+16 * meter;
  constexpr double kiloParsec = kilo * parsec;
  constexpr double megaParsec = mega * parsec;
  constexpr double micrometer = micro * meter;
  constexpr double nanometer = nano * meter;
  constexpr double angstrom = 1e-10 * meter;
  constexpr double fermi = 1e-15 * meter;
  constexpr double barn = 1e-28 * meter2;
  // Here the prefix applies once, to the whole area: a millibarn is 1e-31 square metres.
  constexpr double millibarn = milli * barn;
  constexpr double microbarn = micro * barn;
  constexpr double nanobarn = nano * barn;
  constexpr double picobarn = pico * barn;
  constexpr double mm = millimeter;
  constexpr double mm2 = millimeter2;
  constexpr double mm3 = millimeter3;
  constexpr double cm = centimeter;
  constexpr double cm2 = centimeter2;
  constexpr double cm3 = centimeter3;
  constexpr double m = meter;
  constexpr double m2 = meter2;
  constexpr double m3 = meter3;
  constexpr double km = kilometer;
  constexpr double km2 = kilometer2;
  constexpr double km3 = kilometer3;

  // Angle and solid angle
  constexpr double radian = 1;
  constexpr double milliradian = milli * radian;
  // Pi is written out, so this header needs no other. For example 45 * degree is about 0.7854.
  constexpr double degree = (3.14159265358979323846 / 180) * radian;
  constexpr double steradian = 1;
  constexpr double rad = radian;
  constexpr double mrad = milliradian;
  constexpr double sr = steradian;
  constexpr double deg = degree;

  // Time and frequency
  constexpr double nanosecond = 1;
  constexpr double nanosecond2 = nanosecond * nanosecond;
  // The nanosecond is the base, so a value in seconds is stored 1e9 times larger.
  constexpr double second = 1e+9 * nanosecond;
  constexpr double millisecond = 1e-3 * second;
  constexpr double microsecond = 1e-6 * second;
  constexpr double picosecond = 1e-12 * second;
  constexpr double minute = 60 * second;
  constexpr double hour = 60 * minute;
  constexpr double day = 24 * hour;
  // A hertz is 1e-9 per nanosecond, so frequency times time is a pure number: 80 * MHz * 25 * ns =
  // 0.08 * 25 = 2.
  constexpr double hertz = 1 / second;
  constexpr double kilohertz = kilo * hertz;
  constexpr double megahertz = mega * hertz;
  constexpr double Hz = hertz;
  constexpr double kHz = kilohertz;
  constexpr double MHz = megahertz;
  constexpr double ns = nanosecond;
  constexpr double s = second;
  constexpr double ms = millisecond;

  // Charge
  constexpr double eplus = 1;
  // A bare number in coulomb, not a unit to multiply with. Changing it shifts coulomb and joule
  // and whatever is derived from them, such as kilogram, ampere and tesla.
  constexpr double eSI = 1.602176462e-19;
  // About 6.2415e18 positron charges.
  constexpr double coulomb = eplus / eSI;

  // Energy
  constexpr double electronvolt = 1;
  constexpr double megaelectronvolt = mega * electronvolt;
  constexpr double kiloelectronvolt = kilo * electronvolt;
  constexpr double gigaelectronvolt = giga * electronvolt;
  constexpr double teraelectronvolt = tera * electronvolt;
  constexpr double petaelectronvolt = peta * electronvolt;
  constexpr double exaelectronvolt = exa * electronvolt;
  constexpr double zettaelectronvolt = zetta * electronvolt;
  // The same number as coulomb, since a joule is a coulomb times a volt and volt comes out as 1.
  constexpr double joule = electronvolt / eSI;
  constexpr double MeV = megaelectronvolt;
  constexpr double eV = electronvolt;
  constexpr double keV = kiloelectronvolt;
  constexpr double GeV = gigaelectronvolt;
  constexpr double TeV = teraelectronvolt;
  constexpr double PeV = petaelectronvolt;
  constexpr double EeV = exaelectronvolt;
  constexpr double ZeV = zettaelectronvolt;

  // Mass
  constexpr double kilogram = joule * second * second / (meter * meter);
  // Mass is no base unit: kilogram follows from joule = kilogram * meter^2 / second^2 and is about
  // 6.2415e36, so gram is about 6.2415e33. A particle mass given in eV is an energy and needs
  // division by the speed of light squared before it compares with these.
  constexpr double gram = 1e-3 * kilogram;
  constexpr double milligram = 1e-3 * gram;
  constexpr double kg = kilogram;
  constexpr double g = gram;
  constexpr double mg = milligram;

  // Power, force and pressure
  constexpr double watt = joule / second;
  constexpr double newton = joule / meter;
  // Both names are needed: where CLHEP's header comes after this one, its macro turns utl::pascal
  // into utl::hep_pascal, which then still exists with the same value.
  constexpr double hep_pascal = newton / meter2;
  constexpr double pascal = hep_pascal;
  constexpr double bar = 100000 * pascal;
  constexpr double atmosphere = 101325 * pascal;
  // One bar is 1000 hPa and one atmosphere 1013.25 hPa.
  constexpr double hPa = hecto * pascal;

  // Current
  constexpr double ampere = coulomb / second;
  // Currents count positron charges per nanosecond; an ampere is about 6.2415e9 of them.
  constexpr double milliampere = 1e-3 * ampere;
  constexpr double microampere = 1e-6 * ampere;
  constexpr double nanoampere = 1e-9 * ampere;

  // Electric potential, resistance and capacitance
  constexpr double megavolt = megaelectronvolt / eplus;
  constexpr double kilovolt = 1e-3 * megavolt;
  // Comes out as 1, so a positron charge crossing one volt gains one electronvolt.
  constexpr double volt = 1e-6 * megavolt;
  constexpr double millivolt = 1e-3 * volt;
  constexpr double microvolt = 1e-6 * volt;
  constexpr double V = volt;
  constexpr double ohm = volt / ampere;
  // With ohm at about 1.602e-10 and farad at about 6.2415e18, ohm * farad gives 1e9, which is one
  // second as it should be for a time constant.
  constexpr double farad = coulomb / volt;
  constexpr double millifarad = 1e-3 * farad;
  constexpr double microfarad = 1e-6 * farad;
  constexpr double nanofarad = 1e-9 * farad;
  constexpr double picofarad = 1e-12 * farad;

  // Magnetic flux, field and inductance
  constexpr double weber = volt * second;
  // A tesla is 1e9 in volt nanoseconds per square metre. A speed in metres per nanosecond times a
  // field is then directly a field strength in volts per metre.
  constexpr double tesla = volt * second / meter2;
  constexpr double microtesla = micro * tesla;
  constexpr double gauss = 1e-4 * tesla;
  constexpr double kilogauss = 1e-1 * tesla;
  constexpr double henry = weber / ampere;

  // Temperature, amount, activity, dose, light
  constexpr double kelvin = 1;
  // Amounts count moles, not particles; going to particle numbers takes a factor kAvogadro.
  constexpr double mole = 1;
  // Has the same value as hertz, so the two cannot be told apart once stored.
  constexpr double becquerel = 1 / second;
  constexpr double curie = 3.7e+10 * becquerel;
  // Energy per mass reduces to meter^2 / second^2, which is 1e-18.
  constexpr double gray = joule / kilogram;
  constexpr double candela = 1;
  constexpr double lumen = candela * steradian;
  constexpr double lux = lumen / meter2;

  // Fractions
  constexpr double perCent = 0.01;
  // Used like a unit: 5 * percent is 0.05, and dividing a fraction by percent gives the number to
  // print.
  constexpr double percent = perCent;
  constexpr double perThousand = 0.001;
  constexpr double permil = perThousand;
  constexpr double perMillion = 0.000001;

  // The system of units handed to the formula evaluator: its metre, kilogram,
  // second, ampere, kelvin, mole and candela.
  namespace Evaluator {
    constexpr double kLength = meter;
    // The mass entry has to be kilogram and not gram. The entries are internal sizes, not 1: kTime
    // is 1e9 and kMass about 6.2415e36, so that evaluated formulas agree with values computed in
    // code.
    constexpr double kMass = kilogram;
    constexpr double kTime = second;
    constexpr double kCurrent = ampere;
    constexpr double kTemperature = kelvin;
    constexpr double kAmount = mole;
    constexpr double kLuminousIntensity = candela;
  }

}

#endif
