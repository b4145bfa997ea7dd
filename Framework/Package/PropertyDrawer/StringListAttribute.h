#pragma once
// The choices for a string field: a given list, or the result of a static method looked up by
// type and name. C++ has no run-time method lookup, so such methods are registered by name.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/PropertyAttribute.h"

namespace Halvex::Framework::PropertyDrawer {

class StringListAttribute : public Engine::PropertyAttribute {
 public:
  using GetStringList = std::function<std::vector<std::string>()>;

  explicit StringListAttribute(std::vector<std::string> list) : list_(std::move(list)) {}
  /// Calls the method registered as `methodName` on `typeName`; without one, logs
  /// "NO SUCH METHOD <methodName> FOR <typeName>" and leaves the list none.
  StringListAttribute(const std::string& typeName, const std::string& methodName);

  /// Makes `method` callable as `methodName` of the type with the full name `typeName`.
  static void RegisterMethod(const std::string& typeName, const std::string& methodName, GetStringList method);

  const std::optional<std::vector<std::string>>& List() const { return list_; }
  void SetList(std::optional<std::vector<std::string>> list) { list_ = std::move(list); }

 private:
  static std::map<std::pair<std::string, std::string>, GetStringList>& Methods();

  std::optional<std::vector<std::string>> list_;
};

}  // namespace Halvex::Framework::PropertyDrawer
