// The device package's log lines, as a Development build writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "tests/Engine/Device/DeviceFixture.h"

namespace {

using Halvex::Framework::Core::QVR;

class DeviceManagerDevelopmentTest : public Testing::DeviceFixture {
 protected:
  std::vector<std::string> DeviceLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_.entries()) {
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test; an entry that quotes the prefix further in is left out.
      if (entry.message.rfind("QVR Device => ", 0) == 0) lines.push_back(entry.message);
    }
    return lines;
  }
};

TEST_F(DeviceManagerDevelopmentTest, ClipboardAndToastAreLoggedAfterTheyReachTheDevice) {
  QVR::Device().CopyToClipboard("before init");
  QVR::Device().ShowToast("before init");
  EXPECT_TRUE(DeviceLines().empty()) << "nothing is done, so nothing is logged, before Init";

  QVR::Device().Init();
  QVR::Device().CopyToClipboard("8f14e45f");
  QVR::Device().ShowToast("Copied to Clipboard");
  // The whole list is compared, so an extra line fails as surely as a lost one or a swapped order.
  EXPECT_EQ(DeviceLines(), (std::vector<std::string>{"QVR Device => Copy to Clipboard : 8f14e45f",
                                                     "QVR Device => Showing Toast : Copied to Clipboard"}));
  // The bridge's record shows that both texts reached the device. Had the two calls made before
  // Init got through as well, these counts would be 2.
  ASSERT_EQ(Engine::DeviceBridge::Calls().toasts.size(), 1u);
  EXPECT_EQ(Engine::DeviceBridge::Calls().clipboardWrites.size(), 1u);
}

}  // namespace
