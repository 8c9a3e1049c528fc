#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Errors.h"

/// The part of a deferred object that the list of those not yet made knows.
class TDeferredBase {
 public:
  TDeferredBase(const TDeferredBase&) = delete;
  TDeferredBase& operator=(const TDeferredBase&) = delete;

 protected:
  TDeferredBase();
  ~TDeferredBase();
  /// Leaves the list, before the object is made, so that BuildDeferred does not try a failed one again; its next use
  /// does.
  void Leave();

 private:
  virtual void Build() = 0;
  friend void BuildDeferred();
};

/// A deferred object whose making needs the object itself.
class EDeferredCycle : public EException {
 public:
  EDeferredCycle() : EException("A deferred object is needed while it is being made") {}
};

/// Makes every deferred object that is not made yet, in the order in which they were declared.
void BuildDeferred();
/// While one exists, BuildDeferred makes nothing and each object waits for its first use: the program as it is before
/// its window has been painted, for as long as one cares to look at it.
class TDeferredHold {
 public:
  TDeferredHold();
  ~TDeferredHold();
  TDeferredHold(const TDeferredHold&) = delete;
  TDeferredHold& operator=(const TDeferredHold&) = delete;
};
/// Runs `action` in the next BuildDeferred, in its place among the deferred objects.
void Defer(std::function<void()> action);

/// An object that is costly to make and not needed at once, such as a dialog: it is made at its first use or by
/// BuildDeferred, whichever comes first. The program calls BuildDeferred once its main window is on the screen, so
/// that the window appears without waiting for its dialogs.
template <class T>
class TDeferred : TDeferredBase {
 public:
  explicit TDeferred(std::function<std::unique_ptr<T>()> make) : make(std::move(make)) {}

  T& operator*() {
    Build();
    return *object;
  }
  T* operator->() { return &**this; }

  bool IsBuilt() const { return object != nullptr; }
  /// Joins the object to the rest once it is made, as the owner's constructor would have done.
  void WhenBuilt(std::function<void(T&)> action) {
    if (object) return action(*object);
    setUps.push_back(std::move(action));
  }
  /// Runs `action` on the object if it exists. What it does must also happen when the object is made or shown.
  template <class Action>
  void IfBuilt(Action&& action) {
    if (object) std::invoke(std::forward<Action>(action), *object);
  }

 private:
  void Build() override {
    if (object) return;
    // Making it would start again and again from within itself.
    if (making) throw EDeferredCycle();
    Leave();
    {
      const BeingMade guard(making);
      object = make();
    }
    make = {};
    for (const auto& setUp : std::exchange(setUps, {})) setUp(*object);
  }

  /// Marks the object as under way until the making returns or throws.
  struct BeingMade {
    explicit BeingMade(bool& flag) : flag(flag) { flag = true; }
    ~BeingMade() { flag = false; }
    bool& flag;
  };

  std::function<std::unique_ptr<T>()> make;
  std::vector<std::function<void(T&)>> setUps;
  std::unique_ptr<T> object;
  bool making = false;
};
