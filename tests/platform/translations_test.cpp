#include "platform/translations.h"

#include <set>

#include "failure_matcher.h"
#include "platform/diagnostics.h"
#include "platform/json_file.h"
#include "platform/paths.h"
#include "platform/string_map.h"
#include "support/scratch_folder.h"

namespace tormalune {
namespace {

TEST(TranslationsTest, TextsComeFromEveryAreaOfTheChosenLanguage) {
  const ScratchFolder root;
  root.Write("lang/en-US/a.json", R"({"Yes": "Yes"})");
  root.Write("lang/ru/a.json", R"({"Yes": "Да"})");
  root.Write("lang/ru/b.json", R"({"No": "Нет"})");
  root.Write("lang/ja/broken.json", R"({"Yes": 1})");
  Diagnostics diagnostics;
  Translations texts(root.path(), diagnostics);
  const std::string& english = texts.Get("Yes");

  texts.SetLanguage("ru");
  EXPECT_EQ(texts.Get("Yes") + texts.Get("No"), "ДаНет");
  EXPECT_EQ(english, "Yes");
  EXPECT_FALSE(texts.Has("Asked"));
  EXPECT_EQ(texts.Get("Missing"), "");
  EXPECT_THAT(diagnostics.missing_texts(), testing::ElementsAre("Missing"));

  EXPECT_THAT([&] { texts.SetLanguage("ja"); }, FailsSaying("broken.json"));
  EXPECT_EQ(texts.Language(), "ru");
  texts.SetLanguage("../ru");
  EXPECT_EQ(texts.Language(), "en-US");
}

TEST(TranslationsTest, ALocaleGivesTheNearestLanguage) {
  const std::pair<const char*, const char*> kCases[] = {
      {"ko_KR.UTF-8", "ko"}, {"ja", "ja"},       {"zh_SG", "zh-CN"},  {"zh_HK", "zh-TW"},      {"zh-Hant", "zh-TW"},
      {"vi_VN", "vi"},       {"de_DE", "en-US"}, {"kok_IN", "en-US"}, {"zh-Hans-HK", "zh-CN"}, {"", "en-US"}};
  for (const auto& [locale, code] : kCases) EXPECT_EQ(LanguageOfLocale(locale), code) << locale;
}

struct ShippedText {
  std::string area;
  std::string text;
};

StringMap<ShippedText> ReadShippedTexts(std::string_view code) {
  StringMap<ShippedText> texts;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder() + "/assets/lang/" + std::string(code))) {
    const nlohmann::json area = ReadJsonObject(file.path());
    for (auto entry = area.begin(); entry != area.end(); ++entry) {
      const auto [first, added] = texts.emplace(entry.key(), ShippedText{file.path().stem(), *entry});
      EXPECT_TRUE(added) << entry.key() << " is in both " << first->second.area << " and " << file.path();
    }
  }
  return texts;
}

std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    found.insert(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

TEST(ShippedTextsTest, AllLanguagesHaveTheSameKeysAndPlaceholdersAndEachKeyOneArea) {
  const StringMap<ShippedText> english = ReadShippedTexts("en-US");
  ASSERT_FALSE(english.empty());
  for (std::string_view code : kLanguageCodes) {
    const StringMap<ShippedText> texts = ReadShippedTexts(code);
    for (const auto& [key, unused] : texts) EXPECT_TRUE(english.contains(key)) << key << " is only in " << code;
    for (const auto& [key, original] : english) {
      SCOPED_TRACE(key + " in " + std::string(code));
      const auto found = texts.find(key);
      if (found == texts.end()) {
        ADD_FAILURE() << "missing";
        continue;
      }
      const auto& [area, text] = found->second;
      EXPECT_EQ(area, original.area);
      EXPECT_EQ(text.empty(), original.text.empty());
      EXPECT_EQ(Placeholders(text), Placeholders(original.text));
    }
  }
}

}  // namespace
}  // namespace tormalune
