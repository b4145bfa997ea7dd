#pragma once
// The cloud snapshot: the game's own save document and its preview, and one entry per
// cloud-synced framework record (provider id to that record's JSON text). Its JSON is one
// object with the keys "_extra", "CloudData" and "CloudPreview", in this order.
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/CloudSave/OrderedTextMap.h"

namespace Halvex::Framework::CloudSave {

class CloudSaveData {
 public:
  CloudSaveData() = default;
  CloudSaveData(const CloudSaveData&) = default;
  CloudSaveData& operator=(const CloudSaveData&) = default;
  virtual ~CloudSaveData() = default;

  /// The game's save document; none when no handler gave one.
  const std::optional<std::string>& CloudData() const { return _cloudData; }
  const std::optional<std::string>& CloudPreview() const { return _cloudPreview; }

  void SetData(std::optional<std::string> cloudData, std::optional<std::string> cloudPreview);
  /// False, and nothing stored, for an empty keyword or data, or a keyword already present.
  bool AppendData(const std::string& keyword, const std::string& data);
  /// The entry of `keyword`; none when there is none.
  std::optional<std::string> GetData(const std::string& keyword) const;
  /// The provider ids in entry order; none (not an empty list) when there are none.
  std::optional<std::vector<std::string>> GetKeywords() const;

  /// Compact framework JSON.
  virtual std::string Serialize() const;
  /// Fills this snapshot from JSON text (entries are added or replaced by id); text without a
  /// token changes nothing. Throws the JSON library's error, before anything changes, for text
  /// that is not a snapshot.
  virtual void Deserialize(const std::string& json);

  template <class V>
  void Reflect(V& v) {
    v("_extra", _extra);
    v("CloudData", _cloudData);
    v("CloudPreview", _cloudPreview);
  }

 private:
  OrderedTextMap _extra;  // provider entries in the order they were appended
  std::optional<std::string> _cloudData;
  std::optional<std::string> _cloudPreview;
};

}  // namespace Halvex::Framework::CloudSave
