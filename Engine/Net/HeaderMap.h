#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Orders header names without regard to ASCII case; transparent, so lookups take a view.
struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
      return Lower(x) < Lower(y);
    });
  }

 private:
  // Not std::tolower: header names are ASCII whatever the process locale says.
  static unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }
};

inline bool HeaderNamesEqual(std::string_view a, std::string_view b) {
  CaseInsensitiveLess less;
  return !less(a, b) && !less(b, a);
}

/// Response headers by name; repeated headers are joined with ", ".
using HeaderMap = std::map<std::string, std::string, CaseInsensitiveLess>;

}  // namespace Engine
