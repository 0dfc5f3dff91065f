#ifndef _utl_WisdomText_h_
#define _utl_WisdomText_h_

// FFTW stops the process on wisdom whose planner flags do not fit its flag
// fields (an assertion inside fftw_import_wisdom), so a damaged wisdom file
// would end any program that plans a transform. Wisdom is checked here
// before FFTW sees it.

#include <string_view>

namespace utl::wisdomtext {

  // Whether text has the form fftw_export_wisdom writes, up to the amount of
  // white space between fields: a preamble with four digest words, entries of
  // a solver name, a registration number, three flag words and four digest
  // words, and the closing parenthesis (what follows it FFTW never reads).
  // Every flag word must fit the field it is stored in. Wisdom FFTW wrote
  // always passes; text that fails is refused whole, as FFTW refuses wisdom
  // it cannot read.
  bool IsWellFormed(std::string_view text);

}  // namespace utl::wisdomtext

#endif
