#pragma once
#include <string>

namespace Halvex::Framework::Error {

/// The popup's and the support mail's texts in one language.
struct ErrorString {
  std::string popupTitle;
  std::string popupCaption;
  std::string buttonEmailText;
  std::string emailSubject;
  std::string emailBody;

  template <class V>
  void Reflect(V& v) {
    v("popupTitle", popupTitle);
    v("popupCaption", popupCaption);
    v("buttonEmailText", buttonEmailText);
    v("emailSubject", emailSubject);
    v("emailBody", emailBody);
  }

  friend bool operator==(const ErrorString&, const ErrorString&) = default;
};

}  // namespace Halvex::Framework::Error
