#pragma once

namespace Halvex::Vadozu::Pyrel::Vorn {

/// A world object that may take a screen tap.
class ICameraRaycastable {
 public:
  virtual ~ICameraRaycastable() = default;
  /// True when the object has used the tap; false passes it on as a screen tap.
  virtual bool IsRaycasted() = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
