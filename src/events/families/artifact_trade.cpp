/*
 * The events in which artifacts are sold, taken, swapped or given away. The manager calls Fill to
 * draw the offers and write out the terms, then hands tapped buttons to Choose, whose WayOut
 * decides what becomes of the screen. The two stalls leave the buying itself to ArtifactStall and
 * supply Deliver for what follows a purchase, while the other events answer their numbered choices
 * themselves. Those others check for a draw of None before any coins or artifacts move.
 */
#include "core/artifact_checks.h"
#include "events/artifact_draw.h"
#include "events/event_registry.h"
#include "events/merchant.h"
#include "platform/random.h"

namespace tormalune {
namespace {

// Prices in coins, with the pool that GetRandomArtiCode draws from. An artifact of the common
// stock costs 10 and a new layout 30, against 30 and 50 at the collector's.
struct ArtifactStock {
  int pool_no;
  int price;
  int renewal_price;
};

constexpr ArtifactStock kCommonStock{kCommonArtifactPool, 10, 30};
constexpr ArtifactStock kCollectorsStock{kCollectorsArtifactPool, 30, 50};

/// Sells artifacts, and lays out new ones for a fee. The collector sells only one.
class ArtifactMerchant : public ArtifactStall {
 public:
  using ArtifactStall::ArtifactStall;

  void Fill() override {
    LayOutGoods(OwnPicture(), "Event_Manager_29");
    const std::string fee = Bracketed(lang().Format("Event_Manager_62", stock_.renewal_price));
    screen().ShowRenewal(ChoiceCaption(getText("Event_Manager_61"), Common::TextColorTag(fee, "white")));
    OfferArtifacts(stock_.price, [this] { return events_.GetRandomArtiCode(stock_.pool_no); });
    if (!is_collector_) return Greet("Event_Manager_63");
    screen().TellStory(JoinLines({Intro(getText("Event_Manager_64")), getText("Event_Manager_65"),
                                  Common::TextColorTag(getText("Event_Manager_66"), "red")}));
  }

  // The renew button is caught first and the rest go to the stall. A paid fee returns Renew, on
  // which the manager opens the same event again and a new visit draws new goods. Without enough
  // coins nothing is redrawn.
  WayOut Choose(int button) override {
    if (button != kRenewButton) return ArtifactStall::Choose(button);
    return Pay(stock_.renewal_price) ? WayOut::Renew : RefuseForCoins();
  }

 private:
  std::string Objection() const override { return BagHasRoom() ? "" : getText("Event_Manager_129"); }

  // Takes no coins itself; the price was given to OfferArtifacts in Fill. The common merchant
  // stays open for more purchases, while the collector counts the sale and closes, which is what
  // limits him to one.
  WayOut Deliver(int slot_no) override {
    stage_.artifacts.GetArtifact(ArtifactIn(slot_no));
    AnnounceArtifact(ArtifactIn(slot_no), {}, "Orange");
    if (!is_collector_) return WayOut::Stay;
    keys::ArtifactMerchant_2_Count().Add(store(), 1);
    return WayOut::Close;
  }

  std::string Farewell() const override {
    return is_collector_ ? getText("Event_Manager_175") : UsualFarewell("Event_Manager_63");
  }

  // Must be declared before stock_, because members are initialised in the order of declaration
  // and stock_ is chosen by this flag.
  const bool is_collector_ = code_ == MapEventCode::ArtifactMerchant_2;
  const ArtifactStock& stock_ = is_collector_ ? kCollectorsStock : kCommonStock;
};

/// Makes room in the bag. It is the party that pays for that.
class ArtifactBuyer : public ArtifactStall {
 public:
  using ArtifactStall::ArtifactStall;

  void Fill() override {
    LayOutGoods(OwnPicture(), "Event_Manager_29");
    OfferArtifacts(kFee, [this] { return DrawHeldArtifact(store(), random(), events_.Temp_Artifact); });
    screen().TellStory(JoinLines({Intro(getText("Event_Manager_67")), getText("Event_Manager_68"),
                                  Common::TextColorTag(getText("Event_Manager_69"), "Red")}));
  }

 private:
  static constexpr int kFee = 10;

  // The reverse of the merchant's: the artifact leaves the bag, so this class raises no objection
  // about room. The visit stays open, so that more can be handed over.
  WayOut Deliver(int slot_no) override {
    const ArtifactCode code = ArtifactIn(slot_no);
    stage_.artifacts.RemoveArtifact(code, kIconFlashSeconds);
    system().OpenSystemImgMessage({.title = getText("Event_Manager_176"),
                                   .message = LossText(lang().Format("Event_Manager_177", NameOf(code))),
                                   .sprite = ArtifactIconPath(code)});
    return WayOut::Stay;
  }

  std::string Farewell() const override { return UsualFarewell("Event_Manager_67"); }
};

/// Pays for an artifact of his own choosing.
class RandomArtifactBuyer : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    LayOutChoices(OwnPicture());
    const std::string terms =
        LossText(getText("Event_Manager_12")) + " " + GainText(lang().Format("Event_Manager_13", kPayment));
    screen().SetChoices({ChoiceCaption(getText("Event_Manager_11"), terms), PlainChoice("Event_Manager_14")});
    screen().TellStory(JoinLines({Intro(getText("Event_Manager_15")), getText("Event_Manager_16")}));
  }

  WayOut Choose(int button) override {
    switch (button) {
      case 1: return Sell();
      case 2: return Leave("Event_Manager_140", getText("Event_Manager_141"));
      default: return WayOut::Close;
    }
  }

 private:
  static constexpr int kPayment = 10;

  // The artifact is drawn only now, so the player agrees to the trade without knowing which one
  // will go. The test for None comes before the coins, or a party with no artifacts would be paid
  // 10 for nothing.
  WayOut Sell() {
    const ArtifactCode code = Common::GetRandomArtifactCodeiHave(store(), random());
    if (code == ArtifactCode::None) return LeaveEmptyHanded();
    stage_.bars.DungeonCoinChange(kPayment);
    stage_.bars.ArtifactTwinkle(code);
    stage_.artifacts.RemoveArtifact(code, kIconFlashSeconds);
    const std::string loss = Common::TextColorTag(lang().Format("Event_Manager_139", NameOf(code)), "Red");
    return MessageAndClose(JoinLines({getText("Event_Manager_138"), loss}));
  }
};

/// Sells an artifact unseen, or may be talked into giving one away.
class WanderingMerchant : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    LayOutChoices(OwnPicture());
    const std::string terms = LossText(lang().Format("Event_Manager_5", kPrice)) + " " + GainText(getText("Add_120"));
    screen().SetChoices({ChoiceCaption(getText("Event_Manager_4"), terms), PlainChoice("Event_Manager_6"),
                         PlainChoice("Event_Manager_7")});
    screen().TellStory(JoinLines({Intro(getText("Event_Manager_9")), getText("Event_Manager_10")}));
  }

  WayOut Choose(int button) override {
    switch (button) {
      case 1: return Buy();
      case 2: return Beg();
      case 3: return Leave("Event_Manager_135", getText("Event_Manager_137"));
      default: return WayOut::Close;
    }
  }

 private:
  static constexpr int kPrice = 5;
  /// Begging works one time in so many.
  static constexpr int kBeggingOdds = 5;

  // Only checks here; HandOver takes the coins, since the draw may still find no artifact. A full
  // bag keeps the screen open for another choice.
  WayOut Buy() {
    if (!BagHasRoom()) return MessageAndStay(getText("Event_Manager_129"));
    if (Coins() < kPrice) return RefuseForCoins();
    return HandOver(kPrice, "Event_Manager_130");
  }

  WayOut Beg() {
    if (!BagHasRoom()) return MessageAndStay(getText("Event_Manager_131"));
    // The upper bound is excluded: Range(1, 6) gives 1 to 5, and a 1 wins. A refusal closes the
    // event, so there is one try per visit.
    if (random().Range(1, kBeggingOdds + 1) == 1) return HandOver(0, "Event_Manager_132");
    return MessageAndClose(Texts({"Event_Manager_133", "Event_Manager_134"}));
  }

  /// The price stays paid if the player turns the artifact down.
  WayOut HandOver(int price, std::string_view first_key) {
    const ArtifactCode code = events_.GetRandomArtiCode(kCommonArtifactPool);
    // Tested before Pay, so that nothing is charged when the draw finds no artifact.
    if (code == ArtifactCode::None) return LeaveEmptyHanded();
    // The result can be ignored: Buy has made sure of the coins, and Beg passes 0.
    Pay(price);
    stage_.boxes.OfferArtifact(code, first_key);
    return WayOut::Close;
  }
};

/// Offers a new artifact for one that the party holds.
class RandomChange : public MapEvent {
 public:
  using MapEvent::MapEvent;

  // Both artifacts are drawn here and kept, so that Choose swaps the very pair that the story
  // named. If either is missing, button 1 is hidden and the refusal remains button 2, which lets
  // Choose read the numbers the same way in both cases.
  void Fill() override {
    held_ = Common::GetRandomArtifactCodeiHave(store(), random());
    offered_ = events_.GetRandomArtiCode(kCommonArtifactPool);
    const std::string intro = Intro(getText("Event_Manager_113"));
    if (!CanSwap()) {
      LayOutChoices(OwnPicture());
      screen().SetChoices({"", PlainChoice("Event_Manager_111")});
      return screen().TellStory(JoinLines({intro, getText("Event_NothingToOffer")}));
    }
    LayOutChoices(OwnPicture(), EventDescType::TwoPictures);
    ShowTrade({held_, offered_});
    screen().SetChoices({ChoiceCaption(getText("Event_Manager_110"), GainText(getText("Event_Manager_112"))),
                         PlainChoice("Event_Manager_111")});
    screen().TellStory(JoinLines({intro, lang().Format("Event_Manager_114", NameOf(held_), NameOf(offered_))}));
  }

  WayOut Choose(int button) override {
    if (button == 2) return Leave("Event_Manager_202", getText("Event_Manager_113"));
    // CanSwap is asked again, so that ChangeArtifact is never given None.
    if (button == 1 && CanSwap()) {
      stage_.artifacts.ChangeArtifact(held_, offered_);
      AnnounceArtifact(offered_, getText("Event_Manager_206"));
    }
    return WayOut::Close;
  }

 private:
  bool CanSwap() const { return held_ != ArtifactCode::None && offered_ != ArtifactCode::None; }

  ArtifactCode held_ = ArtifactCode::None;
  ArtifactCode offered_ = ArtifactCode::None;
};

}  // namespace

// Serves two codes, ArtifactMerchant_1 and ArtifactMerchant_2; the object tells them apart by
// code_.
std::unique_ptr<MapEvent> MakeArtifactMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<ArtifactMerchant>(events);
}

std::unique_ptr<MapEvent> MakeArtifactBuyer(Event_Manager_Cntr& events) {
  return std::make_unique<ArtifactBuyer>(events);
}

std::unique_ptr<MapEvent> MakeRandomArtifactBuyer(Event_Manager_Cntr& events) {
  return std::make_unique<RandomArtifactBuyer>(events);
}

std::unique_ptr<MapEvent> MakeWanderingMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<WanderingMerchant>(events);
}

std::unique_ptr<MapEvent> MakeRandomChange(Event_Manager_Cntr& events) {
  return std::make_unique<RandomChange>(events);
}

}  // namespace tormalune
