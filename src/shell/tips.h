#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tormalune {

class Lang_Manager_Cntr;
class Store;

enum class TipTopic { Home, Dungeon, Battle };

/// One tutorial page. The lobby's tip browser lists the same pages.
struct TipPage {
  std::string_view picture;
  std::string_view heading_key;
  std::string_view message_key;
  std::string_view second_message_key;

  std::string Message(const Lang_Manager_Cntr& lang) const;
};

std::span<const TipPage> TipPages(TipTopic topic);

/// The page that the topic's stored counter makes due, or null; it advances the counter.
const TipPage* TakeDueTip(Store& store, TipTopic topic);

}  // namespace tormalune
