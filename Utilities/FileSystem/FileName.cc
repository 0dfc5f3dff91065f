/*
 * Works on the last path element as a plain string, then joins the result to the parent path where
 * a full path is wanted.
 */
#include <utl/FileName.h>

namespace utl {

  std::string
  FileExtension(const boost::filesystem::path& thePath) {
    const std::string name = thePath.filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
  }

  std::string
  BareFileName(const boost::filesystem::path& thePath) {
    const std::string name = thePath.filename().string();
    // Without a dot rfind gives npos, and substr(0, npos) is the whole name.
    return name.substr(0, name.rfind('.'));
  }

  boost::filesystem::path
  BareFilePath(const boost::filesystem::path& thePath) {
    return thePath.parent_path() / BareFileName(thePath);
  }

  boost::filesystem::path
  operator+(const boost::filesystem::path& thePath, const std::string& extra) {
    return thePath.parent_path() / (thePath.filename().string() + extra);
  }

}  // namespace utl
