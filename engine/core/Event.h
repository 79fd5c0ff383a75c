#pragma once
// Multicast events: handlers run synchronously in the order added; a dispatch sees the handler list
// as it was when it began, so adding or removing during a dispatch takes effect from the next one.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a connection needs to know about the event it came from.
struct EventCore {
  virtual ~EventCore() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Identifies one handler of one event. Copyable; Disconnect() is safe after the event is gone.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

  void Disconnect() {
    if (auto core = core_.lock()) core->Remove(id_);
    core_.reset();
  }
  bool Connected() const { return !core_.expired() && id_ != 0; }

 private:
  std::weak_ptr<detail::EventCore> core_;
  std::uint64_t id_ = 0;
};

// A connection that disconnects itself when it goes away: a component keeps these so that its
// handlers end with it.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      connection_.Disconnect();
      connection_ = std::exchange(other.connection_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.Disconnect(); }

  void Disconnect() { connection_.Disconnect(); }
  bool Connected() const { return connection_.Connected(); }

 private:
  Connection connection_;
};

// Keeps several scoped connections together; everything disconnects when the set goes away.
class ConnectionSet {
 public:
  void Add(Connection c) { connections_.emplace_back(std::move(c)); }
  ConnectionSet& operator+=(Connection c) {
    Add(std::move(c));
    return *this;
  }
  void DisconnectAll() { connections_.clear(); }

 private:
  std::vector<ScopedConnection> connections_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  // An event is a value of its owner: copying an owner does not copy who listens to it.
  Event(const Event&) : core_(std::make_shared<Core>()) {}
  Event& operator=(const Event&) { return *this; }

  // Adds a handler after the existing ones; the returned connection removes exactly this handler.
  [[nodiscard]] Connection Add(Handler handler) {
    std::uint64_t id = ++core_->nextId;
    auto next = std::make_shared<List>(*core_->handlers);
    next->push_back({id, std::make_shared<Handler>(std::move(handler))});
    core_->handlers = std::move(next);
    return Connection(core_, id);
  }
  [[nodiscard]] Connection operator+=(Handler handler) { return Add(std::move(handler)); }

  // Removes every handler.
  void Clear() { core_->handlers = std::make_shared<List>(); }

  bool Empty() const { return core_->handlers->empty(); }
  std::size_t Count() const { return core_->handlers->size(); }
  explicit operator bool() const { return !Empty(); }

  // Calls every handler in the order added.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = core_->handlers;
    for (const auto& entry : *snapshot) (*entry.handler)(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  using List = std::vector<Entry>;
  struct Core final : detail::EventCore {
    std::shared_ptr<const List> handlers = std::make_shared<List>();
    std::uint64_t nextId = 0;
    void Remove(std::uint64_t id) override {
      auto next = std::make_shared<List>();
      next->reserve(handlers->size());
      for (const auto& e : *handlers)
        if (e.id != id) next->push_back(e);
      handlers = std::move(next);
    }
  };
  std::shared_ptr<Core> core_;
};

// An event that only its owner raises and clears; everyone else may listen (Add, Empty, Count).
// The owner declares it as a member: engine::OwnedEvent<Minable> FullCutEvent;
template <class Owner, class... Args>
class OwnedEvent {
 public:
  using Handler = typename Event<Args...>::Handler;

  // Adds a handler after the existing ones; the returned connection removes exactly this handler.
  [[nodiscard]] Connection Add(Handler handler) { return event_.Add(std::move(handler)); }
  [[nodiscard]] Connection operator+=(Handler handler) { return Add(std::move(handler)); }

  bool Empty() const { return event_.Empty(); }
  std::size_t Count() const { return event_.Count(); }
  explicit operator bool() const { return !Empty(); }

 private:
  friend Owner;
  void Invoke(Args... args) const { event_.Invoke(args...); }
  void operator()(Args... args) const { Invoke(args...); }
  void Clear() { event_.Clear(); }

  Event<Args...> event_;
};

}  // namespace engine
