#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tormalune {

class Mixer;

/// Opens the audio device and carries out requests to it, in order, away from the frame. Without a device it drops
/// them. Those made before it opens wait for it.
class MixerThread {
 public:
  using Request = std::function<void(Mixer&)>;

  /// `music_volume` must outlive this.
  explicit MixerThread(const std::atomic<float>& music_volume) : music_volume_(music_volume) {}
  ~MixerThread();

  /// Starts the audio and then the thread, which opens the device. On the main thread; once is enough.
  void Open();
  void Post(Request request);

 private:
  void Run();
  /// Waits for the next request; empty when it is time to close.
  Request Take();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> requests_;
  bool closed_ = false;
  const std::atomic<float>& music_volume_;
  std::thread thread_;
};

}  // namespace tormalune
