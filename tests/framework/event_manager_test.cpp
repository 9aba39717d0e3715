/*
 * Drives the event bus through a fixture whose two listeners write to one shared log, so a test
 * reads the order of calls as a list of strings. A test registers handlers, pushes an event and
 * compares the log, then often pushes again to see what the first push left behind. The central
 * rule is that a push works on the handlers present when it starts: changes made by a running
 * handler show only from the next push. Handlers are matched by value, which lets a fresh one
 * remove an earlier one. Each test has its own world and therefore its own bus.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/event_manager.h"
#include "framework/uconst.h"
#include "tests/support/test_context.h"

namespace framework_test {
namespace {

using pellmire::Event;
using pellmire::EventHandler;
using pellmire::EventManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// A listener with two methods, writing "<label>.<method>" for every call.
struct Listener {
  // Both fixture listeners point at the same log, so the order between listeners can be checked
  // and not just the calls to each one.
  Log* log;
  std::string label;
  // Runs after the entry is written, so whatever it triggers appears in the log behind the call
  // that caused it.
  std::function<void()> during;  // extra work done inside OnMoney

  void OnMoney(const void* /*sender*/, const Event& /*e*/) {
    log->push_back(label + ".OnMoney");
    if (during) during();
  }
  void OnBrick(const void* /*sender*/, const Event& /*e*/) { log->push_back(label + ".OnBrick"); }

  // Builds a new handler on each call. Registering with one and unregistering with another
  // therefore works only because handlers compare by listener and method.
  EventHandler Money() { return EventHandler::Of<&Listener::OnMoney>(this); }
  EventHandler Brick() { return EventHandler::Of<&Listener::OnBrick>(this); }
};

class EventBus : public ::testing::Test {
 protected:
  // Has to stay above bus: members are initialised in declaration order, and bus is bound to the
  // instance belonging to this world.
  testing_support::TestWorld world;
  EventManager& bus = EventManager::Instance();
  Log log;
  Listener a{&log, "a", {}};
  Listener b{&log, "b", {}};
  const std::string_view money = pellmire::UConst::Event_MoneyChange;

  // Clears the log first, so the result holds the calls of this push alone, including those of
  // pushes nested inside it. The log is returned by value, and a later Push does not alter an
  // earlier result.
  Log Push(std::string_view type) {
    log.clear();
    bus.PushEvent(type, nullptr, nullptr);
    return log;
  }
};

TEST_F(EventBus, PushCallsHandlersInTheOrderTheyRegistered) {
  bus.Register(money, b.Money());
  bus.Register(money, a.Money());
  bus.Register(money, a.Brick());
  EXPECT_THAT(Push(money), ElementsAre("b.OnMoney", "a.OnMoney", "a.OnBrick"));
  // A handler that leaves and registers again takes its place at the end,
  // behind the handlers registered before it came back.
  bus.UnRegister(money, b.Money());
  // The list goes from b, a, a to a, a, b. Had the old place been kept, b would still be called
  // first.
  bus.Register(money, b.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "a.OnBrick", "b.OnMoney"));
}

TEST_F(EventBus, UnknownOrEmptiedNamePushesNothing) {
  bus.Register(money, a.Money());
  EXPECT_THAT(Push("neverRegistered"), IsEmpty());
  // This event has a constant but no handler here, and gives the same result as a name the bus has
  // never met.
  EXPECT_THAT(Push(pellmire::UConst::Event_OnDefeatBrick), IsEmpty());

  bus.UnRegister(money, a.Money());
  EXPECT_THAT(Push(money), IsEmpty());
  // A name whose last handler has left and a name never used both count zero, so callers cannot
  // tell them apart by count.
  EXPECT_EQ(bus.HandlerCount(money), 0u);
  EXPECT_EQ(bus.HandlerCount("neverRegistered"), 0u);
}

TEST_F(EventBus, HandlersMadeSeparatelyFromTheSameListenerAndMethodAreEqual) {
  EXPECT_TRUE(a.Money() == a.Money());
  EXPECT_FALSE(a.Money() == b.Money()) << "another listener";
  EXPECT_FALSE(a.Money() == a.Brick()) << "another method";
}

// The bus does not filter duplicates. Two registrations need two UnRegister calls before the
// listener falls silent.
TEST_F(EventBus, SameHandlerTwiceIsCalledTwiceAndOneUnRegisterRemovesOne) {
  bus.Register(money, a.Money());
  bus.Register(money, a.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "a.OnMoney"));
  bus.UnRegister(money, a.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney"));
  bus.UnRegister(money, a.Money());
  EXPECT_THAT(Push(money), IsEmpty());
}

TEST_F(EventBus, UnRegisterRemovesTheLastEqualHandler) {
  bus.Register(money, a.Money());
  bus.Register(money, b.Money());
  bus.Register(money, a.Money());
  // The list is a, b, a. Removing the last match leaves a, b, while removing the first would leave
  // b, a, so the order in the check tells the two apart.
  bus.UnRegister(money, a.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "b.OnMoney"));
}

TEST_F(EventBus, UnRegisterOfAnAbsentHandlerChangesNothing) {
  bus.Register(money, a.Money());
  bus.Register(money, b.Money());
  bus.UnRegister(money, a.Brick());
  // The temporary listener dies at the end of this statement. That is harmless because its handler
  // is only compared and never stored.
  bus.UnRegister(money, Listener{&log, "stranger", {}}.Money());
  bus.UnRegister(pellmire::UConst::Event_OnPowerUpChange, a.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "b.OnMoney"));
  EXPECT_EQ(bus.HandlerCount(pellmire::UConst::Event_OnPowerUpChange), 0u);
}

TEST_F(EventBus, HandlerUnregisteringAnotherDuringAPushDoesNotStopItInThisPush) {
  // a runs first and takes b out before b's turn, yet b is still called because the push keeps to
  // the handlers it started with.
  a.during = [&] { bus.UnRegister(money, b.Money()); };
  bus.Register(money, a.Money());
  bus.Register(money, b.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "b.OnMoney"));
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney")) << "gone from the next push on";
}

TEST_F(EventBus, HandlerUnregisteringItselfDuringAPushLetsTheRestRun) {
  // Removing the running handler must not make the push skip its neighbour, as shifting a list
  // during an index loop would: b moves from place 1 to place 0.
  a.during = [&] { bus.UnRegister(money, a.Money()); };
  bus.Register(money, a.Money());
  bus.Register(money, b.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "b.OnMoney"));
  EXPECT_THAT(Push(money), ElementsAre("b.OnMoney"));
}

TEST_F(EventBus, HandlerRegisteredDuringAPushIsFirstCalledOnTheNextPush) {
  a.during = [&] {
    bus.Register(money, b.Money());
    a.during = nullptr;
  };
  bus.Register(money, a.Money());
  // b joined while a was running, so it is missing here and follows a in the next push.
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney"));
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "b.OnMoney"));
}

TEST_F(EventBus, HandlerMayPushAnotherEvent) {
  // The inner push runs to its end inside a's handler, and its entry lands in the log that the
  // outer Push returns.
  a.during = [&] { bus.PushEvent(pellmire::UConst::Event_OnDefeatBrick); };
  bus.Register(money, a.Money());
  bus.Register(pellmire::UConst::Event_OnDefeatBrick, b.Brick());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "b.OnBrick"));
}

TEST_F(EventBus, ReleaseDropsEveryRegistration) {
  bus.Register(money, a.Money());
  bus.Register(pellmire::UConst::Event_OnDefeatBrick, b.Brick());
  bus.Release();
  EXPECT_THAT(Push(money), IsEmpty());
  EXPECT_THAT(Push(pellmire::UConst::Event_OnDefeatBrick), IsEmpty());
  EXPECT_EQ(bus.HandlerCount(money), 0u);

  bus.Register(money, b.Money());
  EXPECT_THAT(Push(money), ElementsAre("b.OnMoney")) << "the bus works on after a Release";
}

TEST_F(EventBus, ReleaseDuringAPushFinishesThatPush) {
  // The running push still reaches b after the bus has been emptied. Only the second push finds
  // nothing.
  a.during = [&] { bus.Release(); };
  bus.Register(money, a.Money());
  bus.Register(money, b.Money());
  EXPECT_THAT(Push(money), ElementsAre("a.OnMoney", "b.OnMoney"));
  EXPECT_THAT(Push(money), IsEmpty());
}

// Keeps what each call received.
struct Catcher {
  struct Seen {
    const void* sender;
    // Kept to compare addresses between catchers. The event is not read through this pointer once
    // the push is over.
    const Event* event;
    // Copied into a string of its own, so the check does not depend on what the event's type
    // refers to after the push.
    std::string type;
    const void* obj;
    const std::vector<std::any>* args;
  };
  std::vector<Seen> seen;
  void On(const void* sender, const Event& e) {
    seen.push_back({sender, &e, std::string(e.type), e.obj, e.eventArgs.args});
  }
};

TEST_F(EventBus, EveryHandlerOfAPushGetsTheSameEventWithTypeSenderAndArgs) {
  Catcher first;
  Catcher second;
  bus.Register(money, EventHandler::Of<&Catcher::On>(&first));
  bus.Register(money, EventHandler::Of<&Catcher::On>(&second));
  // Only the address matters: it gives the push a sender that can be recognised.
  const int sender = 0;
  const std::vector<std::any> args{std::any(3), std::any(std::string("x"))};
  bus.PushEvent(money, &sender, &args);
  bus.PushEvent(money);

  ASSERT_EQ(first.seen.size(), 2u);
  ASSERT_EQ(second.seen.size(), 2u);
  // Taken after both pushes, since a further push_back could move the vector's elements and leave
  // this reference dangling.
  const Catcher::Seen& got = first.seen[0];
  EXPECT_EQ(got.sender, &sender);
  EXPECT_EQ(got.obj, &sender);
  EXPECT_EQ(got.type, "eventMoneyChange");
  EXPECT_EQ(got.args, &args);
  EXPECT_EQ(std::any_cast<int>(got.args->at(0)), 3);
  EXPECT_EQ(second.seen[0].event, got.event) << "one Event object per push";

  EXPECT_EQ(first.seen[1].sender, nullptr);
  EXPECT_EQ(first.seen[1].obj, nullptr);
  EXPECT_EQ(first.seen[1].args, nullptr) << "a push may carry no arguments";
  EXPECT_EQ(first.seen[1].type, "eventMoneyChange");
}

TEST_F(EventBus, TheBusIsOneServicePerWorld) {
  EXPECT_EQ(&EventManager::Instance(), &bus);
  bus.Register(money, a.Money());
  {
    // While this world exists, Instance gives its bus. When it is destroyed at the end of the
    // block, the outer bus is current again with its one registration intact.
    testing_support::TestWorld other;
    EXPECT_NE(&EventManager::Instance(), &bus);
    EXPECT_EQ(EventManager::Instance().HandlerCount(money), 0u) << "a new world starts clean";
  }
  EXPECT_EQ(&EventManager::Instance(), &bus);
  EXPECT_EQ(bus.HandlerCount(money), 1u);
}

}  // namespace
}  // namespace framework_test
