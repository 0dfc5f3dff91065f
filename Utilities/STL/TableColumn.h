#ifndef _utl_TableColumn_h_
#define _utl_TableColumn_h_

// One column of a TabularStream: its cells (the newest at the front), its
// justification and the border text before and after it. The width is fixed
// when the first cell is taken out and kept until the format is set again.

#include <utl/TableCell.h>

#include <deque>
#include <string>

namespace utl {

  class TableColumn {
  public:
    // public only for the container of columns
    TableColumn() = default;

  private:
    int
    GetLength() const {
      return fCells.size();
    }
    void SetMargins(const std::string& prefix, const std::string& postfix);
    void SetJustification(TableCell::Justification justification, char midChar);
    // The oldest cell laid out as this column's part of one line, then dropped.
    std::string Pop();
    void
    PopFront() {
      fCells.pop_front();
    }
    TableCell&
    Front() {
      return fCells.front();
    }
    void
    Push() {
      fCells.emplace_front();
    }
    bool
    Empty() const {
      return fCells.empty();
    }
    void CalculateWidths();

    template <class T>
    TableColumn&
    operator<<(const T& value) {
      Front() << value;
      return *this;
    }

    std::string fPrefix;
    std::string fPostfix;
    TableCell::Justification fJustification = TableCell::eFlushLeft;
    char fMidChar = '\0';
    std::deque<TableCell> fCells;
    int fWidth = -1;
    int fLeftWidth = 0;

    friend class TabularStream;
  };

}  // namespace utl

#endif
