/*
 * Runs three merchants, who sell box keys, upgrade stones and runes. Fill lays out the goods by
 * slot number, and Deliver and Describe get a slot number back and work out from it which goods
 * are meant. Deliver hands over the goods and contains no payment, while Describe only shows a
 * message. The stone and rune merchants share a base class that adds to a lasting stock, doubles
 * the gain when the right artifact is held, and lists what the player owns in each grade.
 */
#include "core/rules.h"
#include "events/event_registry.h"
#include "events/merchant.h"
#include "platform/random.h"
#include "shell/items/item_texts.h"
#include "shell/items/weapon_card.h"

namespace tormalune {
namespace {

// The artifact key has a fixed price, unlike the weapon keys, which cost their grade.
constexpr int kArtifactKeyPrice = 3;

/// Sells one key of each kind. A weapon key costs its grade.
class KeyMerchant : public Merchant {
 public:
  using Merchant::Merchant;

  void Fill() override {
    LayOutGoods(OwnPicture(), "Event_Manager_29");
    // Slots count from 1 in the order of kKeys, so slot 1 holds the first kind. Deliver and
    // Describe undo this with GoodsIndex, and reordering the goods here alone would make them hand
    // over or describe the wrong key.
    for (int slot_no = 1; const BoxKeyType key : kKeys) {
      const int price = key == BoxKeyType::ArtifactKey_1 ? kArtifactKeyPrice : BoxKeyGrade(key);
      Offer(slot_no++, {.sprite = BoxKeyIconPath(key), .price = price, .grade = BoxKeyGrade(key)});
    }
    Greet(kNameKey);
  }

 private:
  static constexpr auto kKeys = AllOf<BoxKeyType>();
  static constexpr std::string_view kNameKey = "Event_Manager_58";

  WayOut Deliver(int slot_no) override {
    const BoxKeyType key = kKeys[GoodsIndex(slot_no)];
    // The artifact key is added straight to its stored count and has a message of its own. The
    // other keys go through KeyChange on the stage bars, and their message names the grade.
    if (key == BoxKeyType::ArtifactKey_1) {
      BoxKeyCount(key).Add(store(), 1);
      return MessageAndStay(getText("Event_Manager_174"));
    }
    stage_.bars.KeyChange(key, 1);
    return MessageAndStay(lang().Format("Event_Manager_173", ColoredGradeName(lang(), BoxKeyGrade(key))));
  }

  void Describe(int slot_no) override {
    const BoxKeyType key = kKeys[GoodsIndex(slot_no)];
    if (key == BoxKeyType::ArtifactKey_1) {
      const std::string box = Common::TextColorTag(getText("Event_Manager_57"), Common::GetColorCode("Legend"));
      return system().OpenSystemMessage(lang().Format("Event_Manager_56", box));
    }
    system().OpenSystemMessage(lang().Format("Event_Manager_55", ColoredGradeName(lang(), BoxKeyGrade(key))));
  }

  std::string Farewell() const override { return UsualFarewell(kNameKey); }
};

/// A merchant of things that come in five grades, cost their grade, and go to a stock that outlasts the run.
class StockMerchant : public Merchant {
 public:
  using Merchant::Merchant;

 protected:
  /// Adds one to the stock, or two while `copier` is held. Answers the lines that tell of the copy, if there is one.
  std::string AddToStock(const IntKey& stock, ArtifactCode copier, std::string_view copied_key) {
    // The copier is only looked for and made to twinkle, not used up, so it works again on the
    // next purchase.
    const bool copied = Holds(copier);
    stock.Add(store(), copied ? 2 : 1);
    // The empty answer also tells the caller that there was no copy; RuneMerchant decides by it
    // whether its message twinkles.
    if (!copied) return {};
    stage_.bars.ArtifactTwinkle(copier);
    const std::string name = Common::TextColorTag(Bracketed(NameOf(copier)), Common::GetColorCode("Legend"));
    return JoinLines({lang().Format("Event_Manager_182", name), getText(copied_key)});
  }

  /// Shows what the goods are, and how many of each grade the player owns.
  void ShowStock(std::string_view goods_name, std::string_view use, const std::function<std::string(int)>& name_of,
                 const std::function<IntKey(int)>& stock_of) {
    // Both functions are called before this method returns and are not kept, so callers may pass
    // lambdas that refer to their own locals.
    std::string text = Format("[ {0} ]\n{1}\n\n[ {2} ]", goods_name, use, getText("Event_Manager_74"));
    for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
      text += Format("\n{0} : {1}", name_of(grade), stock_of(grade).Get(store()));
    }
    system().OpenSystemMessage(text, {.twinkle = false});
  }
};

/// Sells one upgrade stone of each grade; a slot's number is its grade.
class StoneMerchant : public StockMerchant {
 public:
  using StockMerchant::StockMerchant;

  void Fill() override {
    LayOutGoods(OwnPicture(), "Event_Manager_72");
    // Grade, price and slot number are one and the same here: slot 4 sells a stone of grade 4 for
    // 4 coins. That is why Deliver and Describe take the slot number as a grade without a lookup.
    for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
      Offer(grade, {.sprite = Format("Sprite/UI/Icon/Item/UpgradeRock_{0}", grade), .price = grade, .grade = grade});
    }
    Greet(kNameKey);
  }

 private:
  static constexpr std::string_view kNameKey = "Event_Manager_77";

  WayOut Deliver(int grade) override {
    const std::string copy = AddToStock(keys::UpgradeRockCount(grade), ArtifactCode::CopyRock, "Event_Manager_185");
    return MessageAndStay(JoinLines({lang().Format("Event_Manager_184", ColoredGradeName(lang(), grade)), copy}));
  }

  void Describe(int grade) override {
    // The parameter is the grade of the row being written, while `grade` outside is the one the
    // player asked about. ShowStock calls this once for each grade.
    const auto name_of = [this](int any) { return lang().Format("Menu_Manager_143", ColoredGradeName(lang(), any)); };
    ShowStock(name_of(grade), lang().Format("Event_Manager_76", ColoredGradeName(lang(), grade)), name_of,
              keys::UpgradeRockCount);
  }

  std::string Farewell() const override { return UsualFarewell(kNameKey); }
};

/// Sells six runes, each drawn on its own.
class RuneMerchant : public StockMerchant {
 public:
  using StockMerchant::StockMerchant;

  void Fill() override {
    LayOutGoods(OwnPicture(), "Event_Manager_72");
    // The loop variable has to be a reference: the draw is stored in Temp_Rune, and Deliver and
    // Describe read it from there. Nothing compares the draws with each other, so the same rune
    // may be on sale twice.
    for (int slot_no = 1; Rune & rune : Temp_Rune) {
      rune = GetRandomRuneByGrade();
      Offer(slot_no++, {.sprite = RuneSpritePath(rune.RuneNo),
                        .price = rune.Grade,
                        .tint = Common::GetWeaponGradeColorBorder(rune.Grade)});
    }
    Greet(kNameKey);
  }

 private:
  static constexpr std::string_view kNameKey = "Event_Manager_75";

  // Draws type and grade separately, so the type has no bearing on the grade.
  Rune GetRandomRuneByGrade() {
    Rune rune;
    // The + 1 lets the last type be drawn, since Range leaves out its upper bound.
    rune.RuneNo = random().Range(1, Data_Manager_Cntr::RunTypeCount + 1);
    rune.Grade = RollGrade(random());
    // Type 3 of grade 2 gives "Rune_3_Grade_2". TypeName builds its text key from the type alone,
    // here "Rune_3".
    rune.RuneCode = Format("Rune_{0}_Grade_{1}", rune.RuneNo, rune.Grade);
    return rune;
  }

  std::string TypeName(const Rune& rune) const { return getText(Format("Rune_{0}", rune.RuneNo)); }

  WayOut Deliver(int slot_no) override {
    const Rune& rune = Temp_Rune[GoodsIndex(slot_no)];
    const std::string copy =
        AddToStock(keys::RuneCount(rune.RuneNo, rune.Grade), ArtifactCode::CopyRune, "Event_Manager_183");
    const std::string bought = lang().Format("Event_Manager_181", ColoredGradeName(lang(), rune.Grade), TypeName(rune));
    // After a copy, AddToStock has already made the copier twinkle, so the message goes out with
    // its own twinkle off; without a copy it is on.
    system().OpenSystemMessage(JoinLines({bought, copy}), {.twinkle = copy.empty()});
    return WayOut::Stay;
  }

  void Describe(int slot_no) override {
    const Rune& rune = Temp_Rune[GoodsIndex(slot_no)];
    // The type stays that of the rune in the slot and only the grade varies, so the list shows the
    // player's stock of this one type in every grade.
    const auto name_of = [&](int grade) {
      return lang().Format("Event_RuneName", ColoredGradeName(lang(), grade), TypeName(rune), getText("Rune"));
    };
    ShowStock(name_of(rune.Grade), lang().Format("Event_Manager_73", TypeName(rune)), name_of,
              [&](int grade) { return keys::RuneCount(rune.RuneNo, grade); });
  }

  std::string Farewell() const override { return UsualFarewell(kNameKey); }

  // Filled by Fill, which has to run before Deliver or Describe. It has one entry for each slot,
  // so the rune described is also the one delivered.
  std::array<Rune, kGoodsSlotCount> Temp_Rune;
};

}  // namespace

std::unique_ptr<MapEvent> MakeKeyMerchant(Event_Manager_Cntr& events) { return std::make_unique<KeyMerchant>(events); }

std::unique_ptr<MapEvent> MakeStoneMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<StoneMerchant>(events);
}

std::unique_ptr<MapEvent> MakeRuneMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<RuneMerchant>(events);
}

}  // namespace tormalune
