#pragma once
// Typed events: Add returns a Subscription that removes its handler when it dies.
// Handlers may add or remove handlers (their own included) while the event is invoked:
// removed ones are skipped at once, added ones run from the next invoke.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

/// Keeps one handler connected; disconnects when reset or destroyed.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      state_ = std::move(other.state_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  /// Disconnects the handler now.
  void Reset() {
    if (auto state = state_.lock(); state && id_ != 0) state->Remove(id_);
    state_.reset();
    id_ = 0;
  }
  /// Leaves the handler connected for the event's whole life.
  void Release() {
    state_.reset();
    id_ = 0;
  }
  bool Connected() const { return id_ != 0 && !state_.expired(); }

 private:
  std::weak_ptr<detail::EventStateBase> state_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Add(Handler handler) {
    const std::uint64_t id = ++state_->nextId;
    state_->slots.push_back(Slot{id, std::move(handler)});
    return Subscription(state_, id);
  }

  /// Connects a handler for the whole life of the event (no subscription to keep).
  void AddForever(Handler handler) { Add(std::move(handler)).Release(); }

  void Invoke(Args... args) {
    // Keep the state alive even if a handler destroys the event's owner.
    std::shared_ptr<State> state = state_;
    const std::size_t count = state->slots.size();
    ++state->depth;
    struct DepthGuard {
      State& s;
      ~DepthGuard() {
        if (--s.depth == 0 && s.dirty) s.Compact();
      }
    } guard{*state};
    for (std::size_t i = 0; i < count; ++i) {
      if (state->slots[i].id == 0) continue;
      // Slots live in a deque and are only erased outside an invoke, so this reference
      // stays valid while the handler adds or removes others.
      state->slots[i].handler(args...);
    }
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& slot : state_->slots) n += slot.id != 0 ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& slot : state_->slots) slot.id = 0;
    state_->dirty = true;
    if (state_->depth == 0) state_->Compact();
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
  };
  struct State final : detail::EventStateBase {
    std::deque<Slot> slots;
    std::uint64_t nextId = 0;
    int depth = 0;
    bool dirty = false;
    void Remove(std::uint64_t id) override {
      for (auto& slot : slots) {
        if (slot.id == id) {
          slot.id = 0;
          dirty = true;
          break;
        }
      }
      if (depth == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
      dirty = false;
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace Engine
