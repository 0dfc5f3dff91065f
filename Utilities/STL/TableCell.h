#ifndef _utl_TableCell_h_
#define _utl_TableCell_h_

// One cell of a TabularStream: the text streamed into it, measured and laid
// out by its column. Only TableColumn and TabularStream reach the text; users
// see cells only as values of the table.

#include <sstream>
#include <string>
#include <utility>

namespace utl {

  class TableCell {
  public:
    TableCell() : fEntry(std::ios_base::out | std::ios_base::ate) {}
    TableCell(const TableCell& cell);
    TableCell& operator=(const TableCell& cell);

  private:
    enum Justification { eFlushLeft = 0, eFlushRight = 1, eCenter = 2, eCharAligned = 3 };

    template <class T>
    TableCell&
    operator<<(const T& value) {
      fEntry << value;
      return *this;
    }

    // left blanks, the text, right blanks; a negative count adds nothing
    std::string GetEntry(int left, int right) const;
    std::string GetEntry(Justification justification, int totalSize, int leftSize, char mid) const;
    int
    GetSize() const {
      return fEntry.str().size();
    }
    // (length, width left of the alignment point) for a column aligned on mid
    std::pair<int, int> GetSize(char mid) const;

    std::string
    GetText() const {
      return fEntry.str();
    }

    // "ate" keeps appending after the text that a copy starts with
    std::ostringstream fEntry;

    friend class TableColumn;
    friend class TabularStream;
  };

}  // namespace utl

#endif
