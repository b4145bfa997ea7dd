#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Halvex::Framework::RemoteData {

/// The received remote configuration: text values by key.
class RemoteDataItem {
 public:
  RemoteDataItem() = default;
  explicit RemoteDataItem(std::map<std::string, std::string> data) : _data(std::move(data)) {}

  bool IsEmpty() const { return _data.empty(); }
  bool HasKey(const std::string& key) const { return _data.count(key) != 0; }
  /// The keys in order.
  std::vector<std::string> GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_data.size());
    for (const auto& entry : _data) keys.push_back(entry.first);
    return keys;
  }
  /// The value, or empty text when the key is absent.
  std::string GetValue(const std::string& key) const {
    const auto found = _data.find(key);
    return found != _data.end() ? found->second : std::string();
  }

 private:
  std::map<std::string, std::string> _data;
};

}  // namespace Halvex::Framework::RemoteData
