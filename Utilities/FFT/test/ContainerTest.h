#ifndef _ContainerTest_h_
#define _ContainerTest_h_

// The two container instances and a fixture whose log lines show the
// function name, for the tests of the containers and their algorithms.

#include <LogCaptureTest.h>
#include <utl/FFTDataContainer.h>
#include <utl/Trace.h>

#include <cmath>
#include <complex>

typedef std::complex<double> Cplx;
typedef utl::FFTDataContainer<utl::Trace, double, Cplx> Channel;
typedef utl::FFTDataContainer<utl::Trace, utl::Vector3D, utl::Vector3C> Station;

const double kPi = std::acos(-1.0);

class ContainerTest : public LogCaptureTest {
protected:
  ContainerTest() : LogCaptureTest(utl::Verbosity::eFunction) {}
};

#endif
