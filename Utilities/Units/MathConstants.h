/*
 * Gives constexpr doubles whose literals carry more digits than a double keeps, so each rounds to
 * the nearest one; the multiples of pi are computed from kPi.
 */
#ifndef _utl_MathConstants_h_
#define _utl_MathConstants_h_

// Mathematical constants as doubles.

namespace utl {

  constexpr double kPi = 3.141592653589793238;
  constexpr double kPiOnTwo = kPi / 2;
  constexpr double kTwoPi = 2 * kPi;
  constexpr double kE = 2.718281828459045235;
  constexpr double kLn10 = 2.302585092994045684;
  constexpr double kSqrt2 = 1.414213562373095049;
  constexpr double kSqrt3 = 1.732050807568877294;
  constexpr double kSqrt2Pi = 2.506628274631000502;
  constexpr double kSqrtPi = 1.772453850905516027;
  constexpr double kEulerGamma = 0.5772156649015328606;

}

#endif
