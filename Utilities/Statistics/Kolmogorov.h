// The Kolmogorov-Smirnov significance of a maximum distance d between a sample
// and a distribution (effective size n) or between two samples (n1·n2/(n1 + n2)):
// 2 Σ (-1)^(j-1) exp(-2 j² λ²) with λ = (√n + 0.12 + 0.11/√n)·d, at most 49
// terms. It is a probability: where the series has not settled (d near 0) the
// value is capped at 1.
#ifndef _utl_Kolmogorov_h_
#define _utl_Kolmogorov_h_

namespace utl {

  double KolmogorovProbability(const double effectiveN, const double kolmogorovDistance);

  double KolmogorovProbability(const int n1, const int n2, const double kolmogorovDistance);

  double KolmogorovProbability(const int n, const double kolmogorovDistance);

}  // namespace utl

#endif
