/*
 * Runs the buying and inspecting of goods for stalls, and leaves delivery, description and
 * farewell to the derived classes. A slot is on offer exactly while it has a price: Offer sets it
 * and a purchase clears it. Artifact stalls also keep their codes in the event manager, under the
 * same index.
 */
#include "events/merchant.h"

#include "content/artifacts.h"

namespace tormalune {

WayOut Merchant::Choose(int button) {
  if (button == kLeaveButton) return MessageAndClose(Farewell());
  if (!IsOnOffer(button)) return WayOut::Close;

  std::optional<int>& price = prices_[GoodsIndex(button)];
  // Both refusals come before the payment, so they leave coins and goods as they were.
  if (Coins() < *price) return RefuseForCoins();
  if (const std::string objection = Objection(); !objection.empty()) return MessageAndStay(objection);
  Pay(*price);
  // Cleared before delivery, so a second tap on the slot finds nothing to buy.
  price.reset();
  screen().HideGoods(button);
  const WayOut way_out = Deliver(button);
  stage_.bars.UpdateStageStatus();
  return way_out;
}

WayOut Merchant::Inspect(int button) {
  if (IsOnOffer(button)) Describe(button);
  return WayOut::Stay;
}

void Merchant::LayOutGoods(std::string_view picture, std::string_view leave_key) {
  screen().EventSelectTypeSetting(EventSelectType::Goods, EventDescType::Story, getText(leave_key));
  screen().SetPortrait(picture);
}

void Merchant::Offer(int slot_no, const EventGoods& goods) {
  prices_.at(GoodsIndex(slot_no)) = goods.price;
  screen().ShowGoods(slot_no, goods);
}

void Merchant::Greet(std::string_view name_key) {
  screen().TellStory(JoinLines({Intro(getText(name_key)), Texts({"Event_Manager_59", "Event_Manager_60"})}));
}

std::string Merchant::UsualFarewell(std::string_view name_key) const {
  return lang().Format("Event_Manager_172", getText(name_key));
}

bool Merchant::IsOnOffer(int slot_no) const {
  // The range is tested first, as it guards the index. A price of 0 still counts as an offer,
  // because only the presence of a value matters.
  return slot_no >= 1 && slot_no <= kGoodsSlotCount && prices_[GoodsIndex(slot_no)].has_value();
}

void ArtifactStall::OfferArtifacts(int price, const std::function<ArtifactCode()>& draw) {
  for (int slot_no = 1; slot_no <= kGoodsSlotCount; ++slot_no) {
    const ArtifactCode code = draw();
    events_.Temp_Artifact[GoodsIndex(slot_no)] = code;
    // A draw that finds nothing leaves its slot without a price, so it can be neither bought nor
    // inspected.
    if (code != ArtifactCode::None) Offer(slot_no, {.sprite = ArtifactIconPath(code), .price = price});
  }
}

ArtifactCode ArtifactStall::ArtifactIn(int slot_no) const { return events_.Temp_Artifact.at(GoodsIndex(slot_no)); }

void ArtifactStall::Describe(int slot_no) {
  const ArtifactCode code = ArtifactIn(slot_no);
  system().OpenSystemMessage(JoinLines({Common::TextColorTag(Bracketed(NameOf(code)), "Orange"), DescriptionOf(code)}));
}

}  // namespace tormalune
