#pragma once

#include <cstddef>
#include <memory>

namespace tormalune {

/// The base of everything that a Ref can point to.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { Expire(); }

  bool IsAlive() const { return alive_; }
  /// A flag that outlives the object and turns false when it goes.
  std::shared_ptr<const bool> LifeFlag() const;

 protected:
  /// Empties every Ref to this object, ahead of its destructor.
  void Expire();

 private:
  mutable std::shared_ptr<bool> flag_;
  bool alive_ = true;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle that knows when its object is gone. Using an empty one throws std::logic_error.
template <typename T>
class Ref {
 public:
  // NOLINTBEGIN(google-explicit-constructor): a Ref stands wherever a pointer would.
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : object_(&object), alive_(object.LifeFlag()) {}
  Ref(T* object) : object_(object), alive_(object ? object->LifeFlag() : nullptr) {}
  template <typename Derived>
  Ref(const Ref<Derived>& other) : Ref(other.get()) {}
  // NOLINTEND(google-explicit-constructor)

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) ThrowEmptyRef();
    return *object_;
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace tormalune
