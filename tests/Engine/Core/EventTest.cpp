/*
 * Checks how long a handler stays attached to an event. Add returns a subscription that holds the
 * connection: destroying or resetting it removes the handler, even in the middle of an Invoke, and
 * it may outlive the event.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Event, SubscriptionRemovesHandlerWhenDestroyed) {
  Engine::Event<int> event;
  int sum = 0;
  {
    auto sub = event.Add([&](int v) { sum += v; });
    event.Invoke(2);
  }
  event.Invoke(5);
  EXPECT_EQ(sum, 2);
  EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, HandlersMayAddAndRemoveDuringInvoke) {
  Engine::Event<> event;
  std::vector<std::string> calls;
  Engine::Subscription second;
  Engine::Subscription late;
  auto first = event.Add([&] {
    calls.push_back("first");
    second.Reset();  // removed before its turn: must not run
    // Added while Invoke is running, so it has to wait for the next one; it is reset before that
    // comes and never gets into the list.
    late = event.Add([&] { calls.push_back("late"); });
  });
  second = event.Add([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  late.Reset();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Event, HandlerMayRemoveItselfAndSubscriptionOutlivesEvent) {
  Engine::Subscription sub;
  int calls = 0;
  {
    Engine::Event<> event;
    sub = event.Add([&] {
      ++calls;
      sub.Reset();
    });
    event.Invoke();
    event.Invoke();
  }
  EXPECT_EQ(calls, 1);
  sub.Reset();  // the event is gone: nothing to do, nothing to crash
  EXPECT_FALSE(sub.Connected());
}

}  // namespace
