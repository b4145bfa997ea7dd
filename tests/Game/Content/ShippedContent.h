#pragma once
// Reading the shipped resources straight from Assets/Resources for the content tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ShippedContent {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

inline fs::path ResourceRoot() {
  const char* source = std::getenv("PYREL_SOURCE_DIR");
  return fs::path(source != nullptr ? source : PYREL_SOURCE_DIR) / "Assets" / "Resources";
}

inline Json LoadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

inline Json Table(const std::string& name) { return LoadFile(ResourceRoot() / "Database" / (name + ".json")); }

// The integer names of the JSON assets in a resource folder, ascending; a name that is not an
// integer fails the test, because the game keys these assets by the integer value.
inline std::vector<int> AssetNumbers(const std::string& folder) {
  std::vector<int> numbers;
  for (const auto& entry : fs::directory_iterator(ResourceRoot() / folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    const bool integral =
        !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
    EXPECT_TRUE(integral) << folder << "/" << stem;
    if (integral) numbers.push_back(std::stoi(stem));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

inline std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

// Every rank that some table unlocks something at.
inline int HighestUnlockRank() {
  int highest = 0;
  const std::vector<std::pair<std::string, std::string>> sources = {
      {"Building", "unlockAtRank"},   {"Room", "unlockedAtRank"},      {"Tenant", "unlockedAtRank"},
      {"Facility", "unlockedAtRank"}, {"Wallpaper", "unlockedAtRank"}, {"Staff", "unlockedAtRank"}};
  for (const auto& [table, field] : sources) {
    for (const auto& row : Table(table)) highest = std::max(highest, row[field].get<int>());
  }
  return highest;
}

}  // namespace ShippedContent
