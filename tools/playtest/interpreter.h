#pragma once

#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace playtest {

/// Runs the commands of a play script; docs/playtest.md lists them.
class Interpreter {
public:
    Interpreter(Driver& driver, std::uint64_t seed) : driver_(driver), monkey_(seed) {}

    /// Throws a Failure when the command is malformed or does not hold.
    void run(std::string_view line);

private:
    class Words;

    /// "KEY VALUE" as a test of the state. The value may begin with <, >, <=, >= or !=, and may be `marked`.
    std::function<bool()> read_condition(Words& words) const;
    std::string state_of(const std::string& key) const;

    void wait(Words& words);
    void until(Words& words);
    void expect(Words& words);
    void mark(Words& words);
    void state(Words& words);
    void print(Words& words);
    void buttons(Words& words);
    void tree(Words& words);
    void tap(Words& words);
    void touch(Words& words);
    void back(Words& words);
    void focus(Words& words);
    void frame(Words& words);
    void autoplay(Words& words);
    void settle(Words& words);
    void bot(Words& words);
    void monkey(Words& words);
    void shot(Words& words);
    void draw(Words& words);
    void scene(Words& words);
    void spawn(Words& words);
    void pref(Words& words);
    void prefs(Words& words);
    void cloud(Words& words);
    void service(Words& words);
    void clock(Words& words);

    Driver& driver_;
    Bot bot_;
    Monkey monkey_;
};

}  // namespace playtest
