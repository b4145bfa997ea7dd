/*
 * Checks the start-up gate of the shared Firebase integrator: dependency check, then anonymous
 * sign-in, then ready a few frames later. The first two tests follow the good path, including the
 * messaging token that arrives afterwards. The parameterised suite breaks one step per case and
 * expects the gate to stay shut with a single error line. Outcomes and latencies have to be
 * scripted before Init, because Init sets the chain going.
 */
#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Engine/Core/Time.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Sdk/MobileBackend/App.h"
#include "Sdk/MobileBackend/Auth.h"
#include "Sdk/MobileBackend/Messaging.h"
#include "tests/Framework/Integrator/OnlineFixture.h"

namespace {

using Halvex::Framework::Core::GeneralCoroutine;
using Halvex::Framework::Integrator::Firebase::FirebaseIntegrator;
namespace Backend = Sdk::MobileBackend;

class FirebaseIntegratorTest : public Testing::OnlineFixture {
 protected:
  static FirebaseIntegrator& Integrator() { return FirebaseIntegrator::Instance(); }
};

TEST_F(FirebaseIntegratorTest, TheGateOpensAfterTheChecksAndASecondInitStartsNothing) {
  Backend::Auth::SetLatency(0.5f);
  Integrator().Init();
  Integrator().Init();
  EXPECT_FALSE(Integrator().IsReady());
  EXPECT_EQ(Backend::App::CheckCount(), 1);

  // The sign-in ends in a routine step about 0.5 s in; the gate opens no earlier than two
  // frames later (one for the wait, one for the next-frame step).
  StepFrames(20);
  // The sign-in has been requested by now but has not answered, so the frame in which it ends can
  // be caught exactly below.
  ASSERT_FALSE(log_.Contains("User signed in successfully"));
  EXPECT_EQ(Backend::Auth::SignInCount(), 1);
  ASSERT_TRUE(StepUntil([this] { return log_.Contains("User signed in successfully"); }));
  // StepUntil tests its condition before each step, so this is the first frame in which the log
  // line is visible. If that is frame 31, the gate must be shut in 31 and 32 and open in 33 or 34.
  const std::int64_t signedInFrame = Engine::Time::FrameCount();
  EXPECT_FALSE(Integrator().IsReady());
  StepFrame();
  EXPECT_FALSE(Integrator().IsReady());
  ASSERT_TRUE(StepUntil([] { return FirebaseIntegrator::Instance().IsReady(); }, 0.1));
  EXPECT_GE(Engine::Time::FrameCount(), signedInFrame + 2);
  EXPECT_LE(Engine::Time::FrameCount(), signedInFrame + 3);

  // A waiting user runs one frame after it sees the gate open.
  std::int64_t ranAt = 0;
  GeneralCoroutine::WaitUntilReady([] { return Integrator().IsReady(); }, [&ranAt] { ranAt = Engine::Time::FrameCount(); });
  // The gate is already open, yet the action does not run inside the call; it takes the next
  // frame, as it would for a user who had to wait.
  EXPECT_EQ(ranAt, 0);
  StepFrame();
  EXPECT_EQ(ranAt, Engine::Time::FrameCount());
  EXPECT_EQ(Backend::App::CheckCount(), 1);
  EXPECT_EQ(Backend::Auth::SignInCount(), 1);
}

TEST_F(FirebaseIntegratorTest, TheTokenIsKeptButNeverLogged) {
  Integrator().Init();
  ASSERT_TRUE(StepUntil([] { return FirebaseIntegrator::Instance().IsReady(); }));
  // An open gate does not imply a token: it stays empty until messaging delivers one.
  EXPECT_FALSE(Integrator().Token());
  Backend::Messaging::DeliverToken("secret-token-123");
  EXPECT_EQ(Integrator().Token(), "secret-token-123");
  EXPECT_FALSE(log_.Contains("secret-token-123"));
}

// A failed step shuts the gate for the whole process, so every case runs in a process of its own.
struct DeadEnd {
  const char* name;
  std::function<void()> script;
  // The start of the expected error message, not all of it; a fault adds its own text after the
  // colon.
  const char* errorLine;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DeadEnd. Failures then show the case name instead of raw bytes.
void PrintTo(const DeadEnd& deadEnd, std::ostream* out) { *out << deadEnd.name; }

class FirebaseGateDeadEnd : public FirebaseIntegratorTest, public ::testing::WithParamInterface<DeadEnd> {};

TEST_P(FirebaseGateDeadEnd, KeepsTheGateShutAndSaysWhy) {
  GetParam().script();
  Integrator().Init();
  // Long enough for a retry or a late opening of the gate to show itself.
  StepSeconds(5);
  EXPECT_FALSE(Integrator().IsReady());
  EXPECT_FALSE(Integrator().Token());
  ASSERT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
  // rfind with position 0 can match only at the very start, so this is a prefix test. The size
  // assertion above keeps the index valid.
  EXPECT_EQ(log_.OfType(Engine::LogType::Error)[0].message.rfind(GetParam().errorLine, 0), 0u)
      << log_.OfType(Engine::LogType::Error)[0].message;
  // An upper bound, because a case may fail before the sign-in is reached.
  EXPECT_LE(Backend::Auth::SignInCount(), 1) << "nothing retries";
}

// The last argument turns each case name into part of the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Steps, FirebaseGateDeadEnd,
    ::testing::Values(
        DeadEnd{"DependencyMissing",
                [] { Backend::App::SetDependencyStatus(Backend::DependencyStatus::UnavailableMissing); },
                "Could not resolve all Firebase dependencies: UnavailableMissing"},
        DeadEnd{"SignInFaults", [] { Backend::Auth::SetSignInOutcome(Backend::SignInOutcome::Faults); },
                "SignInAnonymouslyAsync encountered an error: "},
        DeadEnd{"SignInCancelled", [] { Backend::Auth::SetSignInOutcome(Backend::SignInOutcome::IsCanceled); },
                "SignInAnonymouslyAsync was canceled."}),
    [](const ::testing::TestParamInfo<DeadEnd>& info) { return std::string(info.param.name); });

}  // namespace
