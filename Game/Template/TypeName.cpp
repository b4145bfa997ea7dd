/*
 * Makes compiler type names readable. The header's template chains the two steps: the mangled name
 * is demangled first, then the string overload returns what follows the last top-level "::".
 */
#include "Game/Template/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Halvex::Vadozu::Pyrel::Template {

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // A name the demangler rejects is returned as it came, still mangled, so callers get text either
  // way.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::string& qualified) {
  // The last "::" outside template arguments ends the qualification.
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < qualified.size(); ++i) {
    const char c = qualified[i];
    if (c == '<' || c == '(') {
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
      // For "A::Box<A::Item>" start becomes 3; the second "::" sits at depth 1 and is passed over.
      start = i + 2;
      ++i;
    }
  }
  return qualified.substr(start);
}

}  // namespace Halvex::Vadozu::Pyrel::Template
