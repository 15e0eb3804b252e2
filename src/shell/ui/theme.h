#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/text.h"

/// The one palette and the one set of text styles of every screen.
namespace tormalune::ui {

inline constexpr Color kInk = Color::Hex(0x2A1830);   ///< Outlines of art and of text over art.
inline constexpr Color kEdge = Color::Hex(0x140D22);  ///< Outlines of panels and buttons.
inline constexpr Color kWell = Color::Hex(0x1D1530);  ///< The floor of an inset.
inline constexpr Color kLine = Color::Hex(0x54468A);
inline constexpr Color kCream = Color::Hex(0xFFF4DC);
inline constexpr Color kDim = Color::Hex(0xB9AED6);
inline constexpr Color kGold = Color::Hex(0xFFC847);
inline constexpr Color kBrass = Color::Hex(0xB98A44);
inline constexpr Color kTeal = Color::Hex(0x7FE0D2);
inline constexpr Color kTorch = Color::Hex(0xFF9640);
inline constexpr Color kSky = Color::Hex(0x9BE6FF);
inline constexpr Color kGood = Color::Hex(0x8FE87A);
inline constexpr Color kBad = Color::Hex(0xFF8A7A);

// On panels.
inline constexpr TextStyle kCaption{.size = 18, .color = kDim};
inline constexpr TextStyle kBody{.size = 20, .color = kCream};
inline constexpr TextStyle kValue{.size = 22, .color = kCream};
inline constexpr TextStyle kHeading{.size = 24, .color = kCream};
inline constexpr TextStyle kTitle{.size = 28, .color = kCream};
// Over art.
inline constexpr TextStyle kTag{.size = 18, .color = kWhite, .outline = 2.5f};
inline constexpr TextStyle kOnArt{.size = 22, .color = kCream, .outline = 2.5f};
inline constexpr TextStyle kDisplay{.size = 32, .color = kCream, .outline = 3};
inline constexpr TextStyle kGolden{
    .size = 56, .color = Color::Hex(0xFFF3B0), .gradient = Color::Hex(0xF59A23), .outline = 4};

/// The style on one line that shrinks down to `least`: for counts that a long game or a damaged profile can make ten
/// digits long, which must keep to their box rather than wrap or run over their icon.
constexpr TextStyle OneLine(TextStyle style, float least) {
  style.wrap = false;
  style.min_size = least;
  return style;
}

/// The stacking order of a scene's canvases, from the bottom.
enum class Layer {
  Backdrop = -100,
  Base = 0,      ///< The map, the lobby's own controls, the skill menu.
  Bar = 100,     ///< Status and artifact bars.
  Screen = 200,  ///< Full screens.
  Card = 300,    ///< Cards and windows over a screen.
  Speech = 400,
  Options = 500,
  Message = 600,
  TouchLock = 700,
  Question = 800,  ///< Over the touch lock, so that a question can always be answered.
  Tip = 900,
  Fade = 1000,
};

/// The least side of a button as it is drawn: a thumb's print of 46 px even where a 1024 x 768 window draws the
/// canvas at 0.8.
inline constexpr float kThumbSide = 58;
inline constexpr float kTopBarHeight = 64;

// Anchors: the edge of the window that a node keeps its distance to.
inline constexpr Vec2 kTop{0, 1};
inline constexpr Vec2 kBottom{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};
inline constexpr Vec2 kTopLeft{-1, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{-1, -1};
inline constexpr Vec2 kBottomRight{1, -1};

/// The pictures that many screens share.
namespace art {

inline constexpr std::string_view kCoin = "Sprite/UI/Icon/Gold";
inline constexpr std::string_view kCoinPile = "Sprite/UI/Icon/Gold2";
inline constexpr std::string_view kDiamond = "Sprite/UI/Icon/Diamond";
inline constexpr std::string_view kSoulStone = "Sprite/UI/Icon/Soul_Stone";
inline constexpr std::string_view kDungeonCoin = "Sprite/UI/Icon/DungeonCoin";
inline constexpr std::string_view kStep = "Sprite/UI/Icon/Step_Png";
inline constexpr std::string_view kQuestion = "Sprite/UI/Icon/Question_Png";

inline constexpr std::string_view kBack = "Sprite/UI/Mark/Back";
inline constexpr std::string_view kPrev = "Sprite/UI/Mark/Prev";
inline constexpr std::string_view kNext = "Sprite/UI/Mark/Next";
inline constexpr std::string_view kUp = "Sprite/UI/Mark/Up";
inline constexpr std::string_view kDown = "Sprite/UI/Mark/Down";
inline constexpr std::string_view kClose = "Sprite/UI/Mark/Close";
inline constexpr std::string_view kPlus = "Sprite/UI/Mark/Plus";
inline constexpr std::string_view kMinus = "Sprite/UI/Mark/Minus";
inline constexpr std::string_view kCheck = "Sprite/UI/Mark/Check";
inline constexpr std::string_view kInfo = "Sprite/UI/Mark/Info";
inline constexpr std::string_view kLock = "Sprite/UI/Mark/Lock";
inline constexpr std::string_view kBolt = "Sprite/UI/Mark/Bolt";
inline constexpr std::string_view kClock = "Sprite/UI/Mark/Clock";
inline constexpr std::string_view kHeart = "Sprite/UI/Mark/Heart";
inline constexpr std::string_view kCog = "Sprite/UI/Mark/Cog";
inline constexpr std::string_view kAttack = "Sprite/UI/Mark/Attack";
inline constexpr std::string_view kDefence = "Sprite/UI/Mark/Defence";
inline constexpr std::string_view kDepth = "Sprite/UI/Mark/Depth";
inline constexpr std::string_view kTribe = "Sprite/UI/Mark/Tribe";

// White, to be tinted.
inline constexpr std::string_view kSpark = "Sprite/UI/Mark/Spark";
inline constexpr std::string_view kRound = "Sprite/UI/Kit/Round";  ///< A rounded box of any size.
inline constexpr std::string_view kRing = "Sprite/UI/Kit/Ring";    ///< Its outline: the mark of a selection.
inline constexpr std::string_view kDisc = "Sprite/UI/Kit/Disc";
inline constexpr std::string_view kGlow = "Sprite/UI/Kit/Glow";
inline constexpr std::string_view kRays = "Sprite/UI/Kit/Rays";
inline constexpr std::string_view kFade = "Sprite/UI/Kit/Fade";  ///< Opaque at the top, clear at the bottom.

}  // namespace art
}  // namespace tormalune::ui
