/*
 * Owns the services and the current scene, and moves them on when called. Time comes in through
 * Step() and input through Handle(); both end in FinishStep(), which frees what was destroyed,
 * makes a scene change that was asked for and commits the store. The constructor puts a bare scene
 * in place, so that the other methods can use scene_ without a check. What may alter the picture
 * raises a count in scene_changes_ along the way.
 */
#include "platform/engine.h"

#include <chrono>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/diagnostics.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/random.h"
#include "platform/render/fonts.h"
#include "platform/store.h"
#include "platform/string_map.h"
#include "platform/translations.h"
#include "platform/tweens.h"
#include "platform/widgets.h"

namespace tormalune {

namespace {

/// The settings are the engine's own: those of `options` have been moved there.
std::shared_ptr<Store> OpenStore(const EngineOptions& options, const Settings& settings) {
  // A future that was never set is not valid; the store is then read here, or made in memory when
  // there is no profile.
  if (options.store_being_read.valid()) {
    // A new or small store is read in a few milliseconds; a large one takes tens, which are worth giving away.
    constexpr std::chrono::milliseconds kQuickRead{10};
    if (options.while_store_is_read && options.store_being_read.wait_for(kQuickRead) != std::future_status::ready) {
      options.while_store_is_read();
    }
    // Waits for whatever is left of the reading, whether or not the other work was run, and throws
    // again what it threw.
    return options.store_being_read.get();
  }
  return options.profile ? ReadProfileStore(*options.profile, settings) : std::make_shared<Store>();
}

}  // namespace

std::shared_ptr<Store> ReadProfileStore(const std::string& profile, const Settings& settings) {
  // As MakeCloudBackend() has it: only an empty location is the profile's own file.
  return std::make_shared<Store>(profile,
                                 settings.database_location.empty() ? OnlineFile::InProfile : OnlineFile::Elsewhere);
}

// Members are built in the order of their declarations, whatever the constructor's list says, so
// each stands after those it is made from: the diagnostics and settings before the store, the
// translations before the fonts, and the services after all that they are given.
struct Engine::Parts {
  Parts(EngineOptions options, Host& host, const std::string& data)
      : settings(std::move(options.settings)),
        owned_store(OpenStore(options, settings)),
        random(options.seed),
        decor_random(~options.seed),
        audio(data + "/assets", diagnostics, options.audio),
        translations(data + "/assets", diagnostics),
        assets(data + "/assets", data + "/icons.txt", diagnostics),
        services{store, clock, random, decor_random, audio, translations, assets, fonts, settings, host, diagnostics} {}

  Diagnostics diagnostics;
  Settings settings;
  std::shared_ptr<Store> owned_store;
  // Refers to what owned_store holds, so it has to be declared after it.
  Store& store = *owned_store;
  Clock clock{diagnostics};
  Random random;
  // Starts from the inverted bits of the seed, which never equal the seed: 1 becomes
  // 0xFFFFFFFFFFFFFFFE.
  Random decor_random;
  Audio audio;
  Translations translations;
  Assets assets;
  Fonts fonts{translations};
  Services services;
  Pointer pointer;
  StringMap<SceneFactory> scenes;
};

Engine::Engine(EngineOptions options, Host& host) : viewport_{options.window_size} {
  parts_ = std::make_unique<Parts>(std::move(options), host, DataFolder());
  parts_->pointer.SetReach(viewport_.ThumbReach());
  // Needs parts_, and gives scene_ its first value.
  UnloadScene();
}

// The scene ends while the services still live. Being declared after parts_, scene_ is also
// destroyed before them.
Engine::~Engine() { scene_->End(); }

const Services& Engine::services() const { return parts_->services; }

void Engine::Resize(Vec2 pixels) {
  // An unchanged size is not counted, though the margin and the reach are set again either way.
  if (pixels != viewport_.pixels) ++scene_changes_.anywhere;
  viewport_.pixels = pixels;
  scene_->margin_ = viewport_.Margin();
  parts_->pointer.SetReach(viewport_.ThumbReach());
}

void Engine::AddScene(std::string_view name, SceneFactory make) { parts_->scenes.emplace(name, std::move(make)); }

void Engine::LoadScene(std::string_view name) {
  const auto known = parts_->scenes.find(name);
  if (known == parts_->scenes.end()) throw std::runtime_error("There is no scene " + std::string(name));
  LoadScene(known->second);
}

void Engine::LoadScene(const SceneFactory& make) {
  // The old scene goes first, so that two never run side by side.
  UnloadScene();
  ++scene_changes_.anywhere;
  // If make() throws, the caller gets the exception and the bare scene stays. A std::exception
  // from Start() is only recorded, and the new scene remains loaded.
  scene_ = make();
  scene_->margin_ = viewport_.Margin();
  parts_->diagnostics.Guard([this] { scene_->Start(); });
  parts_->store.Commit();
}

void Engine::UnloadScene() {
  ++scene_changes_.anywhere;
  parts_->pointer.Cancel();
  // Null on the constructor's call, when there is no scene yet.
  if (scene_) scene_->End();
  // Destroys the old scene, which has to be gone before the assets are told to forget what is
  // unused.
  scene_ = std::make_unique<Scene>(parts_->services, "");
  scene_->margin_ = viewport_.Margin();
  parts_->services.assets.ForgetUnused();
  parts_->audio.StopSounds();
  // The time scale belongs to the clock and would otherwise carry over from the old scene to the
  // next.
  parts_->clock.SetTimeScale(1);
}

void Engine::Step() {
  Clock& clock = parts_->clock;
  // Read once at the start: a call that falls due may change the scale, yet the tweens, behaviours
  // and camera of one step must share the same one.
  const float time_scale = clock.time_scale();
  clock.Advance();
  const TweensSet set = scene_->tweens().Advance(time_scale, {.held = clock.HoldsLoops(),
                                                              .posed = clock.PosesLoops(),
                                                              .slow_posed = clock.PosesSlowLoops(),
                                                              .pixels_per_unit = viewport_.CanvasToWindow().x_axis.x});
  // RunDue() stands before the ||, as UpdateBehaviours() does below, because the right-hand side
  // is skipped once the left is true.
  bool changed = clock.RunDue() || set.anything;
  changed = scene_->UpdateBehaviours(kStepSeconds * time_scale) || changed;
  Camera& camera = scene_->camera();
  const Vec2 seen_from = camera.position;
  camera.Follow(kStepSeconds * time_scale);
  if (changed) ++scene_changes_.anywhere;
  // Counted apart from the line above; both counts can rise in one step.
  if (set.in_world || camera.position != seen_from) ++scene_changes_.in_world;
  FinishStep();
}

void Engine::LowerLoopRates(bool lowered) {
  Clock& clock = parts_->clock;
  // Asking for the present rate again must not count as a change of the picture.
  if (lowered == clock.loop_rates_lowered()) return;
  ++scene_changes_.anywhere;
  clock.LowerLoopRates(lowered);
  if (!lowered) scene_->tweens().PoseLoops();
}

std::optional<int> Engine::StepsUntilDue() const {
  const Clock& clock = parts_->clock;
  const std::optional<int> task = clock.StepsUntilDue();
  const std::optional<int> tween = scene_->tweens().StepsUntilChange(clock.time_scale());
  // With one of them missing the other is the answer, which may itself be none. Otherwise the
  // sooner wins: 5 and 3 give 3.
  if (!task || !tween) return task ? task : tween;
  return std::min(*task, *tween);
}

void Engine::FinishStep() {
  scene_->FreeDestroyed();
  // The name is moved out first, since LoadScene() destroys the scene that held it. A request made
  // by the new scene's Start() waits for the next FinishStep().
  if (const std::optional<std::string> next = std::exchange(scene_->next_scene_, std::nullopt)) LoadScene(*next);
  parts_->store.Commit();
}

// Counts every input as a change, even one that meets nothing. As Guard() records a
// std::exception, FinishStep() still runs after a failed input.
void Engine::Handle(const Action& input) {
  ++scene_changes_.anywhere;
  parts_->diagnostics.Guard(input);
  FinishStep();
}

void Engine::Press(Vec2 point) {
  Handle([&] { parts_->pointer.Press(*scene_, ToCanvas(point)); });
}

void Engine::Move(Vec2 point) {
  Handle([&] { parts_->pointer.Move(*scene_, ToCanvas(point)); });
}

void Engine::Release(Vec2 point) {
  Handle([&] { parts_->pointer.Release(*scene_, ToCanvas(point)); });
}

void Engine::CancelPress() {
  Handle([&] { parts_->pointer.Cancel(); });
}

void Engine::Roll(Vec2 point, float notches) {
  Handle([&] { parts_->pointer.Roll(*scene_, ToCanvas(point), notches); });
}

void Engine::Back() {
  Handle([&] { scene_->OnBackKey(); });
}

bool Engine::Edit(const std::function<void(TextField&)>& edit) {
  TextField* field = scene_->focus();
  // With no field in focus nothing is run, counted or committed.
  if (field) Handle([&] { edit(*field); });
  return field != nullptr;
}

}  // namespace tormalune
