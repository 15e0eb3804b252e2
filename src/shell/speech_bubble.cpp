#include "shell/speech_bubble.h"

#include <algorithm>
#include <vector>

#include "platform/tween.h"
#include "shell/ui/basics.h"

namespace tormalune {
namespace {

constexpr float kSecondsPerLetter = 0.05f;
constexpr float kLongestLine = 340;
constexpr Vec2 kPadding{36, 24};
constexpr Vec2 kSmallestBody{90, 48};
constexpr float kTailHeight = 16;
constexpr float kEdgeGap = 6;
/// Between a balloon and an area that it keeps clear of.
constexpr float kClearGap = 4;

Rect CanvasArea(const Node& node) { return node.scene().ToCanvas(node).Bounds(node.Box()); }

/// Keeps a balloon over its speaker and inside the window, and ends it when the speaker has gone.
class BalloonTether : public Behaviour {
 public:
  BalloonTether(Node& balloon, SpeechBubble& speaker, Node& body, Node& tail, const std::vector<Ref<Node>>& clear_of)
      : Behaviour(balloon), speaker_(speaker), body_(body), tail_(tail), clear_of_(clear_of) {
    Follow();
  }

  SpeechBubble* speaker() const { return speaker_.get(); }

  /// Where the balloon's body stands on the canvas, at its full size.
  Rect BodyArea() const { return AreaOf(body_); }

  bool Update(float /*seconds*/) override {
    if (!speaker_) {
      node().Destroy();
      return true;
    }
    const Vec2 place = node().position;
    const float body = body_.position.x;
    Follow();
    return node().position != place || body_.position.x != body;
  }

 private:
  void Follow() {
    const Vec2 mouth = scene().ToCanvas(*speaker_).origin;
    const Vec2 reach = kCanvasSize / 2 + scene().margin() - Vec2{kEdgeGap, kEdgeGap};
    const float tail_reach = reach.x - kSmallestBody.x / 2;
    const float body_reach = reach.x - body_.size.x / 2;
    node().position = {std::clamp(mouth.x, -tail_reach, tail_reach),
                       std::min(mouth.y, reach.y - body_.size.y - kTailHeight)};
    body_.position.x = std::clamp(mouth.x, -body_reach, body_reach) - node().position.x;
    HangClear();
  }

  // At its full size, while it may still be popping in.
  Rect AreaOf(const Node& part) const {
    const Rect box = part.Box();
    const Vec2 at = node().position + part.position;
    return {at.x + box.x, at.y + box.y, box.width, box.height};
  }

  // The areas stand above the speaker's mouth or beside it, so hanging lower clears them all. Each step clears the
  // area met and comes to rest below it, so it ends after as many steps as there are areas.
  void HangClear() {
    for (std::size_t step = 0; step <= clear_of_.size(); ++step) {
      float drop = 0;
      for (const Ref<Node>& area : clear_of_) {
        if (!area || !area->IsShown()) continue;
        const Rect keep = CanvasArea(*area);
        for (const Node* part : {&body_, &tail_}) {
          const Rect covered = AreaOf(*part);
          if (!covered.Intersection(keep).IsEmpty()) drop = std::max(drop, covered.Max().y - keep.y + kClearGap);
        }
      }
      if (drop == 0) return;
      node().position.y -= drop;
    }
  }

  Ref<SpeechBubble> speaker_;
  Node& body_;
  Node& tail_;
  /// The speaker's own, read only while it lives.
  const std::vector<Ref<Node>>& clear_of_;
};

std::string WithLineBreaks(std::string text) {
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
  return text;
}

}  // namespace

SpeechBubble::SpeechBubble(Scene& scene, std::string name) : Node(scene, std::move(name)) {}

void SpeechBubble::Say(std::string_view text) {
  std::string line = WithLineBreaks(std::string(text));
  Say_End();
  said_ = std::move(line);

  Node& balloon = ui::AddCanvas(scene(), "Balloon", ui::Layer::Speech);
  balloon_ = balloon;
  Image& body = ui::AddImage(balloon, "Body", {.sprite = "Sprite/UI/Kit/Bubble"});
  Image& tail = ui::AddImage(balloon, "Tail", {.at = {0, kTailHeight - 5}, .sprite = "Sprite/UI/Kit/BubbleTail"});
  Text& words = ui::AddText(body, "Text", {.size = {kLongestLine, 0}, .text = said_, .color = ui::kInk});
  const Vec2 needed = words.Measure() + kPadding;
  body.size = {std::max(needed.x, kSmallestBody.x), std::max(needed.y, kSmallestBody.y)};
  body.position.y = kTailHeight + body.size.y / 2;

  tween::TypeText(words, said_, kSecondsPerLetter * static_cast<float>(words.LetterCount())).RealTime();
  const BalloonTether& tether = balloon.Attach<BalloonTether>(*this, body, tail, clear_of_);
  CloseRemarksUnder(tether.BodyArea());
  ui::PopIn(balloon);
}

// The newest remark is the one that answers the player, so an older one that it would cover gives way to it.
void SpeechBubble::CloseRemarksUnder(const Rect& area) {
  std::vector<SpeechBubble*> covered;
  for (const auto& balloon : scene().canvas().children()) {
    const BalloonTether* other = balloon->Get<BalloonTether>();
    SpeechBubble* speaker = other ? other->speaker() : nullptr;
    // A balloon on its way out is no longer its speaker's remark.
    if (!speaker || speaker == this || speaker->balloon_.get() != balloon.get()) continue;
    if (!other->BodyArea().Intersection(area).IsEmpty()) covered.push_back(speaker);
  }
  for (SpeechBubble* speaker : covered) speaker->Say_End();
}

void SpeechBubble::Say(std::string_view text, float seconds) {
  Say(text);
  After("Say_End", seconds, [this] { Say_End(); });
}

void SpeechBubble::Say_End() {
  Stop("Say_End");
  said_.clear();
  if (balloon_) balloon_->Destroy();
}

void SpeechBubble::OnShownChanged(bool shown) {
  if (!shown) Say_End();
}

}  // namespace tormalune
