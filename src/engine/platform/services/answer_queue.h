#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// How a back end treats requests. Only the game service can be `late`: it serves, and its answers wait until its
/// behaviour is changed again.
enum class ServiceBehaviour { ok, fail, silent, late };

/// Holds the answers of the back ends until a later frame.
class AnswerQueue {
public:
    /// An empty `done` is allowed: the caller does not want the answer.
    template <class Done, class Answer>
    void post(Done done, Answer answer) {
        if (!done) return;
        fresh_.push_back([done = std::move(done), answer = std::move(answer)] { done(answer); });
    }

    /// Call once a frame. An answer sits out one call, which may still be in the frame of its request.
    void deliver() {
        const auto answers = std::exchange(due_, std::exchange(fresh_, {}));
        for (const auto& answer : answers) answer();
    }

private:
    std::vector<std::function<void()>> fresh_;
    std::vector<std::function<void()>> due_;
};

}  // namespace engine
