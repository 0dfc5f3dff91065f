/*
 * Invokes MULTIOBJECT_INST for the int and double distributions, the types MultiTimeDistribution
 * accepts.
 */
#include <utl/MultiObject_imp.h>
#include <utl/MultiTimeDistribution.h>

MULTIOBJECT_INST(utl::TimeDistribution<int>, utl::LabeledTimeDistribution<int>);
MULTIOBJECT_INST(utl::TimeDistribution<double>, utl::LabeledTimeDistribution<double>);
