#pragma once

#include <array>
#include <functional>
#include <optional>

#include "events/map_event.h"

namespace tormalune {

/// An event on the goods panel. Each slot is sold once, for the price that it shows.
class Merchant : public MapEvent {
 public:
  using MapEvent::MapEvent;

  WayOut Choose(int button) override;
  WayOut Inspect(int button) override;

 protected:
  /// Hands over what has been paid for.
  virtual WayOut Deliver(int slot_no) = 0;
  virtual void Describe(int slot_no) = 0;
  virtual std::string Farewell() const = 0;
  /// Why the party cannot take any goods now, though it has the coins; empty if it can.
  virtual std::string Objection() const { return {}; }

  void LayOutGoods(std::string_view picture, std::string_view leave_key);
  void Offer(int slot_no, const EventGoods& goods);
  /// The story and the parting words of an ordinary stall.
  void Greet(std::string_view name_key);
  std::string UsualFarewell(std::string_view name_key) const;

 private:
  bool IsOnOffer(int slot_no) const;

  std::array<std::optional<int>, kGoodsSlotCount> prices_;
};

/// A merchant whose goods are artifacts.
class ArtifactStall : public Merchant {
 public:
  using Merchant::Merchant;

 protected:
  /// Fills one slot after the other, so that each draw knows those before it. An empty draw leaves its slot hidden.
  void OfferArtifacts(int price, const std::function<ArtifactCode()>& draw);
  ArtifactCode ArtifactIn(int slot_no) const;
  void Describe(int slot_no) override;
};

/// The index of a slot's goods in an array.
constexpr std::size_t GoodsIndex(int slot_no) { return static_cast<std::size_t>(slot_no - 1); }

}  // namespace tormalune
