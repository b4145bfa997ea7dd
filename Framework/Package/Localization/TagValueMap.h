#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Halvex::Framework::Localization {

/// Tag text to replacement text, kept in insertion order: replacements apply in that order.
class TagValueMap {
 public:
  using value_type = std::pair<std::string, std::string>;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool contains(const std::string& key) const { return Find(key) != entries_.end(); }
  /// The replacement of `key`, or null.
  const std::string* get(const std::string& key) const {
    const auto found = Find(key);
    return found != entries_.end() ? &found->second : nullptr;
  }
  /// The entry of `key`, appended empty when missing.
  std::string& operator[](const std::string& key) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    if (found != entries_.end()) return found->second;
    return entries_.emplace_back(key, std::string()).second;
  }
  template <class Predicate>
  void erase_if(Predicate keyMatches) {
    std::erase_if(entries_, [&](const value_type& e) { return keyMatches(e.first); });
  }
  void clear() { entries_.clear(); }

 private:
  std::vector<value_type>::const_iterator Find(const std::string& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }

  std::vector<value_type> entries_;
};

}  // namespace Halvex::Framework::Localization
