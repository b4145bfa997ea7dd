/*
 * Checks that ShortTypeName drops the scopes in front of a type's name but leaves its template
 * arguments whole, first on written strings and then on real types.
 */
#include "Game/Template/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TypeNameSample {
struct UIMain {};
template <class T>
struct Box {};
}  // namespace TypeNameSample

namespace {

struct LocalProbe {};

using Halvex::Vadozu::Pyrel::Template::ShortTypeName;

TEST(ShortTypeName, DropsNamespacesButNotTemplateArguments) {
  struct Case {
    std::string qualified;
    std::string expected;
  };
  // Cutting at the last "::" would turn "A::Box<A::Item>" into "Item>", so separators inside the
  // angle brackets must not count.
  const std::vector<Case> cases = {
      {"UIMain", "UIMain"},
      {"Halvex::Vadozu::Pyrel::UI::UIMain", "UIMain"},
      {"A::Outer::Inner", "Inner"},
      {"A::Box<A::Item>", "Box<A::Item>"},
      {"A::Pair<A::B::X, std::map<int, A::Y> >", "Pair<A::B::X, std::map<int, A::Y> >"},
      {"(anonymous namespace)::LocalProbe", "LocalProbe"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortTypeName(c.qualified), c.expected) << c.qualified;
}

TEST(ShortTypeName, OfRealTypesIsTheirDeclaredName) {
  EXPECT_EQ(ShortTypeName<TypeNameSample::UIMain>(), "UIMain");
  EXPECT_EQ(ShortTypeName<LocalProbe>(), "LocalProbe");
  // The argument keeps its full spelling, anonymous namespace included; only the scope of Box
  // goes.
  EXPECT_EQ(ShortTypeName<TypeNameSample::Box<LocalProbe>>(), "Box<(anonymous namespace)::LocalProbe>");
}

}  // namespace
