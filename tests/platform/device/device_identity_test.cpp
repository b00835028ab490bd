// The device's unique identifier, kept in the data folder across runs, and its region.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

using platform::Device;

TEST(DeviceIdentity, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
  velorim::test::TempFolder folder;
  std::string first;
  {
    velorim::test::Harness h;
    engine::PlayerPrefs::SetDataFolder(folder.path());
    first = Device::UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(Device::UniqueIdentifier(), first);
  }
  {
    velorim::test::Harness h;  // a later run on the same folder
    engine::PlayerPrefs::SetDataFolder(folder.path());
    EXPECT_EQ(Device::UniqueIdentifier(), first);
  }
  {
    velorim::test::Harness h;  // the option wins and is not kept
    engine::PlayerPrefs::SetDataFolder(folder.path());
    Device::settings().uniqueId = "given";
    EXPECT_EQ(Device::UniqueIdentifier(), "given");
  }
  std::ofstream(folder.path() + "/device-id") << "not an identifier\n";
  {
    velorim::test::Harness h;  // a damaged file gives a new identifier
    engine::PlayerPrefs::SetDataFolder(folder.path());
    const std::string again = Device::UniqueIdentifier();
    EXPECT_EQ(again.size(), 32u);
    EXPECT_NE(again, first);
  }
  velorim::test::TempFolder other;
  {
    velorim::test::Harness h;  // another installation, another identifier
    engine::PlayerPrefs::SetDataFolder(other.path());
    EXPECT_NE(Device::UniqueIdentifier(), first);
  }
}

TEST(DeviceIdentity, TheRegionIsTheOptionsElseTheLocales) {
  struct Case {
    const char* locale;
    const char* region;
  };
  for (const Case& c : {Case{"pt_BR.UTF-8", "BR"}, Case{"en_US", "US"}, Case{"sr_RS@latin", "RS"}, Case{"C", ""},
                        Case{"POSIX", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(Device::RegionOfLocale(c.locale), c.region);
  }
  velorim::test::Harness h;
  Device::settings().region = "";
  EXPECT_EQ(Device::Region(), "");
  Device::settings().region = "JP";
  EXPECT_EQ(Device::Region(), "JP");
}

}  // namespace
