/*
 * Carries out a playtest script line by line. The first word picks a method from a table; the
 * method takes its own words from the left and acts through the driver, the bot or the monkey.
 * Whatever cannot be read or does not hold throws a Failure, which leaves the rest of the command
 * undone. Commands that play or look at the scene have the driver boot first, while those for
 * preferences, services, the clock and the frame length do not, so they can prepare the game
 * before its first scene loads.
 */
#include "playtest/interpreter.h"

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/loop.h"
#include "engine/platform/services/services.h"
#include "engine/storage/prefs.h"
#include "game/combat/pickups/field_item.h"
#include "game/stage/runner/vorn_runner.h"
#include "playtest/buttons.h"
#include "playtest/game_state.h"

namespace playtest {

namespace {

void require(bool holds, const std::string& reason) {
    if (!holds) throw Failure(reason);
}

/// Marks are kept in the environment, which outlasts a `restart`.
std::string mark_variable(const std::string& key) { return "VORN_PLAYTEST_MARK_" + key; }

// With no sign or with `!=` the texts themselves are compared, so 5 and 5.0 differ. The ordering
// signs need a number on both sides and do not hold otherwise. For 7 against `>=5`, the numbers
// differ, 7 is not less and the sign does not start with `<`, so the two answers agree and it
// holds.
bool compare(const std::string& actual, std::string_view sign, const std::string& wanted) {
    if (sign.empty() || sign == "!=") return (actual == wanted) == sign.empty();
    const auto left = parse_double(actual), right = parse_double(wanted);
    if (!left || !right) return false;
    return *left == *right ? sign.ends_with('=') : (*left < *right) == sign.starts_with('<');
}

}  // namespace

/// The words of one line, taken from the left.
class Interpreter::Words {
public:
    explicit Words(std::string_view line) : rest_(trim(line)) {}

    // A `#` also ends the words in mid-line: after `wait 1 # pause` has taken its number, nothing
    // counts as left.
    bool is_empty() const { return rest_.empty() || rest_.starts_with('#'); }

    std::string word() {
        require(!is_empty(), "the command needs more words");
        const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = trim(rest_.substr(first.size()));
        return std::string(first);
    }

    /// The position of the next word among `choices`.
    int one_of(std::initializer_list<std::string_view> choices) {
        const std::string next = word();
        const auto* found = std::ranges::find(choices, next);
        require(found != choices.end(),
                fmt::format("'{}' is wrong here; {}", next, suggest(next, {choices.begin(), choices.end()})));
        // Callers switch on this position or index arrays with it, so the order of their choices
        // matters.
        return static_cast<int>(found - choices.begin());
    }

    double number() { return parsed(parse_double, "a number"); }
    int integer() { return parsed(parse_int, "a whole number"); }
    float real() { return parsed(parse_float, "a number"); }
    // Takes the text as it is, with its inner spaces and any `#`, and leaves nothing behind for
    // run to find surplus.
    std::string remainder() { return std::string(std::exchange(rest_, {})); }

private:
    template <class Number>
    Number parsed(std::optional<Number> (*parse)(std::string_view), std::string_view what) {
        const std::string next = word();
        require(parse(next).has_value(), fmt::format("'{}' is not {}", next, what));
        return *parse(next);
    }

    // A view into the caller's line, which must outlive this object.
    std::string_view rest_;
};

void Interpreter::run(std::string_view line) {
    static const std::map<std::string, void (Interpreter::*)(Words&)> commands = {
        {"wait", &Interpreter::wait},         {"until", &Interpreter::until},     {"expect", &Interpreter::expect},
        {"mark", &Interpreter::mark},         {"state", &Interpreter::state},     {"buttons", &Interpreter::buttons},
        {"tree", &Interpreter::tree},         {"tap", &Interpreter::tap},         {"touch", &Interpreter::touch},
        {"back", &Interpreter::back},         {"focus", &Interpreter::focus},     {"frame", &Interpreter::frame},
        {"autoplay", &Interpreter::autoplay}, {"settle", &Interpreter::settle},   {"bot", &Interpreter::bot},
        {"monkey", &Interpreter::monkey},     {"shot", &Interpreter::shot},       {"scene", &Interpreter::scene},
        {"spawn", &Interpreter::spawn},       {"pref", &Interpreter::pref},       {"prefs", &Interpreter::prefs},
        {"cloud", &Interpreter::cloud},       {"service", &Interpreter::service}, {"clock", &Interpreter::clock},
        {"print", &Interpreter::print},       {"draw", &Interpreter::draw},
    };
    Words words(line);
    if (words.is_empty()) return;
    const std::string name = words.word();
    require(commands.contains(name), fmt::format("there is no command '{}'", name));
    (this->*commands.at(name))(words);
    // Checked after the command has acted: `back twice` presses the key and then fails.
    require(words.is_empty(), "the command has too many words");
}

std::string Interpreter::state_of(const std::string& key) const {
    // The bot and the driver answer these three keys, which read_state does not know. Times are
    // rounded to tenths before they are compared, so 16.64 reads 16.6.
    const auto value = key == "tries"            ? std::to_string(bot_.most_tries())
                       : key == "frame_ms"       ? fmt::format("{:.1f}", driver_.last_frame().wall_ms)
                       : key == "main_thread_ms" ? fmt::format("{:.1f}", driver_.last_frame().main_thread_ms)
                                                 : read_state(key);
    require(value.has_value(), fmt::format("there is no state key '{}'", key));
    return *value;
}

std::function<bool()> Interpreter::read_condition(Words& words) const {
    const std::string key = words.word();
    std::string wanted = words.word();
    // Sign and value share one word: `>=50` splits into `>=` and `50`, while a plain `50` has an
    // empty sign. `>marked` compares with the value that `mark` stored for the same key.
    const std::string sign = wanted.substr(0, wanted.find_first_not_of("<>=!"));
    wanted.erase(0, sign.size());
    if (wanted == "marked") {
        const char* marked = std::getenv(mark_variable(key).c_str());
        require(marked != nullptr, fmt::format("'{}' was not marked", key));
        wanted = marked;
    }
    // The words are copied into the closure, as they are gone once this returns. The mark was read
    // above, once; the state is read again at each call.
    return [=, this] { return compare(state_of(key), sign, wanted); };
}

// ---- Time and state ----

void Interpreter::wait(Words& words) { driver_.run(words.number()); }

void Interpreter::until(Words& words) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed. `until coin >=100 30` must give up its condition before its seconds.
    const auto condition = read_condition(words);
    require(driver_.run(words.number(), condition), "the time ran out");
}

// Zero seconds run no frame, so the condition is asked once, of the state as it stands.
void Interpreter::expect(Words& words) { require(driver_.run(0., read_condition(words)), "it does not read so"); }

void Interpreter::mark(Words& words) {
    driver_.boot();
    // The body runs before the test, so a `mark` without a key fails in word() instead of passing
    // silently.
    do {
        const std::string key = words.word();
        // The last argument lets a new mark replace an older one of the same key.
        setenv(mark_variable(key).c_str(), state_of(key).c_str(), 1);
    } while (!words.is_empty());
}

void Interpreter::state(Words&) {
    driver_.boot();
    fmt::print("{}\n", state_json());
}

void Interpreter::print(Words& words) {
    driver_.boot();
    std::string line = state_of(words.word());
    while (!words.is_empty()) line += ' ' + state_of(words.word());
    fmt::print("{}\n", line);
}

void Interpreter::buttons(Words& words) {
    driver_.boot();
    if (words.is_empty()) return fmt::print("{}\n", buttons_json());
    words.one_of({"fit"});
    constexpr float thumb = 48.f;  // pixels on the short side
    const std::vector<std::string> faults = button_layout_faults(thumb);
    std::string told;
    // All faults are joined, so that one failure tells everything that is wrong with the layout.
    for (const std::string& fault : faults) (told += told.empty() ? "" : "; ") += fault;
    require(faults.empty(), told);
}

void Interpreter::tree(Words& words) {
    driver_.boot();
    const std::string name = words.remainder();
    const Ref<Object> root = Scene::find_object(name);
    // A null root is accepted only without a name; describe_tree then starts from the scene's
    // roots.
    require(root || name.empty(), "there is no such active object");
    fmt::print("{}", describe_tree(root));
}

void Interpreter::frame(Words& words) {
    const float seconds = words.real();
    // The driver divides by this length to count frames, so zero must not get through.
    require(seconds >= .001f, "a frame takes at least 0.001 s");
    driver_.frame_seconds = std::min(seconds, Time::longest_frame);
}

// Counts in seconds from the clock's present reading, so repeated commands add up.
void Interpreter::clock(Words& words) { WallClock::simulate(WallClock::now_ms() + words.number() * 1000.); }

// ---- Input ----

void Interpreter::tap(Words& words) {
    driver_.boot();
    const auto button = find_button(words.word());
    require(button.has_value(), "no such button can be pressed; these can: " + buttons_json());
    // The centre is that of the visible part, so the tap lands on screen even when the button is
    // cut.
    driver_.tap(button->centre());
}

void Interpreter::touch(Words& words) {
    const int action = words.one_of({"down", "move", "up"});
    const int id = words.integer();
    require(id >= 0 && id <= 9, "a finger's id runs from 0 to 9");
    // Braces fix the order of evaluation from left to right, so x is read before y.
    const Vec2 position{words.real(), words.real()};
    driver_.boot();
    if (action == 0) Input::finger_down(id, position);
    if (action == 1) Input::finger_move(id, position);
    if (action == 2) Input::finger_up(id, position);
    driver_.step();
}

void Interpreter::back(Words&) {
    driver_.boot();
    // One frame with the key held and one with it released, so the key is never left down.
    for (const bool held : {true, false}) {
        Input::set_key(Key::back, held);
        driver_.step();
    }
}

void Interpreter::focus(Words& words) {
    driver_.boot();
    set_focus(words.one_of({"lost", "gained"}) == 1);
}

// ---- Players ----

void Interpreter::autoplay(Words& words) {
    const double seconds = words.number();
    std::function<bool()> goal;
    bool must_reach = false;
    if (!words.is_empty()) {
        // `autoplay 60 until stage 1-3` fails when the minute runs out first; with `upto` the goal
        // merely ends the run early.
        must_reach = words.one_of({"until", "upto"}) == 0;
        goal = read_condition(words);
    }
    const bool reached = driver_.run(seconds, goal, [this] { bot_.play(); });
    // Done before the check, which may throw and would leave fingers down for the next command.
    bot_.lift_fingers();
    require(reached || !must_reach, "the bot did not get there in time");
}

void Interpreter::settle(Words& words) {
    const bool settled = driver_.run(
        words.number(), [this] { return bot_.is_settled(); }, [this] { bot_.clear_the_way(); });
    bot_.lift_fingers();
    require(settled, "no page took input in time");
}

void Interpreter::bot(Words& words) {
    // The cases follow the order of the words. A word added without a case would fall to the
    // default and print the report.
    switch (words.one_of({"spends", "saves", "fumbles", "newcomer", "report"})) {
        case 0: return bot_.set_spending(true);
        case 1: return bot_.set_spending(false);
        case 2: return bot_.set_style(Fighter::Style::clumsy);
        case 3: return bot_.set_style(Fighter::Style::newcomer);
        default: return fmt::print("{}", bot_.report());
    }
}

void Interpreter::monkey(Words& words) {
    driver_.run(words.number(), {}, [this] { monkey_.act(); });
    monkey_.lift_fingers();
    // The fingers rise after the run's last frame, so one more frame is needed to play their
    // release.
    driver_.step();
}

// ---- Pictures and previews ----

void Interpreter::shot(Words& words) {
    driver_.boot();
    driver_.window().save_picture(words.word());
}

void Interpreter::draw(Words& words) {
    // Drawing comes before each step, so a picture shows what the previous frame left, and
    // `frame_ms` read afterwards includes the drawing.
    driver_.run(words.number(), {}, [this] { driver_.window().draw(); });
}

// As the first command this replaces the first scene, whose name load_scene clears before anything
// boots.
void Interpreter::scene(Words& words) { driver_.load_scene(words.word()); }

void Interpreter::spawn(Words& words) {
    driver_.boot();
    const Ref<Object> source = find_template(words.word());
    require(static_cast<bool>(source), "there is no such template");
    const Vec3 position{words.real(), words.real(), words.real()};
    const Ref<FieldItem> pickup = source->get<FieldItem>();
    // In a stage, a pickup is handed to the runner with its template's own quantity. Anything
    // else, or a pickup outside a stage, is copied and switched on.
    if (pickup && VornRunner::Instance()) {
        VornRunner::Instance()->addFieldItem(pickup, pickup->quantity, position);
    } else {
        instantiate(source, {.position = position})->set_active(true);
    }
}

// ---- Saves and services ----

void Interpreter::pref(Words& words) {
    words.one_of({"set"});
    const std::string key = words.word();
    // An `int` takes one word, but a `text` takes the rest of the line, so its value may hold
    // spaces or be empty.
    if (words.one_of({"int", "text"}) == 0) return Prefs::set_int(key, words.integer());
    Prefs::set_text(key, words.remainder());
}

void Interpreter::prefs(Words&) { fmt::print("{}\n", prefs_json()); }

void Interpreter::cloud(Words& words) {
    if (words.is_empty()) return fmt::print("{}\n", Services::saved_game());
    words.one_of({"set"});
    require(Services::set_saved_game(words.remainder()), "the saved game cannot be written");
}

void Interpreter::service(Words& words) {
    constexpr Services::Which services[] = {Services::Which::game, Services::Which::adverts, Services::Which::network,
                                            Services::Which::notifications, Services::Which::analytics};
    constexpr ServiceBehaviour behaviours[] = {ServiceBehaviour::ok, ServiceBehaviour::fail, ServiceBehaviour::silent};
    // The positions index the arrays above, so each list of words must keep the order of its
    // array.
    const Services::Which which = services[words.one_of({"game", "adverts", "network", "notifications", "analytics"})];
    Services::set_behaviour(which, behaviours[words.one_of({"ok", "fail", "silent"})]);
}

}  // namespace playtest
