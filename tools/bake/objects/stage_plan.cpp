/*
 * Turns a plan's character grid, legend and theme into one object whose `children` are scenery, a
 * field of tile blocks and placed objects. Planner reads the grid into cells; given a theme, it
 * settles each cell's ground and footing, closes the border, then writes the scenery and, where
 * the owner has a field, its blocks. The legend's objects come last, with or without a theme. The
 * steps share the same rows of cells, so the border must be closed once the footing is known and
 * before counts and positions are written out.
 */
#include "bake/objects/stage_plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/text.h"

namespace bake {
namespace {

constexpr char wilderness = '_';
constexpr char plain_ground = '.';

/// The values are the game's represent ids.
enum class Footing { blocked = 0, floor = -1, floor_without_spawns = -2 };

// The defaults describe a blocked wilderness cell; padding, the added border and floor that a tile
// block already covers all rely on that.
struct Cell {
    char symbol = wilderness;  // as written
    char ground = wilderness;  // the theme's symbol
    Footing footing = Footing::blocked;
};

const Value* find_path(const Value* node, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) node = node ? node->find(key) : nullptr;
    return node;
}

/// The path to the shallowest object of that name below `owner`.
std::optional<std::string> path_to(const Value& owner, const std::string& name) {
    // Breadth first, so a nearer object wins over a deeper one of the same name. Each waiting path
    // below the owner ends in a slash: with `room` below the owner and `field` below that, the
    // owner's turn queues "room/" and the next turn answers "room/field".
    for (std::deque<std::pair<const Value*, std::string>> waiting{{&owner, ""}}; !waiting.empty();
         waiting.pop_front()) {
        // These references survive the appending below, because a deque does not move its elements
        // when it grows at the end.
        const auto& [object, path] = waiting.front();
        const Value* children = object->find("children");
        if (!children) continue;
        if (children->find(name)) return path + name;
        for (const Value& child : children->items) waiting.emplace_back(&child, path + child.key + "/");
    }
    return std::nullopt;
}

bool is_about_the_cell(const Value& member) { return member.key == "ground" || member.key == "spawns"; }

class Planner {
public:
    // `children_` is built by map(), which reads `plan_`, so `plan_` must stay declared before it.
    // The planner keeps references to both arguments, which have to outlive it.
    Planner(const Value& plan, const Value& owner) : plan_(plan), owner_(owner), children_(map("children", {})) {
        for (const Value& member : plan.items) {
            if (member.key == "grid" || member.key == "legend" || member.key == "theme") continue;
            fail_at(member, "a plan has `theme`, `grid` and `legend`, but no `" + member.key + "`");
        }
        read_grid();
    }

    Value unfold(const ThemeLookup& expand_theme) {
        if (const Value* theme = plan_.find("theme"); theme && !theme->is_null()) {
            Value name = *theme;
            name.key = "extends";
            name.text = "theme_" + theme->text;
            decide_ground(expand_theme(name));
            close_border();
            add_scenery(name);
            if (const auto field = path_to(owner_, "field")) add_field(*field);
        }
        place_legend();
        return map("", {children_});
    }

private:
    // The builders stamp the plan's file and line on what they make, so that a later complaint
    // about a generated value points at the plan.
    Value scalar(std::string key, std::string text) const {
        return {Value::Kind::scalar, std::move(key), std::move(text), {}, plan_.file, plan_.line};
    }
    Value map(std::string key, std::vector<Value> members) const {
        return {Value::Kind::map, std::move(key), {}, std::move(members), plan_.file, plan_.line};
    }
    Value list(std::string key, std::vector<Value> items) const {
        return {Value::Kind::list, std::move(key), {}, std::move(items), plan_.file, plan_.line};
    }
    Value vector(std::string key, std::array<float, 3> numbers) const {
        Value result = list(std::move(key), {});
        for (const float number : numbers) result.items.push_back(scalar("", engine::float_text(number)));
        return result;
    }

    int width() const { return static_cast<int>(rows_.front().size()); }
    int depth() const { return static_cast<int>(rows_.size()); }
    // The grid is centred on the origin with one unit per cell, and row 0 has the highest z. In a
    // grid 4 wide and 2 deep, column 0 of row 0 is at (-1.5, 0, 0.5) and column 3 of row 1 at
    // (1.5, 0, -0.5).
    std::array<float, 3> centre_of(int column, int row) const {
        return {column + .5f - width() / 2.f, 0.f, depth() / 2.f - row - .5f};
    }

    void read_grid() {
        grid_ = plan_.find("grid");
        if (!grid_ || engine::trim(grid_->text).empty()) fail_at(plan_, "give the plan its rows under `grid: |`");
        std::size_t longest = 0;
        for (const std::string_view line : engine::split_lines(grid_->text)) {
            if (line.empty()) continue;
            auto& row = rows_.emplace_back();
            for (const char symbol : line) row.push_back({symbol == ' ' ? wilderness : symbol});
            longest = std::max(longest, row.size());
        }
        // Short rows are filled up with wilderness on the right. All rows are equally long from
        // here on, which lets width() ask only the first.
        for (auto& row : rows_) row.resize(longest);
    }

    /// Empty when the legend does not have the symbol.
    std::vector<Value> entries_for(char symbol) const {
        const Value* found = find_path(&plan_, {"legend", {&symbol, 1}});
        if (!found || found->is_null()) return {};
        // A copy, since the shorthand is rewritten below: `c: crate` becomes the same as `c:
        // {extends: crate}`, and a single entry becomes a list of one.
        std::vector<Value> entries = found->is_list() ? found->items : std::vector{*found};
        for (Value& entry : entries) {
            if (entry.is_scalar())
                entry = {Value::Kind::map, {}, {}, {scalar("extends", entry.text)}, entry.file, entry.line};
        }
        return entries;
    }

    // A symbol outside the legend is its own ground. One in the legend takes the ground around it
    // unless an entry names a `ground`; among several entries the last `ground` and the last
    // `spawns` count. Cells stay blocked unless the theme has `open: true` for their ground.
    void decide_ground(const Value& theme) {
        const Value* kinds = find_path(&theme, {"Landscape", "theme", "cells"});
        const auto kind_of = [&](char symbol) { return find_path(kinds, {{&symbol, 1}}); };
        const auto is_open = [&](char symbol) {
            const Value* open = find_path(kind_of(symbol), {"open"});
            return open && open->text == "true";
        };
        for (int row = 0; row < depth(); ++row) {
            for (int column = 0; column < width(); ++column) {
                Cell& cell = rows_[row][column];
                const std::vector<Value> entries = entries_for(cell.symbol);
                cell.ground = entries.empty() ? cell.symbol : ground_around(column, row, is_open);
                bool spawns = true;
                for (const Value& entry : entries) {
                    if (const Value* ground = entry.find("ground")) cell.ground = ground->text.c_str()[0];
                    if (const Value* allowed = entry.find("spawns")) spawns = allowed->text != "false";
                }
                // Checked before the border is added, so that the extra cells do not shift the row
                // and column in the message.
                if (!kind_of(cell.ground)) fail_unknown(cell.ground, column, row);
                if (is_open(cell.ground)) cell.footing = spawns ? Footing::floor : Footing::floor_without_spawns;
            }
        }
    }

    /// The open ground that is most common in the nearest ring of cells that has any.
    char ground_around(int column, int row, const auto& is_open) const {
        // The votes go by the symbols as written, not by grounds already decided, so the order of
        // the cells does not matter. A further reach scans the inner cells again, but they gave no
        // votes before and add none now.
        std::map<char, int> votes;
        for (int reach = 1; votes.empty() && reach < width(); ++reach) {
            for (int z = std::max(row - reach, 0); z <= std::min(row + reach, depth() - 1); ++z) {
                for (int x = std::max(column - reach, 0); x <= std::min(column + reach, width() - 1); ++x) {
                    // A cell in the same row or column weighs 3, any other 1: two such neighbours
                    // of one ground (6) beat four diagonal ones of another (4).
                    if (is_open(rows_[z][x].symbol)) votes[rows_[z][x].symbol] += x == column || z == row ? 3 : 1;
                }
            }
        }
        return votes.empty() ? plain_ground
                             : std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; })->first;
    }

    [[noreturn]] void fail_unknown(char symbol, int column, int row) const {
        fail_at(*grid_, fmt::format("row {}, column {} of the grid: '{}' is not in the theme; add it to the `legend`",
                                    row + 1, column + 1, symbol));
    }

    /// Way points and shots need a ring of blocked cells around the floor.
    void close_border() {
        const auto is_open = [](const Cell& cell) { return cell.footing != Footing::blocked; };
        const auto has_open_end = [&](const auto& row) { return is_open(row.front()) || is_open(row.back()); };
        if (std::ranges::none_of(rows_.front(), is_open) && std::ranges::none_of(rows_.back(), is_open) &&
            std::ranges::none_of(rows_, has_open_end)) {
            return;
        }
        // One more cell on every side keeps the origin in the middle, so no centre moves: column 0
        // of a grid 4 wide becomes column 1 of one 6 wide, at x = -1.5 both times.
        for (auto& row : rows_) {
            row.emplace(row.begin());
            row.emplace_back();
        }
        // width() counts the two new columns by now, so the new rows come out as long as the
        // others.
        rows_.emplace(rows_.begin(), width());
        rows_.emplace_back(width());
    }

    void add_scenery(const Value& extends_theme) {
        Value rows = list("rows", {});
        for (const auto& row : rows_) {
            std::string& text = rows.items.emplace_back(scalar("", "")).text;
            for (const Cell& cell : row) text += cell.ground;
        }
        Value scenery = map("scenery", {extends_theme, map("Landscape", {rows})});
        // What the owner says of its scenery must win over the theme, so it is said again.
        if (const Value* own = find_path(&owner_, {"children", "scenery"})) {
            // `children_` then holds `scenery` twice, and the order matters: first the generated
            // one with the rows, then the owner's.
            children_.items.push_back(scenery);
            scenery = *own;
        }
        children_.items.push_back(std::move(scenery));
    }

    /// Covers the floor with rectangles: each as wide as it can be, and then as deep.
    void add_field(const std::string& path) {
        // Covered cells become blocked in this copy, so that no cell lands in two blocks.
        auto unpainted = rows_;
        Value blocks = map("children", {}), names = list("tile_blocks", {});
        for (int row = 0; row < depth(); ++row) {
            for (int column = 0; column < width(); ++column) {
                const Footing footing = unpainted[row][column].footing;
                if (footing == Footing::blocked) continue;
                const auto run_end = [&](int in_row) {
                    int end = column;
                    while (end < width() && unpainted[in_row][end].footing == footing) ++end;
                    return end;
                };
                int end_row = row;
                const int end_column = run_end(row);
                // The first turn covers `row` itself, so end_row ends up one past the block. With
                // floor in columns 1-3, 1-4 and 1-2 of three rows, block 0 takes columns 1-3 of
                // the first two; the run in the third ends too early. Column 4 and the third row
                // become blocks 1 and 2.
                for (; end_row < depth() && run_end(end_row) >= end_column; ++end_row) {
                    std::fill(unpainted[end_row].begin() + column, unpainted[end_row].begin() + end_column, Cell());
                }
                names.items.push_back(scalar("", fmt::format("tile_block_{}", names.items.size())));
                // The low corner is the leftmost cell of the block's last row, because z falls as
                // rows go down. Both corners are centres of cells.
                blocks.items.push_back(tile_block(names.items.back().text, footing, centre_of(column, end_row - 1),
                                                  centre_of(end_column - 1, row)));
            }
        }
        const Value counts = vector("map_grid_count", {static_cast<float>(width()), 1.f, static_cast<float>(depth())});
        children_.items.push_back(map(path, {map("VoxelField", {counts, names}), blocks}));
    }

    Value tile_block(const std::string& name, Footing footing, std::array<float, 3> low,
                     std::array<float, 3> high) const {
        const Value id = scalar("set_represent_id", std::to_string(static_cast<int>(footing)));
        return map(name, {map("GMapTileBlock", {id, scalar("start_go", "low_corner"), scalar("end_go", "high_corner")}),
                          map("children", {map("low_corner", {vector("position", low)}),
                                           map("high_corner", {vector("position", high)})})});
    }

    void place_legend() {
        // Objects are collected first, because only keys that occur more than once get a number
        // and the totals are known only after the whole grid: one `crate` stays `crate`, two
        // become `crate_0` and `crate_1`.
        std::vector<Value> placed;
        std::map<std::string, int> totals, counts;
        for (int row = 0; row < depth(); ++row) {
            for (int column = 0; column < width(); ++column) {
                for (const Value& entry : entries_for(rows_[row][column].symbol)) {
                    if (std::ranges::all_of(entry.items, is_about_the_cell)) continue;
                    ++totals[placed.emplace_back(placed_object(entry, centre_of(column, row))).key];
                }
            }
        }
        for (Value& object : placed) {
            if (totals[object.key] > 1) object.key += fmt::format("_{}", counts[object.key]++);
            children_.items.push_back(std::move(object));
        }
    }

    /// Keyed by its path from the owner.
    Value placed_object(const Value& entry, std::array<float, 3> position) const {
        const Value* name = entry.find("name") ? entry.find("name") : entry.find("extends");
        if (!name || !name->is_scalar()) fail_at(entry, "give this entry of the legend a `name`");
        if (const Value* offset = entry.find("position")) {
            for (std::size_t axis = 0; axis < position.size(); ++axis) {
                const auto number =
                    offset->items.size() == 3 ? engine::parse_float(offset->items[axis].text) : std::nullopt;
                if (!number) fail_at(*offset, "write the offset from the cell's centre as [x, y, z]");
                position[axis] += *number;
            }
        }
        // Members that have been spent on the key, the position or the ground are dropped; the
        // rest, `extends` among them, stays with the object.
        Value object = entry;
        object.key = holder_path(entry) + name->text;
        std::erase_if(object.items, [](const Value& member) {
            return is_about_the_cell(member) || member.key == "name" || member.key == "under" ||
                   member.key == "position";
        });
        object.items.push_back(vector("position", position));
        return object;
    }

    // Answers an empty string or a path that ends in a slash. A bare name is searched for below
    // the owner; one that contains a slash is taken as written.
    std::string holder_path(const Value& entry) const {
        const Value* under = entry.find("under");
        if (!under || under->is_null()) return "";
        const auto path = under->text.find('/') == std::string::npos ? path_to(owner_, under->text) : under->text;
        if (!path)
            fail_at(*under,
                    fmt::format("there is no '{}' below the plan's object; add it to its `children`", under->text));
        return *path + "/";
    }

    const Value& plan_;
    const Value& owner_;
    const Value* grid_ = nullptr;
    std::vector<std::vector<Cell>> rows_;  // as written: from the highest z down
    Value children_;
};

}  // namespace

Value unfold_plan(const Value& plan, const Value& owner, const ThemeLookup& expand_theme) {
    return Planner(plan, owner).unfold(expand_theme);
}

}  // namespace bake
