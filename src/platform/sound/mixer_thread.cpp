#include "platform/sound/mixer_thread.h"

#include <SDL.h>

#include <optional>

#include "platform/log.h"
#include "platform/sound/mixer.h"

namespace tormalune {
namespace {

void LogSilence(const std::string& reason) { LogInfo("Playing without sound: " + reason); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine with no sound card ALSA fills standard error by itself; SDL gives us the same reason in one line.
// The library is looked up because SDL may do without it, and stays loaded so that it keeps the handler.
void QuietenAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  void* alsa = SDL_LoadObject("libasound.so.2");
  void* set_handler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (set_handler) reinterpret_cast<SetHandler>(set_handler)(IgnoreAlsaError);
}

}  // namespace

void MixerThread::Open() {
  if (thread_.joinable() || closed_) return;
  QuietenAlsa();
  // SDL's subsystems may only be started and stopped on the main thread.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogSilence(SDL_GetError());
    const std::lock_guard lock(mutex_);
    closed_ = true;
    requests_.clear();
    return;
  }
  thread_ = std::thread([this] {
    Run();
    SDL_TLSCleanup();  // SDL frees a thread's error text by itself only in threads that it started.
  });
}

MixerThread::~MixerThread() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  wake_.notify_one();
  thread_.join();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerThread::Post(Request request) {
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    requests_.push_back(std::move(request));
  }
  wake_.notify_one();
}

void MixerThread::Run() {
  std::optional<Mixer> mixer;
  try {
    mixer.emplace(music_volume_);
  } catch (const std::runtime_error& error) {
    LogSilence(error.what());
  }
  while (const Request request = Take()) {
    try {
      if (mixer) request(*mixer);
    } catch (const std::runtime_error& error) {
      LogError(error.what());
    }
  }
}

MixerThread::Request MixerThread::Take() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return closed_ || !requests_.empty(); });
  if (closed_) return {};
  Request request = std::move(requests_.front());
  requests_.pop_front();
  return request;
}

}  // namespace tormalune
