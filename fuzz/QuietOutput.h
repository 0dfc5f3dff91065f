#ifndef _QuietOutput_h_
#define _QuietOutput_h_

// Called at the start of every input: log lines go into a string emptied each
// time, and standard output nowhere, so a long run neither floods the
// terminal nor grows in memory.

#include <utl/ErrorLogger.h>

#include <iostream>
#include <sstream>

inline void
QuietOutput()
{
  static std::ostringstream sink;
  static const bool once =
    (utl::ErrorLogger::GetInstance().SetStream(sink), std::cout.rdbuf(nullptr), true);
  (void)once;
  sink.str("");
}

#endif
