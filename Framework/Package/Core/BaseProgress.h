#pragma once
// A package's persisted record: one engine JSON text in the preferences store under KEYWORD(),
// optionally travelling in the cloud-save snapshot. A record derives from Progress<itself> and
// lists its fields in Reflect (Engine/Core/Reflect.h):
//
//   class ShareProgress : public Core::Progress<ShareProgress> {
//    public:
//     std::string KEYWORD() const override { return "_ShareProgress_"; }
//     bool SyncWithCloudSave() const override { return true; }
//     template <class V> void Reflect(V& v) { v("shareCount", shareCount); }
//     int shareCount = 0;
//   };
#include <string>

#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/CloudSave/ICloudSaveDataProvider.h"

namespace Halvex::Framework::Core {

class BaseProgress : public CloudSave::ICloudSaveDataProvider {
 public:
  /// A registered record leaves the cloud-save provider list with its life.
  ~BaseProgress() override;

  std::string GetProviderID() const override { return KEYWORD(); }
  std::string GetCloudSaveData() const override { return Serialize(); }
  /// Overwrites the record from cloud text without storing it. Text that cannot be read is logged
  /// and leaves the record as it was: it comes from outside.
  void SetCloudSaveData(const std::string& cloudSaveData) override;

  /// The preferences key, also the record's id in the cloud-save snapshot.
  virtual std::string KEYWORD() const = 0;
  virtual bool SyncWithCloudSave() const = 0;

  /// Load, then register with cloud save when synced (without initialising cloud save).
  virtual void Init();

  /// False, and nothing changed, when nothing is stored under KEYWORD or the text is empty. A stored
  /// text that cannot be read is logged, copied to KEYWORD + ".corrupt-<UTC stamp>" (a key no later copy takes) and also gives false.
  bool Load();
  /// Writes the record under KEYWORD and flushes the store.
  void Save();
  /// Deletes the stored record and flushes the store; the record in memory keeps its values.
  void Clear();

  /// The record as engine JSON.
  std::string Serialize() const { return WriteEngineJson(); }
  /// Overwrites the fields that `json` names; throws the JSON library's error for unreadable text,
  /// before anything changes.
  void Deserialize(const std::string& json) { OverwriteFromEngineJson(json); }

 protected:
  BaseProgress() = default;
  BaseProgress(const BaseProgress&) = default;
  BaseProgress& operator=(const BaseProgress&) = default;

 private:
  bool registered_ = false;
  virtual std::string WriteEngineJson() const = 0;
  virtual void OverwriteFromEngineJson(const std::string& json) = 0;
};

/// Implements the serialisation of BaseProgress from TDerived::Reflect.
template <class TDerived>
class Progress : public BaseProgress {
 private:
  std::string WriteEngineJson() const final {
    return Engine::JsonUtility::ToJson(static_cast<const TDerived&>(*this));
  }
  void OverwriteFromEngineJson(const std::string& json) final {
    Engine::JsonUtility::FromJsonOverwrite(json, static_cast<TDerived&>(*this));
  }
};

}  // namespace Halvex::Framework::Core
