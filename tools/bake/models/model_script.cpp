/*
 * Turns a script into meshed models, one operation to a line. Words splits the line, and
 * Interpreter finds the operation by name in a table and calls it through a member pointer.
 * Operations draw into the current Sculpture, whose entry in the ModelSet is the last one. Box and
 * quads are filled in later, by finish_model, when the next `model` line or the end of the source
 * is reached. A Mistake thrown on the way down is caught in run_line, which adds the place and the
 * expected form.
 */
#include "bake/models/model_script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/models/sculpture.h"

namespace bake {
namespace {

using engine::lattice_hash;
using engine::shaded;

// Bounds a single word, not where a voxel ends up: a corner at 256 with a size of 256 reaches 512.
constexpr int coordinate_limit = 256;
// Keeps the lattice of bricks and speckles regular across the origin, where integer division turns round.
constexpr int lattice_shift = 64;
// Yaw, pitch and roll of thumbnails that name no angles: wide ones show weapons.
constexpr std::array side_view{108.f, 14.f, 12.f};
constexpr std::array front_view{152.f, 20.f, 0.f};

/// What is wrong with the current line, and how to mend it.
struct Mistake {
    std::string problem;
};

// The check of `end` refuses a number with something after it, such as `12x`. Empty text and
// values too large for the type come back as errors.
template <class Number, class... Base>
bool parse_whole(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

/// The words of a line, taken from the left. A word that starts with # begins a comment, except in a picture's rows.
class Words {
public:
    // In `f 0 0 0 #=red | ##. | .#. # note`, the word `#=red` stays as a legend entry and `##.`
    // because it follows a bar; the last # follows a row, so the comment starts there.
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        bool in_picture = false;
        for (std::string word; stream >> word;) {
            const bool is_row = in_picture && words_.back() == "|";
            if (word.starts_with('#') && !is_row && !word.starts_with("#=")) break;
            in_picture = in_picture || word == "|";
            words_.push_back(word);
        }
    }

    bool done() const { return next_ == words_.size(); }
    // The reference stays good while more words are taken, since the list does not change after
    // construction. Callers rely on this when they hold a name and read on.
    const std::string& word() {
        if (done()) throw Mistake{"a value is missing"};
        return words_[next_++];
    }
    float number() { return bounded<float>("a number"); }
    int integer() { return bounded<int>("a whole number"); }
    // Braces evaluate from left to right, which is what puts the words into x, y and z in order.
    VoxelPoint point() { return {integer(), integer(), integer()}; }
    // The high corner is left out: x -2 with width 3 covers -2, -1 and 0, and a size of 0 or less
    // covers nothing.
    VoxelBox box() {
        const VoxelPoint low = point(), size = point();
        return {low, {low[0] + size[0], low[1] + size[1], low[2] + size[2]}};
    }
    float angle() { return bounded<float>("an angle", 360); }

private:
    template <class Number>
    Number bounded(const char* kind, int limit = coordinate_limit) {
        const std::string& text = word();
        Number value{};
        // Written as a negated range so that NaN, which from_chars accepts as a float, is refused
        // as well.
        if (!parse_whole(text, value) || !(value >= -limit && value <= limit)) {
            throw Mistake{fmt::format("'{}' is not {} between -{} and {}", text, kind, limit, limit)};
        }
        return value;
    }

    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

template <class Visit>
void for_each_point(const VoxelBox& box, Visit visit) {
    for (int z = box.low[2]; z < box.high[2]; ++z) {
        for (int y = box.low[1]; y < box.high[1]; ++y) {
            for (int x = box.low[0]; x < box.high[0]; ++x) visit(VoxelPoint{x, y, z});
        }
    }
}

// While current_ is set, it is the sculpture of set_.models.back(); begin_model and finish_model
// keep the two in step. The set outlives the interpreter and is shared by scripts, while
// sculptures and palette belong to this one.
class Interpreter {
public:
    Interpreter(Palette palette, ModelSet& set) : palette_(std::move(palette)), set_(set) {}

    void run_line(const std::string& line, std::string origin);
    void finish_model();
    Palette& palette() { return palette_; }

private:
    struct Operation {
        std::string_view name;
        std::string_view arguments;
        void (Interpreter::*run)(Words&);
    };
    static const Operation operations[];

    // Nought is the empty voxel, so drawing a box in `_` or `-` clears what was there.
    Voxel colour_named(const std::string& name) const {
        if (name == "_" || name == "-") return 0;
        const auto found = palette_.find(name);
        if (found == palette_.end()) throw Mistake{fmt::format("no colour '{0}'; add `col {0} RRGGBB` above", name)};
        return found->second;
    }
    Voxel colour(Words& words) const { return colour_named(words.word()); }
    Sculpture& sculpture() {
        if (!current_) throw Mistake{"there is no model yet; add `model NAME` above"};
        return *current_;
    }

    void define_colour(Words& words) {
        const std::string &name = words.word(), &digits = words.word();
        Voxel voxel = 0;
        if (digits.size() != 6 || !parse_whole(digits, voxel, 16)) throw Mistake{"'" + digits + "' is not a colour"};
        const bool glows = !words.done() && words.integer() != 0;
        // The solid bit tells black, whose digits are all 0, from the empty voxel. Voxels store
        // this value and not the name, so defining a name again changes only what is drawn
        // afterwards.
        palette_[name] = voxel | engine::voxel_solid | (glows ? engine::voxel_glows : 0);
    }

    // `1/8` gives .125; without a slash the denominator stays 1.
    void set_voxel_size(Words& words) {
        const std::string_view text = words.word();
        const std::size_t slash = text.find('/');
        float numerator = 0.f, denominator = 1.f;
        const bool parsed = parse_whole(text.substr(0, slash), numerator) &&
                            (slash == text.npos || parse_whole(text.substr(slash + 1), denominator));
        if (!parsed || !(numerator > 0.f && denominator > 0.f)) throw Mistake{"the size must be above 0"};
        voxel_size_ = numerator / denominator;
        // A model that has no voxels yet takes the new size too. Once it has some, the size waits
        // for the next model.
        if (current_ && current_->empty()) set_.models.back().voxel_size = voxel_size_;
    }

    void begin_model(Words& words) {
        // Must come first: finish_model writes to the last entry of the set, which is still the
        // old model here.
        finish_model();
        const std::string& name = words.word();
        // emplace leaves an existing entry alone, so on a clash `entry` holds the place of the
        // first definition, even one from another script that filled the same set.
        const auto [entry, added] = set_.origins.emplace(name, origin_);
        if (!added) throw Mistake{fmt::format("'{}' is already defined at {}; rename one", name, entry->second)};
        set_.models.push_back({.name = name, .voxel_size = voxel_size_});
        current_ = &sculptures_[name];
    }

    void box(Words& words) {
        const VoxelBox box = words.box();
        const Voxel voxel = colour(words);
        for_each_point(box, [&](VoxelPoint point) { sculpture().set(point, voxel); });
    }

    void mirrored_box(Words& words) {
        const VoxelBox box = words.box();
        const Voxel voxel = colour(words);
        for_each_point(box, [&](VoxelPoint point) {
            sculpture().set(point, voxel);
            // The mirror plane lies between voxels -1 and 0, so 0 pairs with -1 and 1 with -2, and
            // a box that starts at x = 0 meets its image without a gap.
            sculpture().set({-1 - point[0], point[1], point[2]}, voxel);
        });
    }

    void paint(Words& words) {
        const VoxelBox box = words.box();
        const Voxel voxel = colour(words);
        for_each_point(box, [&](VoxelPoint point) { sculpture().paint(point, voxel); });
    }

    void bricks(Words& words) {
        const VoxelBox box = words.box();
        const Voxel first = colour(words), second = colour(words);
        // Read so that run_line does not count it as one value too many, and so that an unknown
        // name is still reported.
        if (!words.done()) colour(words);  // joints are a darker shade of each brick, whatever the mortar
        for_each_point(box, [&](VoxelPoint point) {
            // Courses are 3 high and bricks 4 long, with odd courses moved by half a brick: joints
            // fall at x = 0 and 4 in course 0, at 2 and 6 in course 1. Without the shift, -1 / 4
            // and 3 / 4 would both be 0 and make one brick 7 long.
            const int course = point[1] / 3, stagger = lattice_shift + course % 2 * 2;
            const int x = (point[0] + stagger) / 4, z = (point[2] + stagger) / 4;
            const float brightness = (.82f + .25f * lattice_hash(course, x, z)) * (point[1] % 3 == 0 ? .8f : 1.f);
            // The coordinates go in here in another order than for the brightness, so that a
            // brick's colour does not follow from how bright it is.
            sculpture().set(point, shaded(lattice_hash(x, course, z) < .5f ? first : second, brightness));
        });
    }

    // The base is the corner where four voxels meet, and a voxel counts if its centre is within
    // the radius. Radius 2 gives 4 by 4 without the corners, 12 voxels a layer: the centre at 1.5,
    // 0.5 is 1.58 away, the one at 1.5, 1.5 is 2.12.
    void cylinder(Words& words) {
        const VoxelPoint base = words.point();
        const float radius = words.number();
        const int height = words.integer(), reach = static_cast<int>(radius) + 1;
        const Voxel voxel = colour(words);
        for_each_point({{-reach, 0, -reach}, {reach, height, reach}}, [&](VoxelPoint point) {
            if (std::hypot(point[0] + .5f, point[2] + .5f) > radius) return;
            sculpture().set({base[0] + point[0], base[1] + point[1], base[2] + point[2]}, voxel);
        });
    }

    void ellipsoid(Words& words) {
        const std::array centre{words.number(), words.number(), words.number()};
        const std::array radii{words.number(), words.number(), words.number()};
        const Voxel voxel = colour(words);
        VoxelBox box;
        for (int axis = 0; axis < 3; ++axis) {
            // Rounded outwards so that no voxel is missed: centre .5 and radius 1.2 reach from -.7
            // to 1.7, so -1, 0 and 1 are tried.
            box.low[axis] = static_cast<int>(std::floor(centre[axis] - radii[axis]));
            box.high[axis] = static_cast<int>(std::ceil(centre[axis] + radii[axis]));
        }
        for_each_point(box, [&](VoxelPoint point) {
            const auto offset = [&](int axis) { return (point[axis] + .5f - centre[axis]) / radii[axis]; };
            if (std::hypot(offset(0), offset(1), offset(2)) <= 1.f) sculpture().set(point, voxel);
        });
    }

    void speckle(Words& words) {
        const int bottom = words.integer(), top = words.integer();
        const float share = words.number();
        const Voxel speck = colour(words);
        sculpture().transform([&](VoxelPoint point, Voxel voxel) {
            // Halving x and z gives all four voxels of a 2 by 2 patch the same roll; each layer
            // rolls anew. The top itself is left out.
            const float roll = lattice_hash((point[0] + lattice_shift) / 2, point[1], (point[2] + lattice_shift) / 2);
            return point[1] >= bottom && point[1] < top && roll < share ? speck : voxel;
        });
    }

    void picture(Words& words) {
        VoxelPoint corner = words.point();
        std::map<char, Voxel> legend;
        // A picture without any bar runs out of words here and is reported as a missing value.
        for (std::string entry = words.word(); entry != "|"; entry = words.word()) {
            if (entry.size() < 3 || entry[1] != '=') throw Mistake{"'" + entry + "' is not LETTER=COLOUR"};
            legend[entry[0]] = colour_named(entry.substr(2));
        }
        while (!words.done()) {
            const std::string& row = words.word();
            if (row == "|") {
                // Rows go from the top down: with Y = 5, the second row lies at 4 and the third at
                // 3.
                --corner[1];
            } else {
                picture_row(row, corner, legend);
            }
        }
    }

    // The point is a copy, so each row starts again at the corner's x. A letter whose colour is
    // `_` leaves what is there, as a dot does, where a box would clear it.
    void picture_row(const std::string& row, VoxelPoint point, const std::map<char, Voxel>& legend) {
        for (const char letter : row) {
            const auto found = legend.find(letter);
            if (found == legend.end() && letter != '.') throw Mistake{fmt::format("'{}' is not in the legend", letter)};
            if (found != legend.end() && found->second) sculpture().set(point, found->second);
            ++point[0];
        }
    }

    void use(Words& words) {
        const std::string& name = words.word();
        const auto found = sculptures_.find(name);
        // The current model is in the map too, but may not be stamped onto itself.
        if (found == sculptures_.end() || &found->second == current_) {
            throw Mistake{fmt::format("no model '{}' earlier in this file", name)};
        }
        sculpture().stamp(found->second, words.done() ? VoxelPoint{} : words.point());
    }

    void swap(Words& words) {
        const Voxel from = colour(words), to = colour(words);
        // Compares the whole value with its flags, so a plain red does not match a red that glows.
        sculpture().transform([&](VoxelPoint, Voxel voxel) { return voxel == from ? to : voxel; });
    }

    void icon(Words& words) {
        // Called for its check alone: without a model, there would be no last entry to add the
        // icon to.
        sculpture();
        engine::formats::IconRequest icon{.sprite = words.word(), .origin = origin_};
        const std::string_view size = words.word();
        const std::size_t cross = size.find('x');
        if (cross == size.npos || !parse_whole(size.substr(0, cross), icon.width) ||
            !parse_whole(size.substr(cross + 1), icon.height) || std::min(icon.width, icon.height) < 16 ||
            std::max(icon.width, icon.height) > 512) {
            throw Mistake{fmt::format("'{}' is not a size from 16x16 to 512x512", size)};
        }
        icon.yaw_pitch_roll = icon.width > icon.height ? side_view : front_view;
        // Angles given replace the defaults from the left: `64x32 90` sets yaw to 90 and keeps
        // pitch 14 and roll 12.
        for (float& angle : icon.yaw_pitch_roll) {
            if (!words.done()) angle = words.angle();
        }
        set_.models.back().icons.push_back(std::move(icon));
    }

    Palette palette_;
    ModelSet& set_;
    // Holds finished models for `use`. current_ points into it, which works because entries of a
    // std::map stay in place as others are added.
    std::map<std::string, Sculpture> sculptures_;
    Sculpture* current_ = nullptr;
    float voxel_size_ = 1.f / 32.f;
    std::string origin_;
};

// The second text is only shown in messages; each method decides for itself what it reads, so
// change both together.
const Interpreter::Operation Interpreter::operations[] = {
    {"col", "NAME RRGGBB [1]", &Interpreter::define_colour},
    {"voxel", "SIZE", &Interpreter::set_voxel_size},
    {"model", "NAME", &Interpreter::begin_model},
    {"b", "X Y Z W H D COLOUR", &Interpreter::box},
    {"m", "X Y Z W H D COLOUR", &Interpreter::mirrored_box},
    {"p", "X Y Z W H D COLOUR", &Interpreter::paint},
    {"k", "X Y Z W H D COLOUR COLOUR", &Interpreter::bricks},
    {"y", "X Y Z RADIUS HEIGHT COLOUR", &Interpreter::cylinder},
    {"e", "X Y Z RX RY RZ COLOUR", &Interpreter::ellipsoid},
    {"s", "BOTTOM TOP SHARE COLOUR", &Interpreter::speckle},
    {"f", "X Y Z LETTER=COLOUR... | ROW | ROW...", &Interpreter::picture},
    {"use", "MODEL [DX DY DZ]", &Interpreter::use},
    {"swap", "FROM TO", &Interpreter::swap},
    {"icon", "SPRITE WxH [YAW PITCH ROLL]", &Interpreter::icon},
};

void Interpreter::run_line(const std::string& line, std::string origin) {
    // Stored before the operation runs, because begin_model and icon keep it as the place of what
    // they define.
    origin_ = std::move(origin);
    Words words(line);
    if (words.done()) return;
    const std::string& name = words.word();
    const auto operation = std::ranges::find(operations, name, &Operation::name);
    if (operation == std::end(operations)) {
        throw std::runtime_error(fmt::format("{}: no operation '{}'; docs/drawing.md lists them", origin_, name));
    }
    try {
        (this->*operation->run)(words);
        // Checked after the operation, since only then is it known which optional values it took.
        if (!words.done()) throw Mistake{"'" + words.word() + "' is one value too many"};
    } catch (const Mistake& mistake) {
        throw std::runtime_error(
            fmt::format("{}: {} (the form is `{} {}`)", origin_, mistake.problem, name, operation->arguments));
    }
}

// Does nothing without a current model, which lets a script hold colours alone. The error for an
// empty model is no Mistake, so it passes through run_line unchanged and names the line where that
// model began, not the one that ended it.
void Interpreter::finish_model() {
    if (!current_) return;
    engine::formats::BakedModel& model = set_.models.back();
    if (current_->empty()) {
        throw std::runtime_error(
            fmt::format("{}: model '{}' is empty; give it voxels or remove it", set_.origins[model.name], model.name));
    }
    model.box = current_->box();
    model.quads = current_->mesh();
    current_ = nullptr;
}

}  // namespace

Palette run_model_script(std::istream& source, const std::string& file_name, Palette palette, ModelSet& set) {
    Interpreter interpreter(std::move(palette), set);
    int line_number = 0;
    for (std::string line; std::getline(source, line);) {
        interpreter.run_line(line, fmt::format("{}:{}", file_name, ++line_number));
    }
    // No `model` line follows the last model, so it is meshed here.
    interpreter.finish_model();
    return std::move(interpreter.palette());
}

}  // namespace bake
