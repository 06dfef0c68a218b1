/*
 * Turns a content tree into compact bytes and back, finds members by key, and words the remedy for
 * an unknown name. The encoder walks the tree depth first and writes a node's kind, key, text,
 * file, line and item count before its items. The decoder must read the same fields in the same
 * order, because it rebuilds the table of texts as it goes and a repeated text is stored as its
 * index alone. File names go through the interning set, so a decoded node does not depend on the
 * bytes for its file.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "engine/core/content.h"

namespace engine {

namespace {

/// Numbers take seven bits a byte. A text is written once; later it is its index.
class Encoder {
public:
    void write(const Value& value) {
        write_number(static_cast<std::size_t>(value.kind));
        write_text(value.key);
        write_text(value.text);
        write_text(value.file);
        write_number(static_cast<std::size_t>(value.line));
        write_number(value.items.size());
        for (const Value& item : value.items) write(item);
    }

    std::string bytes;

private:
    void write_number(std::size_t number) {
        // The low seven bits go first, and the high bit says that more follow: 300 becomes the
        // bytes 172 and 2.
        for (; number >= 128; number >>= 7) bytes += static_cast<char>(number | 128);
        bytes += static_cast<char>(number);
    }

    void write_text(std::string_view text) {
        // A new text gets the current table size as its index. The decoder knows a new text by
        // that very number, so no separate flag is written.
        const auto [entry, is_new] = indices_.emplace(text, indices_.size());
        write_number(entry->second);
        if (!is_new) return;
        write_number(text.size());
        bytes += text;
    }

    // The keys are views into the tree being written, which must stay unchanged until the encoder
    // is done.
    std::map<std::string_view, std::size_t> indices_;
};

// Consumes its view from the front. The texts it hands out point into the caller's bytes, except
// for file names, which are interned.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {}

    void read(Value& value) {
        const Head head = read_head();
        value.kind = head.kind;
        value.key = head.key;
        value.text = head.text;
        value.file = head.file;
        value.line = head.line;
        value.items.resize(head.item_count);
        for (Value& item : value.items) read(item);
    }

    // Reads a flat map without building any Value. A member that has items of its own counts as
    // damage, since its items would otherwise be read as the next members.
    std::vector<std::pair<std::string_view, std::string_view>> read_members() {
        std::vector<std::pair<std::string_view, std::string_view>> members(read_head().item_count);
        for (auto& member : members) {
            const Head head = read_head();
            require(head.item_count == 0);
            member = {head.key, head.text};
        }
        return members;
    }

private:
    /// A value without its items.
    struct Head {
        Value::Kind kind;
        std::string_view key, text, file;
        int line;
        std::size_t item_count;
    };

    Head read_head() {
        Head head{};
        head.kind = static_cast<Value::Kind>(read_number(static_cast<std::size_t>(Value::Kind::map)));
        head.key = read_text();
        head.text = read_text();
        // Neighbouring nodes mostly share a file, so the interning set is asked only when the name
        // changes.
        if (const std::string_view file = read_text(); file != last_file_) last_file_ = intern_file_name(file);
        head.file = last_file_;
        head.line = static_cast<int>(read_number(1 << 30));
        // An item takes more than one byte, so a count above the bytes left is damage. This check
        // comes before any vector is sized by the count.
        head.item_count = read_number(bytes_.size());
        return head;
    }

    static void require(bool holds) {
        if (!holds) throw ContentError("a baked document is damaged; build or install the game again");
    }

    std::size_t read_number(std::size_t most) {
        std::size_t number = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes at most, with shifts 0 to 28, so that a damaged run of high bits cannot
            // shift past the number's width.
            require(!bytes_.empty() && shift < 35);
            const auto byte = static_cast<unsigned char>(bytes_.front());
            bytes_.remove_prefix(1);
            number |= std::size_t{byte & 127u} << shift;
            if (byte < 128) break;
        }
        require(number <= most);
        return number;
    }

    std::string_view read_text() {
        const std::size_t index = read_number(texts_.size());
        if (index == texts_.size()) {
            const std::size_t length = read_number(bytes_.size());
            // The first bound was taken before the length's own bytes were consumed, so the length
            // is compared again with what is left now.
            require(length <= bytes_.size());
            texts_.push_back(bytes_.substr(0, length));
            bytes_.remove_prefix(length);
        }
        return texts_[index];
    }

    std::string_view bytes_;
    std::vector<std::string_view> texts_;
    std::string_view last_file_;
};

// Counts the inserted, removed or replaced letters between two names, ignoring case, with a single
// row of the usual table: "Sped" and "speed" are 1 apart. `diagonal` keeps the value of the
// previous row that is about to be overwritten.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const std::size_t replaced = diagonal + (std::tolower(letter) != std::tolower(b[j - 1]));
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, replaced});
        }
    }
    return row.back();
}

}  // namespace

// A linear search that returns the first match when a key occurs twice. The pointer holds until
// `items` changes.
const Value* Value::find(std::string_view member) const {
    const auto found = std::ranges::find(items, member, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

Value* Value::find(std::string_view member) { return const_cast<Value*>(std::as_const(*this).find(member)); }

std::string Value::where() const { return std::string(file) + ":" + std::to_string(line); }

std::string Value::encode() const {
    Encoder encoder;
    encoder.write(*this);
    // A member of a local is not moved by itself on return, hence the explicit move.
    return std::move(encoder.bytes);
}

Value Value::decode(std::string_view bytes) {
    Value value;
    Decoder(bytes).read(value);
    return value;
}

std::vector<std::pair<std::string_view, std::string_view>> Value::decode_members(std::string_view bytes) {
    return Decoder(bytes).read_members();
}

std::string_view intern_file_name(std::string_view name) {
    // Nodes of a set stay where they are and nothing is erased here, which keeps the returned
    // views valid. The transparent comparison looks a view up without making a string.
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

std::string suggest(std::string_view unknown, const std::vector<std::string>& known) {
    constexpr std::size_t longest_list = 24;
    if (known.empty()) return "remove it";
    const auto distance = [&](const std::string& name) { return edit_distance(unknown, name); };
    const std::string& nearest = *std::ranges::min_element(known, {}, distance);
    // Up to two edits count as a typing error. With a farther name a short list is shown whole,
    // while more than 24 names would swamp the message, so the nearest is offered anyway.
    if (distance(nearest) <= 2 || known.size() > longest_list) return "did you mean '" + nearest + "'?";
    std::string remedy = "use one of:";
    for (const std::string& name : known) remedy += " " + name;
    return remedy;
}

}  // namespace engine
