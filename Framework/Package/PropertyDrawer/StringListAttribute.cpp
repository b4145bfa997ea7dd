/*
 * Resolves a list of choices through a process-wide map keyed by type and method name.
 * Registration must come before construction, which calls the method once and keeps the result.
 */
#include "Framework/Package/PropertyDrawer/StringListAttribute.h"

#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::PropertyDrawer {

std::map<std::pair<std::string, std::string>, StringListAttribute::GetStringList>& StringListAttribute::Methods() {
  // Created on first use, so registration during static initialisation works across files.
  static std::map<std::pair<std::string, std::string>, GetStringList> methods;
  return methods;
}

void StringListAttribute::RegisterMethod(const std::string& typeName, const std::string& methodName,
                                         GetStringList method) {
  // A second registration under the same pair replaces the first.
  Methods()[{typeName, methodName}] = std::move(method);
}

StringListAttribute::StringListAttribute(const std::string& typeName, const std::string& methodName) {
  const auto it = Methods().find({typeName, methodName});
  // An empty std::function counts as missing too.
  if (it == Methods().end() || !it->second) {
    Core::QVR::LogError("NO SUCH METHOD " + methodName + " FOR " + typeName);
    return;
  }
  list_ = it->second();
}

}  // namespace Halvex::Framework::PropertyDrawer
