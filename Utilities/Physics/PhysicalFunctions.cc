/*
 * Evaluates parametrised formulas for air showers and for the optical and thermal state of air.
 * The functions keep no state between calls; arguments arrive in library units, are divided down
 * to the bare numbers a fit expects, and the result is multiplied back. Most stand alone, but
 * three groups must change together: the Gora functions share two age polynomials, EnergyDeposit
 * normalises through ElectronsAboveCut, and the invisible-energy factor and its derivative draw
 * their clamped energy, tables and model factor from one InvisibleEnergyFit.
 */
#include <utl/ErrorLogger.h>
#include <utl/PhysicalConstants.h>
#include <utl/PhysicalFunctions.h>
#include <utl/TovraUnits.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using std::exp;
using std::pow;
using std::sqrt;

namespace utl {

  namespace {

    constexpr double kMillibar = milli * bar;
    constexpr double kGramPerCm2 = gram / centimeter2;

    // above this cut the electron fraction is not parametrised
    constexpr double kMaxCut = 3 * MeV;

    constexpr const char* kNoSignalModel = "You should specify a SignalVariance model!";

    double
    GoraAParameter(const double s) {
      return (((5.151 * s - 28.925) * s + 60.056) * s - 56.718) * s + 22.331;
    }

    // GoraCDF rises from 0 to 1 only while this is positive, which holds up to an age of about
    // 2.43.
    double
    GoraBParameter(const double s) {
      return (-1.039 * s + 2.251) * s + 0.676;
    }

  }  // namespace

  double
  GaisserHillas(const double x, const double x0, const double xMax, const double nMax,
                const double lambda) {
    // Below x0 the base b / a would be negative, and pow gives NaN for a negative base with a
    // non-integer exponent.
    if (x0 > x) return 0;
    const double a = (xMax - x0) / lambda;
    const double b = (x - x0) / lambda;
    return nMax * pow(b / a, a) * exp(a - b);
  }

  double
  RefractionIndex(const double x) {
    const double n02 = kRefractiveIndexSeaLevel * kRefractiveIndexSeaLevel;
    // v is the Lorentz-Lorenz term (n^2 - 1) / (n^2 + 2), scaled linearly from sea level to depth
    // x. The return line solves it for n, so x = kOverburdenSeaLevel gives back the sea-level
    // index.
    const double v = x * (n02 - 1) / (n02 + 2) / kOverburdenSeaLevel;
    return sqrt((1 + 2 * v) / (1 - v));
  }

  double
  RefractionIndex(const double wl, const double temperature, const double pressure,
                  const double vaporPressure) {
    const double w = wl / micrometer;
    // The dispersion terms below take the squared wavenumber in 1/um^2. They have poles, the
    // nearest at a wavelength of about 0.132 um, so wl must stay well above that.
    const double sigma2 = 1 / (w * w);
    const double t = temperature - 273.15;
    const double p = pressure / pascal;
    const double T = temperature;

    const double f = 1.00062 + 3.14e-8 * p + 5.6e-7 * t * t;
    // Molar fraction of water vapour, with f correcting for the non-ideal mixing of vapour and
    // air.
    const double xv = f * vaporPressure / pressure;

    const double pT = p / T;
    // Compressibility, which corrects the ideal gas densities rhoA and rhoV; it is close to 1 near
    // ground level.
    const double z = 1 -
                     pT * (1.58123e-6 + (-2.9311e-8 + 1.1043e-10 * t) * t +
                           (5.707e-6 - 2.051e-8 * t + (1.9898e-4 - 2.376e-6 * t) * xv) * xv) +
                     pT * pT * (1.93e-11 - 7.65e-9 * xv * xv);

    constexpr double R = 8.3145;
    // Only the ratio rhoA / rhoAxs enters the result, and rhoAxs is what this density formula
    // gives with this Ma and R for dry air at 15 C and 101325 Pa. Changing one of them alone would
    // shift the refractivity.
    constexpr double Ma = 0.02896975978;
    constexpr double Mv = 0.0180153;
    const double rhoA = (1 - xv) * p * Ma / (z * R * T);
    const double rhoV = xv * p * Mv / (z * R * T);

    // 0.99996262 = 1 + 0.534e-6 (380 - 450), for 380 ppm of CO2
    const double nAxs1 =
        1e-8 * (5792105 / (238.0185 - sigma2) + 167917 / (57.362 - sigma2)) * 0.99996262;
    const double nWs1 =
        1.022e-8 * (295.235 + (2.6422 + (-0.03238 + 0.004028 * sigma2) * sigma2) * sigma2);

    // the densities of standard dry air and water vapour, at which the two
    // refractivities above hold
    constexpr double rhoAxs = 1.2256991396935693;
    constexpr double rhoWs = 0.00985938;
    return 1 + rhoA / rhoAxs * nAxs1 + rhoV / rhoWs * nWs1;
  }

  double
  SaturationVaporPressure(const double temperature) {
    const double T = temperature / kelvin;
    if (T >= 273.15) {
      constexpr double k1 = 1167.05214528;
      constexpr double k2 = -724213.167032;
      constexpr double k3 = -17.0738469401;
      constexpr double k4 = 12020.8247025;
      constexpr double k5 = -3232555.03223;
      constexpr double k6 = 14.9151086135;
      constexpr double k7 = -4823.26573616;
      constexpr double k8 = 405113.405421;
      constexpr double k9 = -0.238555575678;
      constexpr double k10 = 650.175348448;
      // k10 puts a pole at about 650.18 K, just above the critical point of water, where the
      // liquid branch ends.
      const double theta = T + k9 / (T - k10);
      const double a = (theta + k1) * theta + k2;
      const double b = (k3 * theta + k4) * theta + k5;
      const double d = (k6 * theta + k7) * theta + k8;
      // Root of a r^2 + b r + d = 0. Its fourth power is the pressure in MPa, hence the 1e6: at
      // 300 K the root is about 0.24386, giving about 3537 Pa.
      const double ratio = 2 * d / (-b + sqrt(b * b - 4 * a * d));
      const double ratio2 = ratio * ratio;
      return ratio2 * ratio2 * 1e6 * pascal;
    }
    const double theta = T / 273.16;
    return 611.657 * pascal *
           exp(-13.928169 * (1 - pow(theta, -1.5)) + 34.7078238 * (1 - pow(theta, -1.25)));
  }

  double
  MoliereRadius(const double temperature, const double pressure, const double cosTheta) {
    // 72.594 millibar is the weight of two radiation lengths of air
    const double p = pressure / kMillibar;
    const double p2 = (pressure - 72.594 * kMillibar * cosTheta) / kMillibar;
    constexpr double pCrit = 10;
    // Equals p * pCrit / (p - p2 + pCrit) below the cut, which stays positive where p2 does not.
    // At 50 millibar and cosTheta 1, p2 is -22.594 and would make pow return NaN, while pEff is
    // 500 / 82.594, about 6.05. Both forms give 10 at p2 = pCrit, so the radius has no step.
    const double pEff = (p2 >= pCrit || std::isnan(p2)) ? p2 : p - (p - p2) * p / (p - p2 + pCrit);
    constexpr double exponent = 0.1902630958088845;
    return 272.5 * (temperature / kelvin) * pow(pEff / p, exponent) / pEff * meter;
  }

  // Analytic derivative of GoraCDF with respect to rStar, so a change to either needs the same
  // change in the other.
  double
  GoraPDF(const double rStar, const double age) {
    const double a = GoraAParameter(age);
    const double b = GoraBParameter(age);
    return a * b * pow(1 + a * rStar, -1 - b);
  }

  double
  GoraCDF(const double rStar, const double age) {
    return 1 - pow(1 + GoraAParameter(age) * rStar, -GoraBParameter(age));
  }

  double
  InverseGoraCDF(const double fraction, const double age) {
    // A fraction of 1 gives infinity, since pow(0, negative) is infinite; 0 gives 0.
    return (pow(1 - fraction, -1 / GoraBParameter(age)) - 1) / GoraAParameter(age);
  }

  double
  ElectronsAboveCut(double enCut) {
    if (enCut > kMaxCut) {
      std::ostringstream msg;
      msg << "enCut " << enCut / MeV << " is larger than " << kMaxCut / MeV << " MeV";
      WARNING(msg);
      enCut = kMaxCut;
    }
    return 1 - 0.045 * enCut / MeV;
  }

  double
  EnergyDeposit(const double age, const double enCut) {
    const double eDep = 3.90883 / pow(age + 1.05301, 9.91717) + 2.41715 + 0.1318 * age;
    // The fit in eDep holds for a 1 MeV cut. The same deposit shared by fewer electrons means more
    // for each: a 3 MeV cut gives 0.865 / 0.955, about 0.906, and so raises the result by about 10
    // %.
    const double scaleFactor = ElectronsAboveCut(enCut) / ElectronsAboveCut(1 * MeV);
    return eDep / scaleFactor * MeV / kGramPerCm2;
  }

  double
  SignalUncertaintyFactor(const ESignalVarianceModel model, const double cosTheta) {
    switch (model) {
      case eVesk2012_012:
        return 0.34 + 0.46 / cosTheta;
      case eVesk2014_035:
        // The factor is 0.865 at 1 / cosTheta = 1.22 and grows linearly with 1 / cosTheta around
        // that point.
        return 0.865 * (1 + 0.593 * (1 / cosTheta - 1.22));
    }
    ERROR(kNoSignalModel);
    return 0;
  }

  double
  SignalUncertainty(const ESignalVarianceModel model, const double cosTheta, const double signal) {
    switch (model) {
      case eVesk2012_012:
        // shower fluctuations only
        return SignalUncertaintyFactor(model, cosTheta) * sqrt(signal);
      case eVesk2014_035: {
        // shower fluctuations and detector resolution
        const double fluctuation = SignalUncertaintyFactor(model, cosTheta) * sqrt(signal);
        // Linear in the signal, so it outgrows the square-root term: at cosTheta 1 and signal 100
        // it is 2.3 against 7.5, and the two are equal near a signal of 1070.
        const double resolution = 0.023 * signal;
        return sqrt(fluctuation * fluctuation + resolution * resolution);
      }
    }
    // checked here, so that the message comes once and names this function
    ERROR(kNoSignalModel);
    return 0;
  }

  namespace InvisibleEnergy {

    namespace {

      constexpr double kQGSJetProton[] = {0.958, 0.048, 0.162};
      constexpr double kQGSJetMixed[] = {0.967, 0.078, 0.14};
      constexpr double kQGSJetIron[] = {0.977, 0.109, 0.13};
      // Belongs to the eDATA formula, which uses p2 - 1 as exponent; the tables above belong to
      // the one with -p2. The interaction model picks the formula and the composition picks the
      // table, so callers pair eDATA with eData.
      constexpr double kData[] = {1.0, 0.17425, 0.91445};

      constexpr double kMinEnergy = 1e16 * eV;
      constexpr double kMaxEnergy = 1e21 * eV;

    }  // namespace

    // the reference energy of the fits
    constexpr double kReferenceEnergy = 1e18 * eV;

    double
    EnergyLimits(const double energy) {
      // written so that NaN, which compares false, also gives the lower limit
      if (!(energy > kMinEnergy)) return kMinEnergy;
      return std::min(energy, kMaxEnergy);
    }

    double
    ModelFactor(const EInvEInteractionModel interaction, const EInvECompositionModel composition) {
      // Tested first, so the composition matters only for the remaining interaction models.
      if (interaction == eQGSJET01 || interaction == eDATA) return 1.0;
      switch (composition) {
        case eProton:
          return 1.016;
        case eIron:
          return 1.012;
        case eData:
          return 1.0;
        default:
          return 1.014;
      }
    }

    const double*
    FitParameters(const EInvECompositionModel composition) {
      switch (composition) {
        case eData:
          return kData;
        case eProton:
          return kQGSJetProton;
        case eIron:
          return kQGSJetIron;
        default:
          return kQGSJetMixed;
      }
    }

  }  // namespace InvisibleEnergy

  namespace {

    // what the factor and its derivative are evaluated with
    struct InvisibleEnergyFit {
      InvisibleEnergyFit(const double energyEM, const EInvEInteractionModel intMod,
                         const EInvECompositionModel compMod)
          : fEnergy(InvisibleEnergy::EnergyLimits(energyEM)),
            fModelFactor(InvisibleEnergy::ModelFactor(intMod, compMod)),
            fP(InvisibleEnergy::FitParameters(compMod)),
            fX(fEnergy / InvisibleEnergy::kReferenceEnergy) {}

      // Members are initialised in declaration order, and fX is computed from fEnergy, so fEnergy
      // has to stay ahead of it.
      const double fEnergy;  // clamped
      const double fModelFactor;
      const double* const fP;
      const double fX;  // energy over the reference energy
    };

  }  // namespace

  double
  InvisibleEnergyFactor(const double energyEM, const EInvEInteractionModel intMod,
                        const EInvECompositionModel compMod) {
    const InvisibleEnergyFit fit(energyEM, intMod, compMod);
    const double* const p = fit.fP;
    if (intMod == eDATA) return (p[0] + p[1] * pow(fit.fX, p[2] - 1)) * fit.fModelFactor;
    // The bracket is the electromagnetic share of the total energy, hence the reciprocal. For
    // eSIBYLL21 protons at 1e18 eV, fX is 1 and the result is 1 / (0.91 * 1.016), about 1.082.
    return 1 / ((p[0] - p[1] * pow(fit.fX, -p[2])) * fit.fModelFactor);
  }

  double
  InvisibleEnergyFactorDerivative(const double energyEM, const EInvEInteractionModel intMod,
                                  const EInvECompositionModel compMod) {
    const InvisibleEnergyFit fit(energyEM, intMod, compMod);
    const double* const p = fit.fP;
    // Differentiating a power of fX by energy gives the same power times its exponent over
    // fEnergy, so the reference energy cancels out here and below.
    if (intMod == eDATA) return p[1] * (p[2] - 1) * pow(fit.fX, p[2] - 1) / fit.fEnergy;
    const double r = pow(fit.fX, -p[2]);
    const double denominator = p[0] - r * p[1];
    return -r * p[1] * p[2] / (fit.fEnergy * fit.fModelFactor * denominator * denominator);
  }

  double
  InvisibleEnergyFactorVariance(const double eTot) {
    // The relative uncertainty, about 1.2 % at 1e19 eV, is multiplied by eTot, so the result is an
    // energy squared. eTot is not clamped and must exceed 1 eV, where the logarithm reaches zero.
    const double uncertainty = eTot * 1662990 * pow(std::log10(eTot / eV), -6.35739);
    return uncertainty * uncertainty;
  }

}  // namespace utl
