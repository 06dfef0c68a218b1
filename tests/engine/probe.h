/*
 * Records the hooks that components receive as text, so that a test can compare a whole order of
 * calls across objects at once. Each hook passes through note(), which lets a test act from inside
 * it by way of `react`. Taking the journal empties it, so each check covers what happened since
 * the last.
 */
#pragma once

#include "support/engine_test.h"

namespace engine {

/// Writes every hook that it gets into one shared journal, as "name.hook ".
class Probe : public Component {
    COMPONENT(Probe, Component)

    ENUM(Mood, calm = -1, wild);
    struct Link {
        int number = 0;
        Ref<Object> target;
        FIELDS(number, target)
    };

    Mood mood = Mood::calm;
    Ref<Probe> partner;
    std::vector<Link> links;
    FIELDS(mood, partner, links)

    /// Called after each entry, with the hook's name.
    std::function<void(std::string_view)> react;
    bool notes_updates = true;

    static std::string take_journal() { return std::exchange(journal_, {}); }

    void note(std::string_view hook) {
        journal_ += fmt::format("{}.{} ", object().name(), hook);
        // Runs after the entry is written, so hooks set off by the reaction are noted behind their
        // cause.
        if (react) react(hook);
    }

private:
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void on_start() override { note("start"); }
    void on_update() override {
        if (notes_updates) note("update");
    }
    void on_destroy() override { note("destroy"); }
    void on_contact(const Contact& contact) override { note("contact:" + contact.other->name()); }
    void on_animation_event(std::string_view name, int) override { note(name); }

    static inline std::string journal_;
};

class EarlyProbe : public Probe {
    COMPONENT(EarlyProbe, Probe)
    static constexpr int update_priority = -1;
};

}  // namespace engine
