#pragma once
// The rows the figure art is drawn from (tenants, staff levels, facilities), read once per
// process as the game reads them: a data-folder table that cannot be read or breaks its rules
// gives way, quietly, to the shipped one, whose own errors the game's load reports.
#include <string>
#include <string_view>
#include <vector>

#include "Game/Database/FacilityDB.h"
#include "Game/Database/TenantDB.h"

namespace Halvex::Vadozu::Pyrel::Art {

class FigureCatalog {
 public:
  static const FigureCatalog& Instance();

  const std::vector<Database::TenantDB>& tenants() const { return tenants_; }
  const std::vector<int>& staffLevels() const { return staffLevels_; }
  const std::vector<Database::FacilityDB>& facilities() const { return facilities_; }

  /// The row and its place in the table, or null and -1.
  const Database::TenantDB* FindTenant(std::string_view id, int* index = nullptr) const;
  const Database::FacilityDB* FindFacility(std::string_view id) const;
  /// 0 bronze, 1 silver, 2 gold; 0 for a name that does not parse.
  static int RarityIndex(const std::string& rarityType);

 private:
  FigureCatalog();

  std::vector<Database::TenantDB> tenants_;
  std::vector<int> staffLevels_;
  std::vector<Database::FacilityDB> facilities_;
};

}  // namespace Halvex::Vadozu::Pyrel::Art
