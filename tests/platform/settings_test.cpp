/*
 * Writes small settings files to a scratch folder and loads them, checking which values result and
 * how a bad file is reported. A failure must say what is wrong and where, yet never repeat a value
 * from the file that may be a password.
 */
#include "platform/settings.h"

#include "failure_matcher.h"
#include "support/scratch_folder.h"

namespace tormalune {
namespace {

TEST(SettingsTest, AFileOverridesOnlyWhatItNames) {
  const ScratchFolder folder;
  const Settings settings =
      LoadSettings(folder.Write("s.json", R"({"free_edition": true, "game_version": 71, "advert_account_id": "a"})"));
  EXPECT_TRUE(settings.free_edition);
  EXPECT_EQ(settings.game_version, 71);
  EXPECT_EQ(settings.advert_account_id, "a");
  // Not named in the file, so it keeps its default.
  EXPECT_EQ(settings.game_type, "Production");
}

TEST(SettingsTest, ABrokenFileIsNamedWithoutQuotingItsSecrets) {
  // Each message is the part that must appear in the failure. The line number is where parsing
  // stopped: 2 for the string left open on the second line, 1 for an empty file. A number too
  // large for its setting counts as a wrong type rather than being cut to fit.
  const std::pair<const char*, const char*> kCases[] = {
      {"{\n\"sign_in_password\": \"hunter2", "s.json:2: not valid JSON"},
      {"", "s.json:1: not valid JSON"},
      {R"(["hunter2"])", "s.json: must hold a JSON object"},
      {R"({"pasword": "hunter2"})", "s.json: unknown setting \"pasword\""},
      {R"({"free_edition": "hunter2"})", "\"free_edition\" has the wrong type"},
      {R"({"game_version": 99999999999})", "\"game_version\" has the wrong type"},
      {R"({"game_version": -70})", "\"game_version\" must not be negative"},
      {R"({"game_type": "Produktion"})", "\"game_type\" must be one of Production, Beta, GoogleFree, Apple, AppleFree"},
      {R"({"game_type": ""})", "\"game_type\" must be one of"},
      {R"({"sign_in_password": "hunter1", "sign_in_password": "hunter2"})",
       "s.json: \"sign_in_password\" is given twice"},
  };
  const ScratchFolder folder;
  for (const auto& [content, message] : kCases) {
    const std::string file = folder.Write("s.json", content);
    EXPECT_THAT([&] { LoadSettings(file); }, FailsSaying(message));
    EXPECT_THAT([&] { LoadSettings(file); }, testing::Not(FailsSaying("hunter2")));
  }
  // A folder in place of a file is reported as well, not read as empty.
  EXPECT_THAT([&] { LoadSettings(folder.path()); }, FailsSaying("cannot be read"));
}

}  // namespace
}  // namespace tormalune
