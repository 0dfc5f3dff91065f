#ifndef _utl_TabularStream_h_
#define _utl_TabularStream_h_

// Text table built by streaming values cell by cell. The format names the
// columns (l left, r right, c centred, . aligned on the decimal point) and the
// border text between them; endc ends a cell, endr a row, hline draws a rule
// (a dashed one turns | into +), delr drops the newest row, and Str() renders
// the table once, consuming its rows (text after it opens a new row). Widths
// are fixed at the first rendering.
// Misuse inside a table is reported in the table or the log as the cases say;
// a format without a column, or a value for a table without columns, is
// logged and thrown as DoesNotComputeException.

#include <utl/TableColumn.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace utl {

  class EndColumn {};
  class EndRow {};
  class DeleteRow {};

  class HLine {
  public:
    explicit HLine(const char c) : fChar(c) {}
    char
    GetChar() const {
      return fChar;
    }

  private:
    char fChar;
  };

  const EndColumn endc = EndColumn();
  const EndRow endr = EndRow();
  const DeleteRow delr = DeleteRow();
  const HLine hline = HLine('-');

  class TabularStream {
  public:
    typedef std::vector<TableColumn> Columns;

    explicit TabularStream(const std::string& format);
    TabularStream(const TabularStream& ts);
    TabularStream& operator=(const TabularStream& ts);

    // Removes the columns with their cells.
    void Clear();
    // Starts afresh with the columns of format; a format without a column
    // letter is refused and leaves the table as it was.
    void Clear(const std::string& format);

    template <class T>
    TabularStream&
    operator<<(const T& value) {
      CheckFirst();
      GetCurrentColumn() << value;
      return *this;
    }

    TabularStream& operator<<(EndColumn);
    TabularStream& operator<<(EndRow);
    TabularStream& operator<<(HLine rule);
    TabularStream& operator<<(DeleteRow);

    // The table, lines joined by newlines and no newline after the last.
    std::string Str();

  private:
    void MakeFormat(const std::string& format);
    void CheckFirst();
    void NextColumn();
    void NextRow();
    // The column that takes the next text, with a row open in it.
    TableColumn& GetCurrentColumn();

    Columns::iterator fCurrentColumn;
    Columns fColumns;
    bool fMakeNewRow = true;
  };

  // Writes the rendered table, consuming its rows.
  std::ostream& operator<<(std::ostream& os, TabularStream& ts);

}  // namespace utl

#endif
