#include <utl/TableColumn.h>

#include <algorithm>

namespace utl {

  namespace {

    // The border of a dashed rule: crossings where the border has a bar.
    std::string
    RuleBorder(std::string border) {
      for (char& c : border) c = (c == '|') ? '+' : '-';
      return border;
    }

  }  // namespace

  void
  TableColumn::SetMargins(const std::string& prefix, const std::string& postfix) {
    fPrefix = prefix;
    fPostfix = postfix;
  }

  void
  TableColumn::SetJustification(const TableCell::Justification justification, const char midChar) {
    fJustification = justification;
    fMidChar = midChar;
  }

  void
  TableColumn::CalculateWidths() {
    fWidth = 0;
    fLeftWidth = 0;
    if (fJustification == TableCell::eCharAligned) {
      int right = 0;
      for (const auto& cell : fCells) {
        const auto size = cell.GetSize(fMidChar);
        fLeftWidth = std::max(fLeftWidth, size.second);
        right = std::max(right, size.first - size.second);
      }
      fWidth = fLeftWidth + right;
    } else
      for (const auto& cell : fCells) fWidth = std::max(fWidth, cell.GetSize());
  }

  std::string
  TableColumn::Pop() {
    if (fWidth < 0) CalculateWidths();
    const std::string text = fCells.back().GetText();
    std::string part;
    if (!text.empty() && text[0] == '\r') {
      // a lone carriage return has no rule character: at() reports it
      const char rule = text.at(1);
      if (rule == '-')
        part = RuleBorder(fPrefix) + std::string(fWidth, '-') + RuleBorder(fPostfix);
      else
        part = std::string(fPrefix.size() + fWidth + fPostfix.size(), rule);
    } else {
      const bool aligned = fJustification == TableCell::eCharAligned;
      part = fPrefix +
             fCells.back().GetEntry(fJustification, fWidth, aligned ? fLeftWidth : 0,
                                    aligned ? fMidChar : '\0') +
             fPostfix;
    }
    fCells.pop_back();
    return part;
  }

}  // namespace utl
