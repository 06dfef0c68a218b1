/*
 * Turns YAML text into checked recipes. Reader first merges the top-level maps of the files into
 * one table of names and only then reads the sounds, so `extends` and `play` may name a sound from
 * another file or further down. Fields looks up the keys of one map and remembers which were asked
 * for, so that the leftovers can be reported as unknown. Each Value carries its node and path,
 * which lets a range check deep inside a layer throw with file and line. The first mistake ends
 * the whole reading.
 */
#include "bake/sounds/recipe_reader.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "bake/sounds/notes.h"

namespace sounds {
namespace {

struct Range {
    float low, high;
};

constexpr Range time_range{0, 10};
// Starts above zero because the synthesis divides by attack, decay, release and length.
constexpr Range duration_range{0.001f, 10};
// Zero is kept out because a glide divides one frequency by the one before it. The top is half the
// sample rate, 11025 Hz; the synthesis limits itself to a little less.
constexpr Range hz_range{1, sample_rate / 2.f};
constexpr Range gain_range{0.001f, 50};
constexpr Range drive_range{0, 50};

/// A YAML node that knows its file, and so can report its own mistakes.
struct Value {
    YAML::Node node;
    std::string path;

    [[noreturn]] void fail(const std::string& message) const {
        // yaml-cpp counts lines from zero, hence the 1 added.
        throw std::runtime_error(fmt::format("{}:{}: {}", path, node.Mark().line + 1, message));
    }

    std::string text() const {
        if (!node.IsScalar()) fail("expected text; write it without brackets or braces");
        return node.Scalar();
    }

    float number(Range range) const {
        float value = 0;
        // The range test is negated as a whole so that NaN, for which both comparisons are false,
        // is refused too.
        if (!YAML::convert<float>::decode(node, value) || !(value >= range.low && value <= range.high)) {
            fail(fmt::format("'{}' does not fit; write a number from {} to {}", node.Scalar(), range.low, range.high));
        }
        return value;
    }

    // Goes through float, which holds whole numbers exactly up to 16777216, so the ranges passed
    // here must stay below that.
    int integer(Range range) const {
        const float value = number(range);
        if (value != std::floor(value)) fail(fmt::format("{} is a fraction; write a whole number", value));
        return int(value);
    }

    std::vector<Value> items() const {
        if (!node.IsSequence() || node.size() == 0) fail("expected a list; write one or more items as [a, b]");
        std::vector<Value> result;
        for (const YAML::Node& item : node) result.push_back({item, path});
        return result;
    }

    /// Reads the text with one of the note notation's parsers, and gives its complaints a place.
    auto notation(auto parse) const {
        try {
            return parse(text());
        } catch (const std::invalid_argument& error) {
            // Takes only the parser's std::invalid_argument. A failure of text() is a
            // std::runtime_error that already names its place, and passes through unchanged.
            fail(error.what());
        }
    }
};

struct Entry {
    Value key, value;
};
using Entries = std::map<std::string, Entry>;

void add_entries(const Value& map, Entries& entries) {
    if (!map.node.IsMap()) map.fail("expected a map; write `key: value` pairs");
    for (const auto& pair : map.node) {
        const Value key{pair.first, map.path};
        // Reader passes the same `entries` for each file, so a name repeated in another file is
        // caught as well, and is reported where it appears the second time.
        if (!entries.emplace(key.text(), Entry{key, {pair.second, map.path}}).second) {
            key.fail(fmt::format("'{}' is given twice; rename or remove one", key.text()));
        }
    }
}

/// The keys of a map. Those that nobody asked for by the time of `reject_unknown` are mistakes.
class Fields {
public:
    explicit Fields(const Value& map) : map_(map) { add_entries(map, entries_); }

    // Insertion skips keys that are already present, so a sound's own value wins over the base.
    // Values are taken whole: own `layers` replace the inherited ones and are not joined to them.
    void inherit(const Fields& base) { entries_.insert(base.entries_.begin(), base.entries_.end()); }

    // Notes the key even when it is absent, since known_ is also the list of valid keys that
    // reject_unknown prints. The pointer leads into entries_, so it must not outlive this object.
    const Value* find(const std::string& key) {
        known_.insert(key);
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : &entry->second.value;
    }

    const Value& require(const std::string& key) {
        const Value* value = find(key);
        if (!value) map_.fail(fmt::format("`{}` is missing; add it", key));
        return *value;
    }

    // An absent key leaves the target as it was, which is how the defaults in the recipe structs
    // take effect and how an optional stays empty.
    void number(const std::string& key, auto& target, Range range) {
        if (const Value* value = find(key)) target = value->number(range);
    }

    void integer(const std::string& key, auto& target, Range range) {
        if (const Value* value = find(key)) target = value->integer(range);
    }

    void sweep(const std::string& key, Sweep& target) {
        const Value* value = find(key);
        if (!value) return;
        // Drops the default, such as the 440 Hz of `hz`, which would otherwise stay as the first
        // point of the glide.
        target.clear();
        for (const Value& point : value->node.IsSequence() ? value->items() : std::vector{*value}) {
            target.push_back(point.number(hz_range));
        }
    }

    void pair(const std::string& key, auto& target, Range first, Range second) {
        const Value* value = find(key);
        if (!value) return;
        const std::vector<Value> items = value->items();
        if (items.size() != 2) value->fail(fmt::format("`{}` takes two numbers; write [a, b]", key));
        // Fills the members in the order they are declared: rate then depth, or delay then
        // feedback.
        target = {items[0].number(first), items[1].number(second)};
    }

    // Call this after the last lookup, or keys that are still to be read count as unknown.
    // Inherited keys are checked as well.
    void reject_unknown() const {
        for (const auto& [name, entry] : entries_) {
            if (known_.contains(name)) continue;
            entry.key.fail(fmt::format("unknown key '{}'; use one of: {}", name, fmt::join(known_, ", ")));
        }
    }

private:
    Value map_;
    Entries entries_;
    std::set<std::string> known_;
};

Wave read_wave(const Value& value) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square}, {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise},   {"crackle", Wave::Crackle}};
    const auto wave = waves.find(value.text());
    if (wave == waves.end()) {
        value.fail(fmt::format("unknown wave '{}'; use sine, triangle, square, saw, noise or crackle", value.text()));
    }
    return wave->second;
}

Layer read_layer(const Value& value) {
    Fields fields(value);
    Layer layer;
    layer.wave = read_wave(fields.require("wave"));
    fields.sweep("hz", layer.hz);
    fields.number("gain", layer.gain, gain_range);
    fields.number("start", layer.start, time_range);
    fields.number("length", layer.length, duration_range);
    fields.number("attack", layer.attack, duration_range);
    fields.number("decay", layer.decay, duration_range);
    fields.number("release", layer.release, duration_range);
    fields.sweep("lowpass", layer.lowpass);
    fields.sweep("highpass", layer.highpass);
    fields.sweep("bandpass", layer.bandpass);
    // Must stay above zero, as the filter uses the inverse as its damping.
    fields.number("resonance", layer.resonance, {0.3f, 50});
    fields.pair("vibrato", layer.vibrato, {0, 200}, {0, 12});
    // A depth of at most 1 keeps the tremolo from turning the level negative.
    fields.pair("tremolo", layer.tremolo, {0, 200}, {0, 1});
    fields.pair("fm", layer.fm, {0, 20}, {0, 20});
    fields.number("drive", layer.drive, drive_range);
    fields.reject_unknown();
    return layer;
}

std::vector<Layer> read_layers(const Value& list) {
    std::vector<Layer> layers;
    for (const Value& item : list.items()) layers.push_back(read_layer(item));
    return layers;
}

Value parse_yaml(const SourceFile& file) {
    try {
        return {YAML::Load(file.text), file.path};
    } catch (const YAML::ParserException& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}; check the brackets and the indentation", file.path,
                                             error.mark.line + 1, error.msg));
    }
}

class Reader {
public:
    explicit Reader(const std::vector<SourceFile>& files) {
        for (const SourceFile& file : files) add_entries(parse_yaml(file), sounds_);
    }

    RecipeBook read_all() const {
        RecipeBook book;
        for (const auto& [name, entry] : sounds_) {
            if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != name.npos) {
                entry.key.fail(fmt::format("'{}' is no sound name; use lower case, digits and underscores", name));
            }
            // Sounds with a leading underscore are read in full too, so their mistakes are
            // reported even if nothing uses them; they are merely left out of the book.
            Recipe recipe = read_recipe(entry.key);
            if (!name.starts_with('_')) book.emplace(name, std::move(recipe));
        }
        return book;
    }

private:
    /// A sound's own keys over those it inherits.
    Fields fields_of(const Value& name, std::size_t depth = 0) const {
        const auto sound = sounds_.find(name.text());
        if (sound == sounds_.end()) name.fail(fmt::format("no sound '{}'; define it or mend the name", name.text()));
        // A chain without a circle visits each sound at most once. With three sounds it ends at
        // depth 2 at the latest, so a depth of 4 can only come from a circle.
        if (depth > sounds_.size()) name.fail("`extends` goes round in a circle; remove one of them");
        Fields fields(sound->second.value);
        // The base comes back with its own bases already merged in, so along a chain the nearest
        // sound that gives a key decides.
        if (const Value* base = fields.find("extends")) fields.inherit(fields_of(*base, depth + 1));
        return fields;
    }

    Recipe read_recipe(const Value& name) const {
        Fields fields = fields_of(name);
        Recipe recipe;
        fields.number("tempo", recipe.tempo, {20, 2000});
        // The range starts at 1, so 0 remains the mark of a sound that plays once and cannot be
        // written out, not even to undo an inherited loop.
        fields.integer("loop_bars", recipe.loop_bars, {1, 64});
        fields.number("pitch", recipe.pitch, {-36, 36});
        fields.number("stretch", recipe.stretch, {0.1f, 10});
        fields.number("drive", recipe.drive, drive_range);
        // Feedback must lie strictly between 0 and 1, because the number of repeats is worked out
        // from its logarithm.
        fields.pair("echo", recipe.echo, {0.005f, 1}, {0.01f, 0.8f});
        fields.number("loudness", recipe.loudness, {-24, 6});
        fields.integer("seed", recipe.seed, {1, 1e6f});
        if (const Value* layers = fields.find("layers")) recipe.layers = read_layers(*layers);

        // Chords and loop_bars have to be known before the tracks, whose notes are laid out over
        // them.
        std::vector<Chord> chords;
        if (const Value* names = fields.find("chords")) chords = names->notation(parse_chords);
        if (const Value* tracks = fields.find("tracks")) {
            for (const Value& track : tracks->items()) {
                recipe.tracks.push_back(read_track(track, chords, recipe.loop_bars));
            }
        }
        fields.reject_unknown();
        if (recipe.layers.empty() && recipe.tracks.empty()) name.fail("the sound is silent; add `layers` or `tracks`");
        return recipe;
    }

    Track read_track(const Value& value, const std::vector<Chord>& chords, int loop_bars) const {
        Fields fields(value);
        Track track;
        // Takes nothing but the layers of the played sound; its other keys are checked when
        // read_all reaches it. The temporary Fields lives until read_layers has returned its own
        // copy.
        track.instrument = read_layers(fields_of(fields.require("play")).require("layers"));
        fields.integer("steps_per_beat", track.steps_per_beat, {1, 16});
        fields.number("gain", track.gain, gain_range);

        // Needs steps_per_beat to have been read: 2 steps per beat make 8 per bar.
        Placement placement{.steps_per_bar = track.steps_per_beat * beats_per_bar};
        fields.integer("octave", placement.octave, {-4, 4});
        // Without a loop these two keys are not asked for, so reject_unknown refuses them.
        if (loop_bars > 0) {
            int from = 1;
            int to = loop_bars;
            fields.integer("from", from, {1, float(loop_bars)});
            fields.integer("to", to, {float(from), float(loop_bars)});
            // Bars are written from 1 with both ends included, but placed from 0: from 3 to 4
            // gives first_bar 2 and bars 2.
            placement.first_bar = from - 1;
            placement.bars = to - from + 1;
        }
        track.notes = fields.require("notes").notation(
            [&](const std::string& text) { return parse_notes(text, chords, placement); });
        fields.reject_unknown();
        return track;
    }

    Entries sounds_;
};

}  // namespace

RecipeBook read_recipes(const std::vector<SourceFile>& files) { return Reader(files).read_all(); }

}  // namespace sounds
