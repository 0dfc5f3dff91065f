#ifndef _utl_Probability_h_
#define _utl_Probability_h_

// Densities, distribution functions and draws of the radio reconstruction:
// normal, Rayleigh, von Mises on the circle and Fisher on the sphere (x and
// angles in radians, x of the Fisher functions the angle from the mean
// direction). Where a probability would be exactly 0 the smallest normal
// double 2.2250738585072014e-308 stands in for it. Degenerate parameters
// (sigma = 0, k = 0) give infinities or NaN, a zero mean direction a zero
// result; a non-finite mean direction or angle is thrown as
// DoesNotComputeException. The draws come from the instance's own Mersenne
// twister, freshly seeded per process unless SetSeed is called; one thread at a
// time.

#include <utl/Singleton.h>
#include <utl/Vector.h>

#include <memory>

namespace utl {

  namespace radiomath {
    class MersenneTwister;
    class ThreeVector;
  }  // namespace radiomath

  class Probability : public Singleton<Probability> {
  public:
    static double GetNormalPDF(double x, double mu, double sigma);
    static double GetRayleighPDF(double x, double sigma);
    static double GetRayleighCDF(double x, double sigma);
    // computed in double precision; kappa > 709 takes the normal limit
    static long double GetVonMisesPDF(double x, double mu, double kappa);
    // kappa > 709 takes forms free of overflowing exponentials
    static double GetFisherPDF(double x, double kappa);
    static double GetFisherCDF(double x, double kappa);

    // 0 draws a fresh nondeterministic seed
    void SetSeed(unsigned int seed);

    // one draw each
    double GetRandomRayleigh(double sigma);
    // a Fisher-distributed angle in [0, pi] from the mean direction
    double GetRandomFisher(double k);

    // meanDirection turned by alpha about a random axis perpendicular to it
    // (two draws); in the root system, as long as meanDirection
    Vector GetFisher(const Vector& meanDirection, double alpha);
    // GetFisher(meanDirection, GetRandomFisher(k)): three draws
    Vector GetRandomFisher(const Vector& meanDirection, double k);

  private:
    Probability();
    ~Probability();

    radiomath::ThreeVector GetRandomVectorOnSphere();

    std::unique_ptr<radiomath::MersenneTwister> fRand;

    friend class Singleton<Probability>;
  };

}  // namespace utl

#endif
