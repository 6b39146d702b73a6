// The invoke queue: methods called by name after a delay, once or repeating.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
struct Anchor;
struct TimeState;

class InvokeQueue {
public:
    explicit InvokeQueue(const TimeState& time) : time_(time) {}

    // Calls the owner's named method after `delay` seconds of game time, then every `rate` seconds
    // when rate > 0. A name the owner did not expose gets an error and no entry.
    void Add(Behaviour& owner, const std::string& method, float delay, float rate);
    // Every pending call of the owner, or those of `method`.
    void Cancel(Behaviour& owner, const std::string* method);
    bool Has(const Behaviour& owner, const std::string* method) const;
    // Makes the calls that are due, in the order they were added.
    void Run();
    // Real seconds until the next call is due, Engine::kNothingDue for none.
    double SecondsUntilDue() const;
    // Drops cancelled entries and those whose owner is gone.
    void Compact();
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Behaviour* owner;
        std::shared_ptr<Anchor> anchor;
        std::string method;
        double at;
        double rate;  // < 0: once
        bool cancelled = false;
    };

    const TimeState& time_;
    std::vector<Entry> entries_;
};

}  // namespace engine
