/*
 * Checks objects that are made late: a TDeferred keeps a function and calls it at the first use or
 * when BuildDeferred runs. All of them share one list in the order of declaration, on which Defer
 * also puts plain pieces of work. Parts write to the log of the fixture when they are made, so the
 * log shows what was made and when.
 */
#include <gmock/gmock.h>

#include "platform/Deferred.h"

namespace {

/// Writes its name to a log when made and when gone.
struct Part {
  Part(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {
    // The member is meant here: the parameter of the same name has just been moved from.
    log.push_back("make " + this->name);
  }
  ~Part() { log.push_back("drop " + name); }
  std::vector<std::string>& log;
  std::string name;
};

struct DeferredTest : testing::Test {
  std::function<std::unique_ptr<Part>()> Maker(std::string name) {
    // The function keeps a pointer to the fixture, whose log outlives the objects declared in a
    // test body.
    return [this, name] { return std::make_unique<Part>(log, name); };
  }
  std::vector<std::string> log;
};

TEST_F(DeferredTest, IsMadeAtItsFirstUseOrByBuildDeferredInTheOrderOfDeclaration) {
  TDeferred<Part> a(Maker("a")), b(Maker("b")), c(Maker("c"));
  b.WhenBuilt([&](Part& part) { log.push_back("join " + part.name); });
  // IfBuilt drops its function when nothing has been made, while WhenBuilt above keeps its own
  // until the object exists.
  a.IfBuilt([&](Part&) { log.push_back("not made yet"); });
  EXPECT_TRUE(log.empty());

  EXPECT_EQ(c->name, "c");
  EXPECT_TRUE(c.IsBuilt() && !a.IsBuilt() && !b.IsBuilt());
  BuildDeferred();
  EXPECT_THAT(log, testing::ElementsAre("make c", "make a", "make b", "join b"));

  // Made once: neither a second build nor a later use makes it again, and a late set-up runs at once.
  BuildDeferred();
  b.WhenBuilt([&](Part& part) { log.push_back("late " + part.name); });
  a.IfBuilt([&](Part& part) { log.push_back("use " + part.name); });
  EXPECT_THAT(log, testing::ElementsAre("make c", "make a", "make b", "join b", "late b", "use a"));
}

TEST_F(DeferredTest, AHoldLeavesEachToItsFirstUse) {
  TDeferred<Part> used(Maker("used")), waiting(Maker("waiting"));
  {
    const TDeferredHold hold;
    BuildDeferred();
    EXPECT_TRUE(log.empty());
    // The hold stops BuildDeferred only; a use still makes the object at once.
    EXPECT_EQ(used->name, "used");
  }
  BuildDeferred();
  EXPECT_THAT(log, testing::ElementsAre("make used", "make waiting"));
}

TEST_F(DeferredTest, DeferredWorkRunsOnceInItsPlace) {
  TDeferred<Part> first(Maker("first"));
  Defer([&] { log.push_back("work"); });
  TDeferred<Part> last(Maker("last"));
  EXPECT_TRUE(log.empty());
  BuildDeferred();
  BuildDeferred();
  EXPECT_THAT(log, testing::ElementsAre("make first", "work", "make last"));
}

TEST_F(DeferredTest, OneThatIsGoneBeforeItWasMadeIsNeverMade) {
  { TDeferred<Part> gone(Maker("gone")); }
  TDeferred<Part> kept(Maker("kept"));
  BuildDeferred();
  EXPECT_THAT(log, testing::ElementsAre("make kept"));
}

TEST_F(DeferredTest, MakingOneMayUseAndDeclareOthers) {
  TDeferred<Part> inner(Maker("inner"));
  std::unique_ptr<TDeferred<Part>> late;
  // The name of the inner part is needed before the outer part can be constructed, so "make inner"
  // is logged first. The one declared meanwhile joins the list and waits for BuildDeferred.
  TDeferred<Part> outer([&] {
    late = std::make_unique<TDeferred<Part>>(Maker("late"));
    return std::make_unique<Part>(log, "outer of " + inner->name);
  });
  *outer;
  EXPECT_THAT(log, testing::ElementsAre("make inner", "make outer of inner"));
  BuildDeferred();
  EXPECT_THAT(log, testing::ElementsAre("make inner", "make outer of inner", "make late"));
}

TEST_F(DeferredTest, AFailedMakingIsNotRepeatedByBuildDeferred) {
  int attempts = 0;
  TDeferred<Part> failing([&]() -> std::unique_ptr<Part> {
    ++attempts;
    throw std::runtime_error("no");
  });
  EXPECT_THROW(BuildDeferred(), std::runtime_error);
  // The failed entry has left the list, so this call neither throws nor tries again.
  BuildDeferred();
  EXPECT_EQ(attempts, 1);
  EXPECT_FALSE(failing.IsBuilt());
}

TEST_F(DeferredTest, AMakingThatNeedsItselfFailsAndMayBeTriedAgain) {
  bool reachBack = true;
  // While reachBack is set, the function uses the very object it is making, which raises
  // EDeferredCycle instead of recursing without end.
  TDeferred<Part> self([&] { return std::make_unique<Part>(log, reachBack ? "copy of " + self->name : "self"); });
  EXPECT_THROW(*self, EDeferredCycle);
  EXPECT_FALSE(self.IsBuilt());
  reachBack = false;
  BuildDeferred();
  EXPECT_TRUE(log.empty()) << "the failed making left the list";
  // A direct use calls the function again after the failure, though BuildDeferred no longer does.
  EXPECT_EQ(self->name, "self");
}

}  // namespace
