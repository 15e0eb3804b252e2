/*
 * Checks how Translations loads, switches and falls back, using small language folders written for
 * each case, then compares the texts that ship with the game. The shipped texts pass through
 * ReadShippedTexts, which joins one language's area files into a single map, and en-US is the
 * measure for keys, areas and placeholders. Chinese and Japanese texts are also searched by
 * decoded character rather than by byte, so that a failure can print the very marks it found.
 */
#include "platform/translations.h"

#include <set>

#include "failure_matcher.h"
#include "platform/diagnostics.h"
#include "platform/json_file.h"
#include "platform/paths.h"
#include "platform/string_map.h"
#include "platform/utf8.h"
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
  // An unknown key and a code that climbs out of the folder both give an empty text, so the sum is
  // the one known text.
  EXPECT_EQ(texts.GetIn("ru", "No") + texts.GetIn("ru", "Maybe") + texts.GetIn("../ru", "No"), "Нет");
  EXPECT_EQ(texts.Language(), "en-US");

  texts.SetLanguage("ru");
  EXPECT_EQ(texts.Get("Yes") + texts.Get("No"), "ДаНет");
  // The reference was taken before the change of language and must still read the English text.
  EXPECT_EQ(english, "Yes");
  EXPECT_FALSE(texts.Has("Asked"));
  EXPECT_EQ(texts.Get("Missing"), "");
  // Only the failed Get is noted: neither Has nor the failed GetIn calls above leave an entry.
  EXPECT_THAT(diagnostics.missing_texts(), testing::ElementsAre("Missing"));

  // The value 1 is no string, so loading ja throws, and ru has to stay in force.
  EXPECT_THAT([&] { texts.SetLanguage("ja"); }, FailsSaying("broken.json"));
  EXPECT_EQ(texts.Language(), "ru");
  texts.SetLanguage("../ru");
  EXPECT_EQ(texts.Language(), "en-US");
}

TEST(TranslationsTest, ALocaleGivesTheNearestLanguage) {
  // Both separators count and an encoding suffix does not. The language part is matched whole, so
  // kok is not taken for ko, and a script outranks a region: HK alone gives zh-TW, but with Hans
  // before it zh-CN.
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
      // emplace leaves an entry that is already there, so for a duplicate first still names the
      // area read earlier. A value that is no string throws as it is converted.
      const auto [first, added] = texts.emplace(entry.key(), ShippedText{file.path().stem(), *entry});
      EXPECT_TRUE(added) << entry.key() << " is in both " << first->second.area << " and " << file.path();
    }
  }
  return texts;
}

// Gives each placeholder from its opening brace up to, but not including, the closing one: "{0} of
// {1}" gives "{0" and "{1". Being a set, it lets a translation reorder or repeat them.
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
      // A text may be empty just where the English one is.
      EXPECT_EQ(text.empty(), original.text.empty());
      EXPECT_EQ(Placeholders(text), Placeholders(original.text));
    }
  }
}

/// Common characters that only Simplified Chinese writes; Traditional Chinese writes each another way.
constexpr std::string_view kSimplifiedOnly =
    "万与专业东两个临为么乐书买乱争仅从们会传伤伦侠债偿储僵儿兑关"
    "养军决冻净凉减凭击则删别剂剑剧动励劲势勋区华单卖卫却厅历厉压"
    "厨县双发变叠号吓吗听启员唤喷团园围图圆圣场坏块坚坠垒墙声处备"
    "复够头夺奖奥学宝实审宽对寻导将尘尝尽层属岁岛币师带帮庄庆库应"
    "废开异弃张弯弹强归当录忆忧怀态总恋恶恼悦惊惧惨惫惯愤愿戏战户"
    "扑执扩扫扬扰抛抢护报担拥拦择挂挡挤挥损捡换掷携摆摇摊撑敌数斩"
    "断无旧时显晕暂机杀权条来极构枪柜标栏树样档桥梦检楼横欢欧毁毕"
    "气汇汉汤沟没泪泽洁浅测济浑浓涌润涨渐温湾湿溃滚满滩灭灯灵灾点"
    "炼烁烂烟烦烧烬热爱爷牵牺状犹独狮狱猎猪猫献玛环现电画畅疗瘫盏"
    "监盖盗盘矫矿码础硕确碍礼祷祸离秃种积称稳穷窃竖竞笔笼简类粮紧"
    "纠红约级纪纯纱纲纳纵纸线练组细织终经结给络绝统继绩续绯维综绿"
    "缓编缘缠缩网罗罚罢职联肃肤肿胁胆脉脏脑脚脱脸腾艺节苏荣药莲获"
    "营萨葱蓝虑虚虽蚀补袭装裤见观规视览觉计订认讨让训议讯记讲许论"
    "设访证评识诉词译试诗诚话询该详语误说请读课谁调谈谋谓谜谢谨贝"
    "负败账货质购贯贵贸费贼资赌赏赔赛赞赢赶车转轮软轴轻载较辆辉输"
    "辞边达迁过运还这进远违连迟迹选递遗邮邻鉴钉钢钥钩钱钻铁铃铜铠"
    "银铸链锁锈锋锤锥锭镐镜镶长门闪闭问间阅阔队阳阵阶陨险随隐难雇"
    "雾静韧韩页项领颗额风飞饥饮饰饱饿马验骑髅鱼鲜鸟鸡鸢鸣鹤黄齐齿"
    "龙";

TEST(ShippedTextsTest, TraditionalChineseWritesNoSimplifiedOnlyCharacter) {
  const std::u32string simplified = DecodeUtf8(kSimplifiedOnly);
  for (const auto& [key, shipped] : ReadShippedTexts("zh-TW")) {
    std::u32string found = DecodeUtf8(shipped.text);
    std::erase_if(found, [&](char32_t letter) { return simplified.find(letter) == simplified.npos; });
    EXPECT_EQ(EncodeUtf8(found), "") << key << ": " << shipped.text;
  }
}

/// The punctuation in a text outside its markup, each mark that Chinese or Japanese would write another way: an
/// ASCII comma, colon, semicolon, question or exclamation mark, a full stop that is no decimal point, and in Chinese an
/// ellipsis that is not one of a pair.
std::u32string ForeignPunctuation(std::string_view code, std::string_view text) {
  // Tags are taken out first, so that marks on either side of one count as neighbours: a 1 before
  // a tag and .5 after it read as 1.5, a decimal point.
  std::u32string letters;
  for (bool in_tag = false; const char32_t letter : DecodeUtf8(text)) {
    if (letter == U'<' || letter == U'>') {
      in_tag = letter == U'<';
    } else if (!in_tag) {
      letters += letter;
    }
  }
  const bool chinese = code.starts_with("zh");
  const auto digit = [&](std::size_t at) { return at < letters.size() && letters[at] >= U'0' && letters[at] <= U'9'; };
  std::u32string found;
  for (std::size_t at = 0; at < letters.size(); ++at) {
    const char32_t letter = letters[at];
    // The index is unsigned, so the test for 0 has to come before the step back. digit is false
    // past the end, so a point that closes the text is reported even after a number.
    const bool decimal_point = letter == U'.' && at > 0 && digit(at - 1) && digit(at + 1);
    const bool lone_ellipsis =
        letter == U'…' && (at == 0 || letters[at - 1] != U'…') && (at + 1 == letters.size() || letters[at + 1] != U'…');
    if ((std::u32string_view(U",:;?!.").find(letter) != std::u32string_view::npos && !decimal_point) ||
        (chinese && lone_ellipsis)) {
      found += letter;
    }
  }
  return found;
}

TEST(ShippedTextsTest, ChineseAndJapaneseWriteTheirOwnPunctuation) {
  // The shipped texts are expected to give nothing, which a function that finds nothing would also
  // pass; these samples show what it reports and what it spares.
  EXPECT_EQ(EncodeUtf8(ForeignPunctuation("zh-CN", "正在读取……<color=#FFC847>0.5</color>秒。")), "");
  EXPECT_EQ(EncodeUtf8(ForeignPunctuation("zh-TW", "正在讀取…完成. 好!")), "….!");
  EXPECT_EQ(EncodeUtf8(ForeignPunctuation("ja", "読み込んでいます…")), "");
  for (std::string_view code : {"ja", "zh-CN", "zh-TW"}) {
    for (const auto& [key, shipped] : ReadShippedTexts(code)) {
      EXPECT_EQ(EncodeUtf8(ForeignPunctuation(code, shipped.text)), "") << code << " " << key << ": " << shipped.text;
    }
  }
}

}  // namespace
}  // namespace tormalune
