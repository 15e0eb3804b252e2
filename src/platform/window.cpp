#include "platform/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/render/window_target.h"
#include "platform/store.h"
#include "platform/widgets.h"
#include "platform/window_pace.h"

namespace tormalune {
namespace {

using window_pace::Time;
// Without a graphics card a flicker of colours, such as a torch's glow, is drawn at a third of the frame rate, which
// looks the same, and not at all where it cannot move a pixel by a level from what was drawn; for a while after the
// player's last input everything is drawn at once. Past that while, the loops
// that only decorate are posed at a lower rate too, with or without a graphics card (see Clock::LowerLoopRates).
constexpr int kSlightFramesHeld = 2;
constexpr Time::duration kFollowedAfterInput = std::chrono::seconds(2);

constexpr const char* kNoDisplay = "There is no display to open a window on.";

// The drivers that Video tries, without starting them: a display server, or else the console's graphics card.
bool MayHaveDisplay() {
  if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) return true;
  std::error_code unreadable;
  for (const auto& device : std::filesystem::directory_iterator("/dev/dri", unreadable)) {
    if (device.path().filename().string().starts_with("card")) return true;
  }
  return false;
}

struct Video {
  Video() {
    // Left to itself, SDL would fall back to drawing where nobody can see it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                       static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, 320, 180);
  return window;
}

void HandleKey(Engine& engine, const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!key.repeat) engine.Back();
      break;
    case SDLK_BACKSPACE: engine.Edit(&TextField::Backspace); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      engine.Edit([](TextField& field) {
        if (const Action submit = field.on_submit) submit();
      });
      break;
    case SDLK_v:
      if ((key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) == 0) break;
      engine.Edit([](TextField& field) {
        field.Insert(std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get());
      });
      break;
    default: break;
  }
}

// SDL waits on the display's connection, so that input, or anything else that the window is told, ends the wait at
// once and is left in the queue; it counts in whole milliseconds, and the rest is slept.
void WaitForInput(Time::time_point wake) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wake - Time::now());
  if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) != 0) return;
  std::this_thread::sleep_until(wake);
}

}  // namespace

struct Window::State {
  explicit State(bool& quitting) : quitting(quitting) {}

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::optional<WindowTarget> target;
  bool& quitting;
  Vec2 mouse;
  Time::time_point last_input;

  float PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return target->PixelSize().x / static_cast<float>(std::max(width, 1));
  }

  Vec2 MouseAt(int x, int y) { return mouse = Vec2{static_cast<float>(x), static_cast<float>(y)} * PixelsPerPoint(); }

  // SDL reports the first finger as the mouse and we ask for no other, so multi-touch is off.
  void Handle(Engine& engine, Renderer& renderer, const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION ||
        event.type == SDL_MOUSEWHEEL || event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) {
      last_input = Time::now();
      // What the input meets, and the next frame, are posed at the true time.
      engine.LowerLoopRates(false);
    }
    switch (event.type) {
      case SDL_QUIT: quitting = true; break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) engine.Press(MouseAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) engine.Release(MouseAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION: engine.Move(MouseAt(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEWHEEL: engine.Roll(mouse, event.wheel.preciseY); break;
      case SDL_KEYDOWN: HandleKey(engine, event.key); break;
      case SDL_TEXTINPUT: engine.Edit([&](TextField& field) { field.Insert(event.text.text); }); break;
      case SDL_TEXTEDITING: engine.Edit([&](TextField& field) { field.SetComposition(event.edit.text); }); break;
      case SDL_RENDER_DEVICE_RESET: renderer.Reset(); break;
      case SDL_APP_WILLENTERBACKGROUND: GoToBackground(engine); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          GoToBackground(engine);
        }
        // What was shown is shown only where it changes, and an uncovered or resized window has lost the rest.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) target->ShowAgain();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) target->Resized();
        break;
      default: break;
    }
  }

  static void GoToBackground(Engine& engine) {
    engine.CancelPress();
    engine.services().store.Flush();
  }

  // The keyboard, on screen or with an input method, is up exactly while a field has the focus.
  void FollowFocus(const Engine& engine) const {
    const TextField* field = engine.scene().focus();
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();
    const float point = 1 / PixelsPerPoint();
    const Rect area =
        (Affine({point, 0}, {0, point}, {}) * engine.viewport().CanvasToWindow() * engine.scene().ToCanvas(*field))
            .Bounds(field->Box());
    SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                  static_cast<int>(area.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  }

  bool IsHidden() const { return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0; }
};

Window::Window(std::string title, Vec2 size) : title_(std::move(title)), size_(size) {
  // The display is opened only once the game is made, but a machine that plainly has none is told so before anything.
  if (!MayHaveDisplay()) throw std::runtime_error(kNoDisplay);
}

Window::~Window() = default;

void Window::Run(Engine& engine) {
  // Opening a window takes SDL tens of milliseconds, most of them in connecting to the display, and meanwhile the
  // other cores make the pictures of the first frame. Its step is therefore taken before.
  Time::time_point next_step = Time::now() + window_pace::kStep;
  engine.Step();
  Fonts& fonts = engine.services().fonts;
  std::future<std::vector<MadePicture>> first_pictures = Renderer::MakeAhead(engine.scene(), engine.viewport(), fonts);
  OpenDisplay();
  state_->window.reset(OpenWindow(title_, size_));
  state_->target.emplace(state_->window.get());
  Renderer renderer(*state_->target, fonts);
  // The title's pictures fill about two pages, which are made while the other cores finish the pictures.
  constexpr int kFirstPages = 2;
  renderer.AddPagesAhead(kFirstPages);
  renderer.Adopt(first_pictures.get());
  // The title fades in as the window opens.
  state_->last_input = Time::now();
  window_pace::Stillness pace;
  Time::time_point wake = next_step;
  const auto take_steps_due = [&](bool before_input) {
    const window_pace::StepsDue due = window_pace::StepsDueBy(next_step, wake, Time::now());
    next_step = due.first;
    int taken = 0;
    for (; taken < (before_input ? due.before_input : due.count); ++taken, next_step += window_pace::kStep) {
      engine.Step();
    }
    return taken;
  };
  for (bool first = true; !quitting_; first = false) {
    engine.Resize(state_->target->PixelSize());
    // Input is handled between the steps due before it came and the rest, so that after a wait it meets everything
    // posed at the true time.
    int taken = first ? 0 : take_steps_due(true);
    for (SDL_Event event; SDL_PollEvent(&event);) state_->Handle(engine, renderer, event);
    if (!first) taken += take_steps_due(false);
    state_->FollowFocus(engine);
    pace.followed = Time::now() - state_->last_input < kFollowedAfterInput;
    state_->target->HoldSlightChanges(pace.followed ? 0 : kSlightFramesHeld);
    engine.LowerLoopRates(!pace.followed);
    pace.steps_unlooked += taken;
    // A window shown again shows nothing of the frame until it is drawn, as does one uncovered or resized.
    const bool hidden = state_->IsHidden();
    if (std::exchange(pace.hidden, hidden) && !hidden) state_->target->ShowAgain();
    pace.shows_whole = state_->target->ShowsWhole();
    const bool looks = window_pace::LooksNow(pace, taken);
    if (!hidden && looks) {
      // A frame in which nothing drawn can have changed is not painted, and shows nothing new.
      renderer.Draw(engine.scene(), engine.viewport(), engine.SceneChanges());
      pace.still_frames = state_->target->IsStill() ? pace.still_frames + 1 : 0;
      pace.steps_unlooked = 0;
    }
    // Starting the audio takes milliseconds that the first frame need not wait for.
    if (first) engine.services().audio.OpenDevice();
    // What the engine schedules, and what the nodes drawn begin of themselves, such as particles that wait to start.
    pace.due = engine.StepsUntilDue();
    if (const std::optional<int> starts = renderer.StepsUntilChange(engine.services().clock.time_scale())) {
      pace.due = std::min(pace.due.value_or(*starts), *starts);
    }
    pace.shows_whole = state_->target->ShowsWhole();
    const int steps_ahead = window_pace::StepsBeforeWaking(pace);
    wake = next_step + window_pace::kStep * (steps_ahead - 1);
    if (steps_ahead > 1) {
      WaitForInput(wake);
    } else {
      std::this_thread::sleep_until(wake);
    }
  }
}

void Window::OpenDisplay() {
  if (!state_) state_ = std::make_unique<State>(quitting_);
}

void Window::ShowFailure(const std::string& message) {
  // A desktop's launcher sets this; a terminal or a script reads standard error and must not be held up.
  const bool launched_from_desktop = SDL_getenv("XDG_CURRENT_DESKTOP") && !isatty(STDERR_FILENO);
  if (!launched_from_desktop) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_.c_str(), message.c_str(),
                           state_ ? state_->window.get() : nullptr);
}

void Window::CopyToClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void Window::OpenUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) LogWarning(std::string("Cannot open a link: ") + SDL_GetError());
}

void Window::Quit() { quitting_ = true; }

}  // namespace tormalune
