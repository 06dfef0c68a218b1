#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

template <class Signature>
class Callback;

/// A hook that knows its owner: `{this, &Page::onClosed}` or `{this, [this](int n) { ... }}`. Calling one that is
/// empty, or whose owner is gone, does nothing and gives a default result. It may replace or clear itself while it
/// runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Body>
    Callback(Owner* owner, Body body) : owner_(owner->Entity::handle()) {
        if constexpr (std::is_member_function_pointer_v<Body>) {
            function_ = std::make_shared<Function>([owner, body](Args... args) {
                return static_cast<Result>((owner->*body)(std::forward<Args>(args)...));
            });
        } else {
            function_ = std::make_shared<Function>(std::move(body));
        }
    }
    template <class Owner, class Body>
    Callback(Ref<Owner> owner, Body body) : Callback(&*owner, std::move(body)) {}

    /// For a function whose captures outlive every call: statics, tests, records that last the whole run.
    static Callback unowned(Function function) {
        Callback callback;
        callback.function_ = std::make_shared<Function>(std::move(function));
        return callback;
    }

    explicit operator bool() const { return function_ && (owner_.slot == 0 || owner_.entity()); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = function_;
        return (*running)(std::forward<Args>(args)...);
    }

    /// Clears the hook and returns what it held: `hook.take()()` fires once and lets the callee set it again.
    Callback take() { return std::exchange(*this, nullptr); }

private:
    Handle owner_;
    std::shared_ptr<Function> function_;
};

}  // namespace engine
