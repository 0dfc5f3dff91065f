#include <utl/LogAndThrow.h>
#include <utl/TabularStream.h>
#include <utl/TovraException.h>

#include <ostream>

namespace utl {

  namespace {

    const char* const kColumnLetters = "lrc.";

  }

  TabularStream::TabularStream(const std::string& format) { Clear(format); }

  TabularStream::TabularStream(const TabularStream& ts) { *this = ts; }

  TabularStream&
  TabularStream::operator=(const TabularStream& ts) {
    if (this != &ts) {
      // the current column is kept by position: iterators do not survive a copy
      fColumns = ts.fColumns;
      fCurrentColumn = fColumns.begin() + (ts.fCurrentColumn - ts.fColumns.begin());
      fMakeNewRow = ts.fMakeNewRow;
    }
    return *this;
  }

  void
  TabularStream::Clear() {
    fColumns.clear();
    fCurrentColumn = fColumns.begin();
    fMakeNewRow = true;
  }

  void
  TabularStream::Clear(const std::string& format) {
    if (format.find_first_of(kColumnLetters) == std::string::npos)
      LogAndThrow<DoesNotComputeException>("Table format \"" + format +
                                           "\" has no column letter (l, r, c or .)");
    Clear();
    MakeFormat(format);
  }

  void
  TabularStream::MakeFormat(const std::string& format) {
    std::string border;
    for (const char c : format) {
      TableCell::Justification justification;
      switch (c) {
        case 'l':
          justification = TableCell::eFlushLeft;
          break;
        case 'r':
          justification = TableCell::eFlushRight;
          break;
        case 'c':
          justification = TableCell::eCenter;
          break;
        case '.':
          justification = TableCell::eCharAligned;
          break;
        default:
          border += c;
          continue;
      }
      fColumns.emplace_back();
      fColumns.back().SetMargins(border, "");
      fColumns.back().SetJustification(justification,
                                       justification == TableCell::eCharAligned ? '.' : '\0');
      border.clear();
    }
    if (!fColumns.empty()) fColumns.back().fPostfix = border;
    fCurrentColumn = fColumns.begin();
  }

  void
  TabularStream::CheckFirst() {
    if (fMakeNewRow) {
      NextRow();
      fMakeNewRow = false;
    }
  }

  TableColumn&
  TabularStream::GetCurrentColumn() {
    if (fColumns.empty())
      LogAndThrow<DoesNotComputeException>(
          "Table has no columns to take a value; "
          "give it a format first");
    // Str() consumes the open row too: the next cell starts a fresh row
    if (fColumns.front().Empty()) NextRow();
    return *fCurrentColumn;
  }

  void
  TabularStream::NextColumn() {
    GetCurrentColumn();
    if (fCurrentColumn + 1 == fColumns.end())
      ERROR("Running out of columns, will fill the last one!");
    else
      ++fCurrentColumn;
  }

  void
  TabularStream::NextRow() {
    for (auto& column : fColumns) column.Push();
    fCurrentColumn = fColumns.begin();
  }

  TabularStream&
  TabularStream::operator<<(EndColumn) {
    CheckFirst();
    NextColumn();
    return *this;
  }

  TabularStream&
  TabularStream::operator<<(EndRow) {
    CheckFirst();
    NextRow();
    return *this;
  }

  TabularStream&
  TabularStream::operator<<(const HLine rule) {
    CheckFirst();
    if (fColumns.empty()) {
      fMakeNewRow = true;
      return *this;
    }
    TableColumn& current = GetCurrentColumn();
    if (&current == &fColumns.front()) {
      for (auto& column : fColumns) column << '\r' << rule.GetChar();
    } else
      current << "ERROR: hline can be used only at the begining of a new line";
    fMakeNewRow = true;
    return *this;
  }

  TabularStream&
  TabularStream::operator<<(DeleteRow) {
    for (auto& column : fColumns)
      if (!column.Empty()) column.PopFront();
    fMakeNewRow = true;
    return *this;
  }

  std::string
  TabularStream::Str() {
    std::string table;
    if (fColumns.empty()) return table;
    const int lines = fColumns.front().GetLength();
    for (int i = 0; i < lines; ++i) {
      if (i) table += '\n';
      for (auto& column : fColumns) table += column.Pop();
    }
    return table;
  }

  std::ostream&
  operator<<(std::ostream& os, TabularStream& ts) {
    return os << ts.Str();
  }

}  // namespace utl
