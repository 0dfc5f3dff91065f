#ifndef _utl_ReaderStringInput_h_
#define _utl_ReaderStringInput_h_

// Marks XML text that a Reader parses from memory instead of from a file, for
// example a configuration after parameter replacement. Relative schema and DTD
// names in such text are taken relative to the working directory.

#include <sstream>
#include <string>

namespace utl {

  class ReaderStringInput {
  public:
    ReaderStringInput() = default;
    explicit ReaderStringInput(const std::string& input) : fInputString(input) {}
    explicit ReaderStringInput(const std::ostringstream& input) : fInputString(input.str()) {}

    std::string
    GetInputString() const {
      return fInputString;
    }

  private:
    std::string fInputString;
  };

}  // namespace utl

#endif
