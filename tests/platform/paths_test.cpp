#include "platform/paths.h"

#include <gtest/gtest.h>

namespace tormalune {
namespace {

// An empty or relative XDG_DATA_HOME is to be ignored, as the XDG rules say, and never puts the game at the root.
TEST(PathsTest, TheProfileFolderFollowsTheXdgRules) {
  const std::optional<std::string> kHomeShare = "/home/ana/.local/share/tormalune";
  const std::tuple<const char*, const char*, std::optional<std::string>> kCases[] = {
      {"/data/ana", "/home/ana", "/data/ana/tormalune"},
      {nullptr, "/home/ana", kHomeShare},
      {"", "/home/ana", kHomeShare},
      {"data", "/home/ana", kHomeShare},
      {"", "", std::nullopt},
      {nullptr, "home/ana", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& [xdg_data_home, home, folder] : kCases) {
    EXPECT_EQ(ProfileFolderIn(xdg_data_home, home), folder)
        << (xdg_data_home ? xdg_data_home : "(unset)") << ", " << (home ? home : "(unset)");
  }
}

}  // namespace
}  // namespace tormalune
