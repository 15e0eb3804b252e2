/*
 * Keeps the shared flag by which handles learn that their object is gone.
 */
#include "platform/ref.h"

#include <stdexcept>

namespace tormalune {

std::shared_ptr<const bool> Referable::LifeFlag() const {
  // Starts from alive_, so a Ref made after Expire is empty at once.
  if (!flag_) flag_ = std::make_shared<bool>(alive_);
  return flag_;
}

void Referable::Expire() {
  alive_ = false;
  if (flag_) *flag_ = false;
}

void ThrowEmptyRef() { throw std::logic_error("used a handle to an object that is gone"); }

}  // namespace tormalune
