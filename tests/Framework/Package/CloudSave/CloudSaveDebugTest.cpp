// The cloud-save tab's "Last Saved" text: whole units since the save, singular for every count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Framework/Package/CloudSave/CloudSaveDebug.h"

namespace {

using Halvex::Framework::CloudSave::CloudSaveDebug;

TEST(CloudSaveDebugTest, LastSavedNamesTheLargestWholeUnitSinceTheSave) {
  constexpr std::int64_t kSaved = 1'700'000'000'000;
  struct Case {
    std::int64_t saved;
    std::int64_t elapsed;
    const char* text;
  };
  // Units are cut off, not rounded: 59,900 ms is still 59 seconds, and one millisecond short of an
  // hour is 59 minutes. A save time of zero or below means never saved. A negative elapsed time,
  // as after the clock is set back, reads as "just now" instead of a negative count.
  for (const Case c : {Case{0, 5'000, "Not Saved"}, Case{-1, 5'000, "Not Saved"}, Case{kSaved, 500, "just now"},
                       Case{kSaved, -4'000, "just now"}, Case{kSaved, 999, "just now"},
                       Case{kSaved, 1'000, "1 second ago"}, Case{kSaved, 59'900, "59 second ago"},
                       Case{kSaved, 60'000, "1 minute ago"}, Case{kSaved, 3'599'999, "59 minute ago"},
                       Case{kSaved, 7'200'000, "2 hour ago"}, Case{kSaved, 86'400'000, "1 day ago"},
                       Case{kSaved, 3 * 86'400'000 + 5, "3 day ago"}}) {
    EXPECT_EQ(CloudSaveDebug::GetLastSaved(c.saved, c.saved + c.elapsed), c.text) << c.elapsed;
  }
}

}  // namespace
