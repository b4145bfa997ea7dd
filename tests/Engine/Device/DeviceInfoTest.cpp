/*
 * Checks the parsers that turn Linux system text into a processor name, a memory size and a
 * distribution name, then reads the real machine once. The parsers take text as an argument, so
 * tables of samples can cover other architectures and broken input on one computer. The last test
 * cannot know the values and checks only their form.
 */
#include "Engine/Device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::DeviceInfo;

// One row for the parsers that return text; an empty optional means that no name could be found.
struct TextCase {
  const char* name;
  std::string text;
  std::optional<std::string> expected;
};

TEST(DeviceInfo, NamesTheProcessorOnEveryArchitecture) {
  // The name is taken from whichever field the architecture uses. In the older ARM sample,
  // Processor in upper case holds the name while processor in lower case is just a core number, so
  // letter case matters. Hardware names the chip and is the fallback when no core name has a
  // value.
  const std::vector<TextCase> cases = {
      {"x86",
       "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 142\n"
       "model name\t: Intel(R) Core(TM) i7-8550U CPU @ 1.80GHz\ncpu MHz\t\t: 1992.000\n\n"
       "processor\t: 1\nmodel name\t: Intel(R) Core(TM) i7-8550U CPU @ 1.80GHz\n",
       "Intel(R) Core(TM) i7-8550U CPU @ 1.80GHz"},
      {"older ARM: the core before the chip",
       "Processor\t: ARMv7 Processor rev 10 (v7l)\nprocessor\t: 0\nBogoMIPS\t: 3.00\n\n"
       "Hardware\t: Qualcomm MSM 8974\nRevision\t: 0000\n",
       "ARMv7 Processor rev 10 (v7l)"},
      {"ARM board with the chip only", "processor\t: 0\nBogoMIPS\t: 108.00\n\nHardware\t: BCM2835\n", "BCM2835"},
      {"MIPS", "system type\t\t: MT7621\nprocessor\t\t: 0\ncpu model\t\t: MIPS 1004Kc V2.15\n", "MIPS 1004Kc V2.15"},
      {"PowerPC", "processor\t: 0\ncpu\t\t: POWER9 (raw), altivec supported\nclock\t\t: 2166.000000MHz\n",
       "POWER9 (raw), altivec supported"},
      {"an empty value is no name", "model name\t:\nHardware\t: BCM2711\n", "BCM2711"},
      {"nothing to go by", "processor\t: 0\nBogoMIPS\t: 50.00\n", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeviceInfo::ParseProcessorType(c.text), c.expected);
  }
}

TEST(DeviceInfo, ReadsTotalMemoryInMegabytes) {
  struct MemoryCase {
    const char* name;
    std::string text;
    std::optional<int> expected;
  };
  // Kilobytes are divided by 1024 and rounded down: 16315740 / 1024 is 15933.6 or less, which
  // gives 15933, and 2047 gives 1. A missing unit, text in place of digits or a result too large
  // for int gives no value instead of a wrong one.
  const std::vector<MemoryCase> cases = {
      {"usual", "MemTotal:       16315740 kB\nMemFree:         1234567 kB\n", 15933},
      {"not first", "MemFree:  1 kB\nMemTotal: 2097152 kB\n", 2048},
      {"rounds down", "MemTotal: 2047 kB\n", 1},
      {"unit missing", "MemTotal: 2097152\n", std::nullopt},
      {"not a number", "MemTotal: lots kB\n", std::nullopt},
      {"absent", "MemFree: 1 kB\n", std::nullopt},
      {"beyond int", "MemTotal: 99999999999999999 kB\n", std::nullopt},
  };
  for (const MemoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeviceInfo::ParseMemoryMegabytes(c.text), c.expected);
  }
}

TEST(DeviceInfo, NamesTheDistribution) {
  // The pretty name wins; without it, name and version are joined with a space. Single or double
  // quotes around a value are dropped and escaped quotes inside it become plain ones. An ID alone
  // is not used as a name.
  const std::vector<TextCase> cases = {
      {"pretty name", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION=\"12\"\n",
       "Debian GNU/Linux 12 (bookworm)"},
      {"name and version", "NAME=Fedora\nVERSION='39 (Workstation)'\n", "Fedora 39 (Workstation)"},
      {"escaped quote", "PRETTY_NAME=\"My \\\"Linux\\\"\"\n", "My \"Linux\""},
      {"nothing", "ID=debian\n", std::nullopt},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeviceInfo::ParseOsReleaseName(c.text), c.expected);
  }
}

TEST(DeviceInfo, DescribesThisMachine) {
  const DeviceInfo info = DeviceInfo::Read();
  // Holds only where the tests run on Linux.
  EXPECT_NE(info.operatingSystem.find("Linux"), std::string::npos) << info.operatingSystem;
  EXPECT_FALSE(info.deviceModel.empty());
  EXPECT_FALSE(info.processorType.empty());
  EXPECT_GT(info.systemMemorySize, 0);
  for (const std::string* text : {&info.operatingSystem, &info.deviceModel, &info.processorType}) {
    // The length 3 is needed because the set ends in a zero byte, at which a string built from the
    // bare literal would stop. Each text must fit on one line.
    EXPECT_EQ(text->find_first_of(std::string("\n\r\0", 3)), std::string::npos) << *text;
  }
}

}  // namespace
