/*
 * Instantiates the labelled container for TabulatedFunction and its view class.
 */
#include <utl/MultiTabulatedFunction.h>

#include <utl/MultiObject_imp.h>

MULTIOBJECT_INST(utl::TabulatedFunction, utl::LabeledTabulatedFunction);
