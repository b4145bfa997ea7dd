#pragma once
#include <string>
#include <typeinfo>

#include "Engine/Core/StackTrace.h"

namespace Halvex::Framework::Pattern {

/// The full name of T with its namespaces, dot-separated ("Halvex.Framework.Core.CoroutineHelper").
template <class T>
std::string FullTypeName() {
  std::string name = Engine::Demangle(typeid(T).name());
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(name[i]);
    }
  }
  return out;
}

}  // namespace Halvex::Framework::Pattern
