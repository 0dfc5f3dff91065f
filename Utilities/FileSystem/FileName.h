#ifndef _utl_FileName_h_
#define _utl_FileName_h_

// Taking file names apart on boost filesystem paths. The extension is the
// file name (the last element of the path) from its last '.' on, dot
// included; a file name without a dot has none. Nothing touches the disk.

#include <boost/filesystem/path.hpp>
#include <string>

namespace utl {

  // ".gz" for /x/y.tar.gz, "" for /x/README.
  std::string FileExtension(const boost::filesystem::path& thePath);
  // The file name less its extension: "y.tar" for /x/y.tar.gz.
  std::string BareFileName(const boost::filesystem::path& thePath);
  // The path less the extension of its file name: /x/y.tar for /x/y.tar.gz.
  boost::filesystem::path BareFilePath(const boost::filesystem::path& thePath);
  // Appends extra to the file name, not as a new element: /x/y.txt + ".bak"
  // is /x/y.txt.bak.
  boost::filesystem::path operator+(const boost::filesystem::path& thePath,
                                    const std::string& extra);

}  // namespace utl

#endif
