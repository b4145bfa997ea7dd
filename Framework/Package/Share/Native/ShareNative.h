/*
 * Splits a share into two steps: the public calls first store the subject and chooser strings in
 * the object, then call a protected hook that reads them from there. A platform class has to
 * supply the two hooks.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Halvex::Framework::Share::Native {

/// The platform's share sheet. Each share reports whether the sheet was opened.
class ShareNative {
 public:
  virtual ~ShareNative() = default;

  virtual bool ShareText(const std::string& shareText, const std::string& subjectDesc, const std::string& chooserDesc) {
    SetDescription(subjectDesc, chooserDesc);
    return ShareTextNative(shareText);
  }
  virtual bool ShareImage(const std::vector<std::uint8_t>& imageData, const std::string& shareText,
                          const std::string& subjectDesc, const std::string& chooserDesc) {
    SetDescription(subjectDesc, chooserDesc);
    return ShareImageNative(imageData, shareText);
  }
  // Both strings are overwritten, so an empty one clears what the previous share left behind.
  virtual void SetDescription(const std::string& subject, const std::string& chooser) {
    shareSubject = subject;
    shareChooser = chooser;
  }

 protected:
  virtual bool ShareTextNative(const std::string& shareText) = 0;
  virtual bool ShareImageNative(const std::vector<std::uint8_t>& imageData, const std::string& shareText) = 0;

  std::string shareSubject;
  std::string shareChooser;
};

}  // namespace Halvex::Framework::Share::Native
