/*
 * Computes constants when compiling, by multiplying numbers with units, so that they can be used
 * directly with other quantities in internal units. The SI values are bare numbers and must not be
 * mixed with those without a matching unit. Later constants build on earlier ones, such as the
 * masses in kilogram on the masses in eV, so the order of definitions matters. Some related values
 * are separate literals and do not follow when another constant changes.
 */
#ifndef _utl_PhysicalConstants_h_
#define _utl_PhysicalConstants_h_

// Physical constants in the internal units of TovraUnits.h; a name ending in
// SI holds the value in SI units. Particle masses are energies (eV).

#include <utl/MathConstants.h>
#include <utl/TovraUnits.h>

namespace utl {

  // Earth and atmosphere
  constexpr double kgEarth = 9.81 * meter / (second * second);
  constexpr double kEarthRadius = 6371 * kilometer;
  // A mass per area. The stored number is not 37, as gram is itself a derived unit; divide by gram
  // / centimeter2 to get 37 back.
  constexpr double kRadiationLength = 37 * gram / centimeter2;
  constexpr double kOverburdenSeaLevel = 1033 * gram / centimeter2;
  constexpr double kRefractiveIndexSeaLevel = 1.000292;
  constexpr double kMolarGasConstant = 8.3145 * joule / (mole * kelvin);
  constexpr double kAvogadro = 6.022142e23 / mole;
  // The mole cancels, leaving energy per kelvin: about 8.617e-5 eV/K.
  constexpr double kBoltzmann = kMolarGasConstant / kAvogadro;
  constexpr double kDryAirMolarMass = 28.97 * gram / mole;
  constexpr double kN2MolarMass = 28.0134 * gram / mole;
  constexpr double kO2MolarMass = 31.9989 * gram / mole;
  constexpr double kArMolarMass = 39.9481 * gram / mole;
  constexpr double kCO2MolarMass = 44.0096 * gram / mole;
  constexpr double kH2OMolarMass = 18.0153 * gram / mole;
  // Fractions by amount, not by mass: weighting the molar masses above with them gives about 28.97
  // g/mol, as in kDryAirMolarMass. The four add up to 1.00002.
  constexpr double kN2AirFraction = 0.78084;
  constexpr double kO2AirFraction = 0.20945999999999998;
  constexpr double kArAirFraction = 0.00934;
  constexpr double kCO2AirFraction = 0.00037999999999999997;
  constexpr double kH2OFreezingPoint = 273.15 * kelvin;
  constexpr double kLambdaGH = 70 * gram / centimeter2;

  // Light, action and the vacuum
  constexpr double kSpeedOfLightSI = 299792458;
  // In internal units 299792458 / 1e9 = 0.299792458 metres per nanosecond.
  constexpr double kSpeedOfLight = kSpeedOfLightSI * meter / second;
  constexpr double kSpeedOfLight2 = kSpeedOfLight * kSpeedOfLight;
  constexpr double kPlanckSI = 6.62606876e-34;
  constexpr double kPlanckReducedSI = kPlanckSI / (2 * kPi);
  // In internal units about 4.1357e-6 eV ns.
  constexpr double kPlanck = kPlanckSI * joule * second;
  constexpr double kPlanckReduced = kPlanck / (2 * kPi);
  constexpr double kMuZeroSI = 4 * kPi * 1e-7;
  // Equals kMuZeroSI * henry / meter, 1.25664e-6 * 0.160218. As a literal it does not follow eSI,
  // so a change there needs a new value here.
  constexpr double kMuZero = 2.0133543211094745e-07;
  constexpr double kEpsilonZeroSI = 1 / (kMuZeroSI * kSpeedOfLightSI * kSpeedOfLightSI);
  // Only SI values enter, so that the units cancel and about 1/137.036 remains; the internal
  // kPlanckReduced or kSpeedOfLight would spoil this.
  constexpr double kAlpha = eSI * eSI / (4 * kPi * kEpsilonZeroSI * kPlanckReducedSI * kSpeedOfLightSI);
  constexpr double kElectronRadiusSI = 2.8179402868320298e-15;
  constexpr double kThomsonCrossSectionSI = 8 * kPi * kElectronRadiusSI * kElectronRadiusSI / 3;
  // Kilograms per electronvolt from m = E / c^2, about 1.78266e-36.
  constexpr double kMassConversionSI = eSI / (kSpeedOfLightSI * kSpeedOfLightSI);

  // Particle masses
  constexpr double kElectronMass = 0.510998902 * MeV;
  constexpr double kMuonMass = 105.658357 * MeV;
  constexpr double kTauMass = 1776.99 * MeV;
  constexpr double kProtonMass = 938.271998 * MeV;
  constexpr double kNeutronMass = 939.56533 * MeV;
  constexpr double kDeuteronMass = 1875.612762 * MeV;
  constexpr double kLambdaMass = 1115.683 * MeV;
  constexpr double kLambdacMass = 2286.46 * MeV;
  constexpr double kSigmaZeroMass = 1192.642 * MeV;
  constexpr double kSigmaPlusMass = 1189.37 * MeV;
  constexpr double kSigmaMinusMass = 1197.449 * MeV;
  constexpr double kXiZeroMass = 1314.83 * MeV;
  constexpr double kXiMinusMass = 1321.31 * MeV;
  constexpr double kOmegaMinusMass = 1672.45 * MeV;
  constexpr double kPiZeroMass = 134.9766 * MeV;
  constexpr double kPiChargedMass = 139.57018 * MeV;
  constexpr double kKaonZeroMass = 497.672 * MeV;
  constexpr double kKaonChargedMass = 493.677 * MeV;
  constexpr double kEtaMass = 547.3 * MeV;
  constexpr double kRhoZeroMass = 775.49 * MeV;
  constexpr double kRhoPlusMass = 775.11 * MeV;
  constexpr double kRhoMinusMass = 775.11 * MeV;
  constexpr double kOmegaMesonMass = 782.65 * MeV;
  // The Delta(1232) resonances.
  constexpr double kDeltaMinusMass = 1232 * MeV;
  constexpr double kDeltaZeroMass = 1232 * MeV;
  constexpr double kDeltaPlusMass = 1232 * MeV;
  constexpr double kDeltaPlusPlusMass = 1232 * MeV;

  // Particle masses in kilogram
  constexpr double kElectronMassSI = kElectronMass * kMassConversionSI;
  // For example 1.05658e8 eV * 1.78266e-36 gives about 1.8835e-28 kg. Multiplying this by kilogram
  // yields kMuonMass / kSpeedOfLight2, a mass, and not the energy kMuonMass.
  constexpr double kMuonMassSI = kMuonMass * kMassConversionSI;
  constexpr double kTauMassSI = kTauMass * kMassConversionSI;
  constexpr double kProtonMassSI = kProtonMass * kMassConversionSI;
  constexpr double kNeutronMassSI = kNeutronMass * kMassConversionSI;
  constexpr double kDeuteronMassSI = kDeuteronMass * kMassConversionSI;
  constexpr double kLambdaMassSI = kLambdaMass * kMassConversionSI;
  constexpr double kLambdacMassSI = kLambdacMass * kMassConversionSI;
  constexpr double kSigmaZeroMassSI = kSigmaZeroMass * kMassConversionSI;
  constexpr double kSigmaPlusMassSI = kSigmaPlusMass * kMassConversionSI;
  constexpr double kSigmaMinusMassSI = kSigmaMinusMass * kMassConversionSI;
  constexpr double kXiZeroMassSI = kXiZeroMass * kMassConversionSI;
  constexpr double kXiMinusMassSI = kXiMinusMass * kMassConversionSI;
  constexpr double kOmegaMinusMassSI = kOmegaMinusMass * kMassConversionSI;
  constexpr double kPiZeroMassSI = kPiZeroMass * kMassConversionSI;
  constexpr double kPiChargedMassSI = kPiChargedMass * kMassConversionSI;
  constexpr double kKaonZeroMassSI = kKaonZeroMass * kMassConversionSI;
  constexpr double kKaonChargedMassSI = kKaonChargedMass * kMassConversionSI;
  constexpr double kEtaMassSI = kEtaMass * kMassConversionSI;

  // Mean lifetimes
  constexpr double kMuonLifetime = 2.19703 * microsecond;
  // Stored in nanoseconds, here 8.857e11.
  constexpr double kNeutronLifetime = 885.7 * second;
  constexpr double kLambdaLifetime = 2.632e-10 * second;
  constexpr double kSigmaZeroLifetime = 7.4e-20 * second;
  constexpr double kSigmaPlusLifetime = 0.8018e-10 * second;
  constexpr double kSigmaMinusLifetime = 1.479e-10 * second;
  constexpr double kXiZeroLifetime = 2.9e-10 * second;
  constexpr double kXiMinusLifetime = 1.639e-10 * second;
  constexpr double kOmegaMinusLifetime = 0.821e-10 * second;
  constexpr double kPiZeroLifetime = 8.4e-17 * second;
  // This is 26.033 ns; times kSpeedOfLight it gives a decay length of about 7.80 m, without
  // further conversion.
  constexpr double kPiChargedLifetime = 2.6033e-8 * second;
  constexpr double kKaonZeroShortLifetime = 0.8934e-10 * second;
  constexpr double kKaonZeroLongLifetime = 5.17e-8 * second;
  constexpr double kKaonChargedLifetime = 1.2384e-8 * second;

}

#endif
