#pragma once
// A text-to-text map that keeps its entries in insertion order, for the snapshot's provider
// entries (whose order is the registration order of the providers).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Halvex::Framework::CloudSave {

class OrderedTextMap {
 public:
  using key_type = std::string;
  using mapped_type = std::string;
  using value_type = std::pair<std::string, std::string>;
  using const_iterator = std::vector<value_type>::const_iterator;
  using iterator = std::vector<value_type>::iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

  const_iterator find(const std::string& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&key](const value_type& e) { return e.first == key; });
  }
  /// The entry of `key`, appended empty when missing.
  std::string& operator[](const std::string& key) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&key](const value_type& e) { return e.first == key; });
    if (found != entries_.end()) return found->second;
    return entries_.emplace_back(key, std::string()).second;
  }

 private:
  std::vector<value_type> entries_;
};

}  // namespace Halvex::Framework::CloudSave
