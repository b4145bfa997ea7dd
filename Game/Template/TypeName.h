#pragma once
// Readable type names for objects named after their component type.
#include <string>
#include <typeinfo>

namespace Halvex::Vadozu::Pyrel::Template {

/// The demangled name of a type as the compiler spells it, namespaces included.
std::string DemangledTypeName(const std::type_info& type);

/// A qualified type name without its namespaces and enclosing classes: "A::B::UIMain" gives
/// "UIMain", and "A::Box<A::Item>" gives "Box<A::Item>".
std::string ShortTypeName(const std::string& qualified);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(DemangledTypeName(typeid(T)));
}

}  // namespace Halvex::Vadozu::Pyrel::Template
