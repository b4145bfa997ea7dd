// The debug tabs of the online-service packages in a Development build: each package's Init lays
// out its rows, which read the live package.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Account/AccountDebug.h"
#include "Framework/Package/Account/AccountManager.h"
#include "Framework/Package/CloudSave/CloudSaveDebug.h"
#include "Framework/Package/CloudSave/CloudSaveManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "tests/Framework/Package/Debug/DebugRows.h"
#include "Framework/Package/RemoteData/RemoteDataDebug.h"
#include "Framework/Package/RemoteData/RemoteDataManager.h"
#include "Framework/Package/Share/ShareDebug.h"
#include "Framework/Package/Share/ShareManager.h"
#include "Framework/Package/Storage/StorageDebug.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace Halvex::Framework;
using Core::QVR;

class OnlinePagesDevelopmentTest : public Testing::EngineFixture {};

TEST_F(OnlinePagesDevelopmentTest, EachPackageInitLaysOutItsTabOnce) {
  QVR::Storage().Init();
  QVR::CloudSave().Init(nullptr);
  QVR::RemoteData().Init(nullptr);
  QVR::Account().Init();
  QVR::Share().Init();
  QVR::Share().Init();
  struct Case {
    std::string tab;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {Storage::StorageDebug::TAB, {"Storage State", "Current Byte", "Total Byte", "Test Upload", "Test Download"}},
      {CloudSave::CloudSaveDebug::TAB,
       {"State", "Auto Load", "Auto Save", "Last Saved", "Bind Target", "Allow Overwrite", "Data Bound"}},
      {RemoteData::RemoteDataDebug::DATA_TAB, {"RemoteData State"}},
      {RemoteData::RemoteDataDebug::STATUS_TAB, {"Should Update Game", "New Version Available", "Is Maintenance"}},
      {Account::AccountDebug::STATE_TAB,
       {"Vendor Name", "Is Logged In", "Has Logged In", "Account ID", "Login", "Logout"}},
      {Share::ShareDebug::TAB, {"Share Count"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Testing::DebugCaptions(c.tab), c.rows) << c.tab;
  EXPECT_EQ(Testing::DebugInspect(Share::ShareDebug::TAB, "Share Count"), "0");
  EXPECT_EQ(Testing::DebugInspect(Account::AccountDebug::STATE_TAB, "Is Logged In"), "False");
  EXPECT_EQ(Testing::DebugInspect(CloudSave::CloudSaveDebug::TAB, "Last Saved"), "Not Saved");
}

}  // namespace
