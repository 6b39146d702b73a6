// Event: a list of listeners added by code and invoked in order.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners added by code. Listeners added or removed while it fires take effect next time.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Listener fn) {
        Id id = ++lastId_;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine
