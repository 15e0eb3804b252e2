#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/vocabulary.h"

namespace tormalune {

class Lang_Manager_Cntr;
class Store;

inline constexpr int kRankSlotCount = 50;

/// One slot of a ranking. Its texts come from other players, so they may hold anything.
struct RankSlot {
  struct Member {
    std::string SkinType;
    int Grade = 0;
  };

  /// The slot's own key in its ranking, "Data1" to "Data50".
  std::string CODE;
  int FLOOR = 0;
  /// The player's SERVER_ID; empty in a slot that nobody has taken.
  std::string ID;
  std::string Name;
  std::array<Member, kPartySize> units;

  std::string ToJson() const;
};

/// What a board calls a player: the name they gave or, when there is none, "Player N" in the current language. A
/// ranking post without a team name carries the player's id in its place.
std::string PlayerName(const Lang_Manager_Cntr& lang, std::string_view id, std::string_view given_name);

/// Deepest first.
using Ranking = std::vector<RankSlot>;

/// The node of the ranking for a device's locale, such as "ko_KR".
std::string RankNodeOfLocale(std::string_view locale);

/// Nothing unless all the slots are there and can be read.
std::optional<Ranking> ParseRanking(std::string_view json);

/// The player's record, for their own slot or else the lowest; nothing when it would not improve that slot, or the
/// player has no id or no full party.
std::optional<RankSlot> MakeRankPost(const Store& store, const Ranking& ranking);

}  // namespace tormalune
