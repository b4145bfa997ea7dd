#pragma once
#include <string>

namespace Halvex::Framework::CloudSave {

/// A framework record that travels inside the cloud-save snapshot under its own id.
class ICloudSaveDataProvider {
 public:
  virtual ~ICloudSaveDataProvider() = default;

  /// The record's key in the snapshot.
  virtual std::string GetProviderID() const = 0;
  /// The record's text for the snapshot.
  virtual std::string GetCloudSaveData() const = 0;
  /// Overwrites the record in memory from a snapshot's text; the record is stored at its next save.
  virtual void SetCloudSaveData(const std::string& cloudSaveData) = 0;
};

}  // namespace Halvex::Framework::CloudSave
