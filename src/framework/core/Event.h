#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace fw {

template <class Sig> class Event;

// A typed event bound to one handler per instance, raised synchronously. Raising an unbound
// event does nothing; an unbound event with a Boolean result yields false.
template <class R, class... Args> class Event<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;

    void bind(Handler handler) { handler_ = std::move(handler); }
    bool isBound() const { return static_cast<bool>(handler_); }

    R raise(Args... args) const {
        if (!handler_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        // Copy first: a handler may rebind the event while it runs.
        const Handler handler = handler_;
        return handler(std::forward<Args>(args)...);
    }

private:
    Handler handler_;
};

} // namespace fw
