#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tormalune {

/// A span of game time (which obeys the time scale) or of real time.
struct Delay {
  float seconds = 0;
  bool real_time = false;
};

/// `co_await Wait(0.2f)` pauses a routine. A wait of 0 lasts one step.
constexpr Delay Wait(float seconds) { return {seconds, false}; }
constexpr Delay WaitRealTime(float seconds) { return {seconds, true}; }

/// A resumable function. It does nothing until a TaskOwner starts it or another routine awaits it.
/// Take arguments by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Delay delay) {
      wait = delay;
      return {};
    }
    /// Awaiting a routine runs it as a piece of this one: it starts at once and is stopped with it.
    std::suspend_always await_transform(Routine routine) {
      inner = std::exchange(routine.handle_, nullptr);
      return {};
    }
    ~promise_type() {
      if (inner) inner.destroy();
    }

    Delay wait;
    Handle inner;
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs on to the next wait and stores it in `wait`; false once the routine has ended.
  /// An exception that leaves the routine ends it and is thrown on from here.
  bool Resume(Delay& wait);

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace tormalune
