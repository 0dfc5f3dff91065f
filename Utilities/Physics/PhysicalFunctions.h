#ifndef _utl_PhysicalFunctions_h_
#define _utl_PhysicalFunctions_h_

// Formulas for air showers and the atmosphere, all in the library's units
// (energies in eV, lengths in m, temperatures in K, pressures and depths in
// its pressure and grammage units). The coefficients are the library's own
// and are used unchanged. Nothing throws: ElectronsAboveCut logs a cut above
// 3 MeV and uses 3 MeV, the signal uncertainties log an unknown model and give
// 0, and everything else gives whatever the arithmetic gives (infinities, NaN)
// outside its domain.

namespace utl {

  // With a fixed underlying type any int is a valid value, so that an unknown
  // model reaches the functions' fallbacks instead of undefined behaviour.
  enum ESignalVarianceModel : int { eVesk2012_012 = 0, eVesk2014_035 = 1 };

  enum EInvEInteractionModel : int { eQGSJET01 = 0, eSIBYLL21 = 1, eDATA = 2 };

  enum EInvECompositionModel : int { eMixedComposition = 0, eProton = 1, eIron = 2, eData = 3 };

  // Gaisser-Hillas profile: 0 for x < x0; nMax at xMax
  double GaisserHillas(double x, double x0, double xMax, double nMax, double lambda);

  // from the vertical depth x, for a density proportional to depth with 1.000292 at 1033 g/cm2
  double RefractionIndex(double x);
  // of moist air (Ciddor's method) at wavelength wl, for 380 ppm of CO2
  double RefractionIndex(double wl, double temperature, double pressure, double vaporPressure);

  // of water, over liquid water from 273.15 K on, over ice below (and for NaN)
  double SaturationVaporPressure(double temperature);

  // from the pressure two radiation lengths up the shower axis, which is
  // replaced by a smooth floor where it falls below 10 millibar
  double MoliereRadius(double temperature, double pressure, double cosTheta);

  // the lateral distribution in reduced radius rStar for shower age age
  double GoraPDF(double rStar, double age);
  double GoraCDF(double rStar, double age);
  // the rStar at which GoraCDF reaches fraction
  double InverseGoraCDF(double fraction, double age);

  // fraction of electrons above the energy cut enCut (at most 3 MeV)
  double ElectronsAboveCut(double enCut);
  // mean energy deposit per grammage of shower electrons above enCut
  double EnergyDeposit(double age, double enCut);

  double SignalUncertaintyFactor(ESignalVarianceModel model, double cosTheta);
  double SignalUncertainty(ESignalVarianceModel model, double cosTheta, double signal);

  namespace InvisibleEnergy {

    // energy clamped to [1e16, 1e21] eV; NaN gives 1e16 eV
    double EnergyLimits(double energy);
    double ModelFactor(EInvEInteractionModel interaction, EInvECompositionModel composition);
    // the three fit parameters (p0, p1, p2) of a composition
    const double* FitParameters(EInvECompositionModel composition);

  }  // namespace InvisibleEnergy

  // ratio of the total to the electromagnetic energy, at energyEM clamped by EnergyLimits
  double InvisibleEnergyFactor(double energyEM, EInvEInteractionModel intMod,
                               EInvECompositionModel compMod);
  // d(InvisibleEnergyFactor)/d(energy), taken at the clamped energy
  double InvisibleEnergyFactorDerivative(double energyEM, EInvEInteractionModel intMod,
                                         EInvECompositionModel compMod);
  double InvisibleEnergyFactorVariance(double eTot);

}  // namespace utl

#endif
