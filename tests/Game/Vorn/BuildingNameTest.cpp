#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Vorn/BuildingName.h"

namespace {

using Halvex::Vadozu::Pyrel::Vorn::BuildingName;

TEST(BuildingNameTest, ANameKeepsNoTagsControlsOrOuterSpaceAndStaysShort) {
  struct Case {
    std::string typed;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"Melati", "Melati"},
      {"  Kos Melati  ", "Kos Melati"},
      {"<color=red>Merah</color>", "color=redMerah/color"},
      {"A\tB\nC\x7F" "D\xC2\x85" "E", "ABCDE"},
      {"   ", ""},
      {"\xC2\xA0\xE3\x80\x80", ""},  // no-break and ideographic spaces only
      {"", ""},
      {"Wisma \xFF\xFE" "Indah", "Wisma Indah"},  // bytes that are no character
      {std::string(5, '\0'), ""},
      {"Rumah Kos Bahagia Sejahtera", "Rumah Kos Bahagia Se"},
      {"Rumah Kos Bahagiaku Sejahtera", "Rumah Kos Bahagiaku"},  // no space left where it was cut
  };
  for (const Case& c : cases) EXPECT_EQ(BuildingName::Clean(c.typed), c.name) << c.typed;

  // The cap counts characters, not bytes: twenty-one accented letters are cut to twenty.
  std::string accents;
  for (int i = 0; i < 21; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(BuildingName::Clean(accents), accents.substr(0, 40));
}

TEST(BuildingNameTest, LabelsShowTheName) {
  EXPECT_EQ(BuildingName::PageLabel("Melati"), "Vorn Melati");
  EXPECT_EQ(BuildingName::WorldLabel("Melati 2"), "VORN MELATI 2");
}

}  // namespace
