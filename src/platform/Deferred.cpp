#include "platform/Deferred.h"

#include <algorithm>
#include <vector>

namespace {

/// Those not made yet, in the order of their declaration. Deferred objects live on the GUI thread.
std::vector<TDeferredBase*>& Waiting() {
  static std::vector<TDeferredBase*> waiting;
  return waiting;
}

/// Work that is deferred alone; it is gone once done.
class DeferredAction : TDeferredBase {
 public:
  explicit DeferredAction(std::function<void()> action) : action(std::move(action)) {}

 private:
  void Build() override {
    Leave();
    const std::unique_ptr<DeferredAction> done(this);
    action();
  }

  std::function<void()> action;
};

int holds = 0;

}  // namespace

TDeferredHold::TDeferredHold() { ++holds; }

TDeferredHold::~TDeferredHold() { --holds; }

TDeferredBase::TDeferredBase() { Waiting().push_back(this); }

TDeferredBase::~TDeferredBase() { Leave(); }

void TDeferredBase::Leave() { std::erase(Waiting(), this); }

void Defer(std::function<void()> action) { new DeferredAction(std::move(action)); }

void BuildDeferred() {
  if (holds > 0) return;
  // Making one may declare others, which join the end of the list.
  while (!Waiting().empty()) Waiting().front()->Build();
}
