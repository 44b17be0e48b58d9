#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace eng {

using ListenerId = uint64_t;

// A multicast event. Listeners run in subscription order over the list as it stood when the raise
// began: one added during a raise runs from the next raise, one removed is skipped. A listener bound
// to an owner is dropped, never called, once the owner has died.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId Add(Fn fn) { return AddEntry(nullptr, std::move(fn)); }
    ListenerId Add(const Object* owner, Fn fn) {
        return AddEntry(owner ? owner->lifeToken() : nullptr, std::move(fn));
    }

    // Removing a listener that is not there does nothing.
    void Remove(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id) Drop(e);
        Compact();
    }
    void RemoveOwner(const Object* owner) {
        if (!owner) return;
        for (auto& e : entries_)
            if (e.owner == owner->lifeToken()) Drop(e);
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) Drop(e);
        Compact();
    }

    void Invoke(Args... args) {
        // Compacts even when a listener throws, so removals are never stuck behind a failed raise.
        struct RaiseScope {
            Event& e;
            explicit RaiseScope(Event& ev) : e(ev) { ++e.raising_; }
            ~RaiseScope() {
                --e.raising_;
                e.Compact();
            }
        } scope(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.removed) continue;
            if (e.owner && !e.owner->alive) {
                Drop(e);
                continue;
            }
            e.fn(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

    int count() const {
        int n = 0;
        for (const auto& e : entries_)
            if (!e.removed && (!e.owner || e.owner->alive)) ++n;
        return n;
    }
    bool empty() const { return count() == 0; }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<LifeToken> owner;
        Fn fn;
        bool removed = false;
    };

    ListenerId AddEntry(std::shared_ptr<LifeToken> owner, Fn fn) {
        const ListenerId id = nextId_++;
        entries_.push_back(Entry{id, std::move(owner), std::move(fn)});
        return id;
    }
    void Drop(Entry& e) {
        if (e.removed) return;
        e.removed = true;
        ++dropped_;
    }
    // Entries are only erased outside a raise, so a running listener is never moved or freed.
    void Compact() {
        if (raising_ > 0 || dropped_ == 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        dropped_ = 0;
    }

    std::deque<Entry> entries_;  // a deque keeps references valid while listeners are added
    ListenerId nextId_ = 1;
    int raising_ = 0;
    int dropped_ = 0;
};

}  // namespace eng
