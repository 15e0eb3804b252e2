#pragma once

#include <string>

namespace tormalune {

/// Who gets the next tap while the touch lock is up. None and NextFloor swallow it.
enum class TouchStatus { None, Chat, SystemMessage, SystemImgMessage, SystemTitleMessage, MapDollSay, NextFloor };

enum class FadeKind { Black, White };
enum class AfterCloseCall { GoBattle, GoMap, GoLobby };

/// By default a message blinks and stays until it is tapped.
struct MessageOptions {
  bool twinkle = true;
  float auto_close_after = 0;  ///< Seconds; 0 for never.
  bool touch_lock = true;
};

/// What a question costs, shown on its "yes": the picture of the currency, and the amount. No picture, no price.
struct Price {
  std::string_view currency;
  long long amount = 0;
};

/// What a picture message or a picture confirmation shows.
struct PictureDialog {
  std::string title;
  std::string message;
  std::string sprite;
  bool twinkle = true;
  int star_count = 0;  ///< A weapon's star tier.
  Price price;         ///< Of a confirmation.
};

struct ComparisonColumn {
  std::string Title;
  std::string Desc;
};

enum class InputType { TeamName2, UnitName, BugFix, Coupon, DataReset };

/// The screens that the back key closes. Of those that are shown, the first in this order takes it.
enum class BackOrder {
  Illustration,
  ServiceScreen,
  LanguagePopup,
  Options,
  Cosmetics,
  StatDetail,
  WeaponType,
  SortPopup,
  SetInfo,
  WeaponUpgrade,
  Equipment,
  Overflow,
  Skills,
  Unit,
  Formation,
  Ranking,
  Shop,
  TipBrowser,
  ArtifactBook,
  SkillDescription,
};

}  // namespace tormalune
