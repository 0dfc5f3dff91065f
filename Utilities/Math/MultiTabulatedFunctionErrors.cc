/*
 * Instantiates the labelled container for TabulatedFunctionErrors and its view class.
 */
#include <utl/MultiTabulatedFunctionErrors.h>

#include <utl/MultiObject_imp.h>

MULTIOBJECT_INST(utl::TabulatedFunctionErrors, utl::LabeledTabulatedFunctionErrors);
