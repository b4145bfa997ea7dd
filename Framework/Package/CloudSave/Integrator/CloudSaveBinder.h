#pragma once
// One binder per account kind: whether that kind can be used now, and where its cloud copy
// lives ("Device/<device id>.json", "Facebook/<account id>.json", ...).
#include <memory>
#include <string>
#include <string_view>

#include "Framework/Package/CloudSave/CloudSaveBind.h"

namespace Halvex::Framework::CloudSave::Integrator {

class CloudSaveBinder {
 public:
  virtual ~CloudSaveBinder() = default;

  virtual void Init() {}
  /// The copy's path under the cloud-save folder: account folder + "/" + account id + ".json".
  virtual std::string GetFilePath();
  virtual CloudSaveBind BindMode() const = 0;
  /// The kind's account is there and its id can name a file.
  virtual bool IsBindAvailable() = 0;
  /// The account folder.
  virtual std::string GetBindTargetName() const = 0;
  virtual std::string GetBindAccountID() = 0;

  /// The binder of `bind`; null for a value outside the four kinds.
  static std::unique_ptr<CloudSaveBinder> GetBinder(CloudSaveBind bind);
  /// 1 to 128 letters, digits, '.', '_' or '-', and not "." or "..": an id that stays one file
  /// name inside its account folder.
  static bool IsSafeAccountId(std::string_view accountId);

 protected:
  /// IsSafeAccountId of the current id; a refused id is reported once.
  bool HasSafeAccountId();

 private:
  std::string refusedId_;
};

class DeviceBinder : public CloudSaveBinder {
 public:
  CloudSaveBind BindMode() const override { return CloudSaveBind::BindToDevice; }
  bool IsBindAvailable() override { return HasSafeAccountId(); }
  std::string GetBindTargetName() const override { return "Device"; }
  std::string GetBindAccountID() override;
};

class GooglePlayBinder : public CloudSaveBinder {
 public:
  CloudSaveBind BindMode() const override { return CloudSaveBind::BindToGooglePlay; }
  bool IsBindAvailable() override;
  std::string GetBindTargetName() const override { return "GooglePlay"; }
  std::string GetBindAccountID() override;
};

class FacebookBinder : public CloudSaveBinder {
 public:
  CloudSaveBind BindMode() const override { return CloudSaveBind::BindToFacebook; }
  bool IsBindAvailable() override;
  std::string GetBindTargetName() const override { return "Facebook"; }
  std::string GetBindAccountID() override;
};

class HalvexBinder : public CloudSaveBinder {
 public:
  CloudSaveBind BindMode() const override { return CloudSaveBind::BindToHalvex; }
  bool IsBindAvailable() override;
  std::string GetBindTargetName() const override { return "Halvex"; }
  std::string GetBindAccountID() override;
};

}  // namespace Halvex::Framework::CloudSave::Integrator
