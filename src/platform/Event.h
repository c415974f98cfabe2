#pragma once
// Typed events: listeners are called in the order they were added. Adding or removing a
// listener while the event is being raised takes effect from the next raise.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener fn) {
        ListenerId id = ++nextId_;
        mutableList().push_back({id, std::move(fn)});
        return id;
    }
    ListenerId operator+=(Listener fn) { return AddListener(std::move(fn)); }

    void RemoveListener(ListenerId id) {
        auto& l = mutableList();
        l.erase(std::remove_if(l.begin(), l.end(), [id](const Entry& e) { return e.id == id; }), l.end());
    }
    void RemoveAllListeners() { mutableList().clear(); }

    void Invoke(Args... args) const {
        // Hold the list being raised: a change made by a listener copies it (mutableList).
        std::shared_ptr<const List> snapshot = list_;
        for (const Entry& e : *snapshot) e.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t ListenerCount() const { return list_->size(); }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    using List = std::vector<Entry>;

    List& mutableList() {
        if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);  // a raise holds the old one
        return *list_;
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
    ListenerId nextId_ = 0;
};

}  // namespace engine
