#include "platform/routine.h"

namespace tormalune {
namespace {

// Runs the innermost awaited routine first, and each outer one as soon as its inner one has ended.
bool ResumeChain(Routine::Handle handle, Delay& wait) {
  Routine::promise_type& promise = handle.promise();
  do {
    if (promise.inner) {
      if (ResumeChain(promise.inner, wait)) return true;
      std::exchange(promise.inner, nullptr).destroy();
    }
    handle.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    if (handle.done()) return false;
  } while (promise.inner);
  wait = promise.wait;
  return true;
}

}  // namespace

bool Routine::Resume(Delay& wait) { return handle_ && !handle_.done() && ResumeChain(handle_, wait); }

}  // namespace tormalune
