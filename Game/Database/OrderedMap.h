#pragma once
// A keyed table that enumerates its entries in insertion order, as the game's lookups by id
// must keep the order the loader gave them.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Database {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  /// Adds `value` under `key`; false, changing nothing, when the key is already present.
  bool Add(const K& key, V value) {
    if (!index_.emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  /// The value under `key`, or null.
  const V* Find(const K& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  bool Contains(const K& key) const { return index_.contains(key); }
  /// The value under `key`; throws std::out_of_range when there is none.
  const V& At(const K& key) const {
    const V* value = Find(key);
    if (value == nullptr) throw std::out_of_range("no entry under the key");
    return *value;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
