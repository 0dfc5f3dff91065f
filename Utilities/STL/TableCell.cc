#include <utl/TableCell.h>

namespace utl {

  namespace {

    // Text made only of these characters is a number and aligns like one.
    bool
    IsNumber(const std::string& text) {
      return text.find_first_not_of(" +-0123456789eE.") == std::string::npos;
    }

  }  // namespace

  TableCell::TableCell(const TableCell& cell)
      : fEntry(cell.fEntry.str(), std::ios_base::out | std::ios_base::ate) {}

  TableCell&
  TableCell::operator=(const TableCell& cell) {
    if (this != &cell) fEntry.str(cell.fEntry.str());
    return *this;
  }

  std::string
  TableCell::GetEntry(const int left, const int right) const {
    const std::string text = fEntry.str();
    std::string entry(left > 0 ? left : 0, ' ');
    entry += text;
    if (right > 0) entry.append(right, ' ');
    return entry;
  }

  std::string
  TableCell::GetEntry(const Justification justification, const int totalSize, const int leftSize,
                      const char mid) const {
    const std::string text = fEntry.str();
    const int missing = totalSize - int(text.size());
    switch (justification) {
      case eFlushLeft:
        return GetEntry(0, missing);
      case eFlushRight:
        return GetEntry(missing, 0);
      case eCenter: {
        const int right = missing / 2;
        return GetEntry(missing - right, right);
      }
      case eCharAligned: {
        const auto p = text.find(mid);
        if (p != std::string::npos) {
          const int left = leftSize - int(p);
          return GetEntry(left, missing - (left > 0 ? left : 0));
        }
        if (!IsNumber(text)) return GetEntry(eCenter, totalSize, leftSize, mid);
        const auto e = text.find_first_of("eE");
        if (e == std::string::npos)
          return GetEntry(leftSize - int(text.size()), totalSize - leftSize);
        return GetEntry(eCharAligned, totalSize, leftSize, text[e]);
      }
    }
    return "TableCell::GetEntry ERROR";
  }

  std::pair<int, int>
  TableCell::GetSize(const char mid) const {
    const std::string text = fEntry.str();
    const int length = text.size();
    const auto p = text.find(mid);
    if (p != std::string::npos) return {length, int(p)};
    if (!IsNumber(text)) return {length, length / 2};
    const auto e = text.find_first_of("eE");
    if (e == std::string::npos) return {length, length};
    return GetSize(text[e]);
  }

}  // namespace utl
