#ifndef _TypicalRoad_h_
#define _TypicalRoad_h_

// The typical road of a host: read an XML configuration (validated against the
// schema it names), show its unit-scaled values in the configured display
// units, build its random parameters on an engine with a fixed seed and
// summarise their draws with a text histogram. Returns 0, or 1 after printing
// the library's message when the configuration cannot be read; never throws.

#include <string>

int RunTypicalRoad(const std::string& configFile);

#endif
