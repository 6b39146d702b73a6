// The invoke queue: adding, cancelling and making the delayed calls by name.
#include "engine/core/invoke_queue.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/game_object.h"

namespace engine {

// Keeps a list of named calls with the game time each is due, and makes them through the owner's
// CallMethod. Add appends entries, Run makes the due calls, and Cancel only flags entries, so
// indexes stay valid while Run is going; Compact later removes the flagged ones and those whose
// owner has died.
void InvokeQueue::Add(Behaviour& owner, const std::string& method, float delay, float rate) {
    if (!owner.HasMethod(method)) {
        Debug::LogError("Trying to Invoke method: " + owner.gameObject().name + "." + method + " couldn't be called.");
        return;
    }
    // A negative delay counts as 0, and any rate of 0 or less is stored as -1, meaning once.
    entries_.push_back({&owner, owner.anchor(), method, time_.time + std::max(0.0f, delay), rate > 0 ? rate : -1.0});
}

void InvokeQueue::Cancel(Behaviour& owner, const std::string* method) {
    for (auto& inv : entries_)
        if (inv.owner == &owner && (!method || inv.method == *method)) inv.cancelled = true;
}

bool InvokeQueue::Has(const Behaviour& owner, const std::string* method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& inv) {
        return !inv.cancelled && inv.owner == &owner && (!method || inv.method == *method);
    });
}

void InvokeQueue::Run() {
    // Entries added by the calls themselves lie past `n` and wait for the next Run.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Calls may add invokes, so the entry is re-read by index every time.
        while (!entries_[i].cancelled && entries_[i].anchor->object && entries_[i].at <= time_.time + kTimeEpsilon) {
            Behaviour* owner = entries_[i].owner;
            // The name is copied because a call that adds an entry may reallocate the vector. The
            // entry is also rescheduled or flagged before the call, so a method can invoke itself
            // again, and a late repeat catches up: due at 1.0 with rate 0.5, it is called three
            // times at time 2.0.
            std::string method = entries_[i].method;
            if (entries_[i].rate > 0)
                entries_[i].at += entries_[i].rate;
            else
                entries_[i].cancelled = true;
            owner->CallMethod(method);
        }
    }
}

double InvokeQueue::SecondsUntilDue() const {
    double due = Engine::kNothingDue;
    for (const Entry& inv : entries_)
        if (!inv.cancelled && inv.anchor->object) due = std::min(due, GameSecondsToReal(inv.at - time_.time, time_.timeScale));
    return due;
}

void InvokeQueue::Compact() {
    std::erase_if(entries_, [](const Entry& inv) { return inv.cancelled || !inv.anchor->object; });
}

}  // namespace engine
