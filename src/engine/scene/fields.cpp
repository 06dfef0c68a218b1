/*
 * Reads content values into C++ fields through tables that have forgotten the fields' types.
 * FieldCollector turns a FIELDS list into names, byte offsets and FieldType pointers; read_record
 * matches the keys of a map against them and calls each type's read function, which comes back
 * here for nested records. A mistake does not stop the reading: fail gathers it, and the caller
 * must end with finish, which throws them all as one ContentError. The name check is shared by all
 * readers.
 */
#include "engine/scene/fields.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/scene/object_builder.h"

namespace engine {

namespace {

FieldReader::NameCheck name_check;

template <class Number>
void read_number(Number& field, const Value& value, std::optional<Number> parsed, const char* kind,
                 FieldReader& reader) {
    // The text was parsed before this call, so the kind of the value is still to be checked here.
    // A rejected value leaves the field as it was.
    if (!parsed || !value.is_scalar()) return reader.fail(value, fmt::format("write {}, not '{}'", kind, value.text));
    field = *parsed;
}

}  // namespace

std::string class_name(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the deleter. It gives null on failure,
    // and the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name;
    // "engine::Object" becomes "Object".
    return name.substr(name.rfind(':') + 1);
}

void FieldReader::fail(const Value& at, const std::string& problem) {
    mistakes_ += fmt::format("{}{}: {}{}{}", mistakes_.empty() ? "" : "\n", at.where(), at.key,
                             at.key.empty() ? "" : ": ", problem);
}

void FieldReader::finish() const {
    if (!mistakes_.empty()) throw ContentError(mistakes_);
}

bool FieldReader::expect(Value::Kind kind, const Value& value) {
    if (value.kind == kind) return true;
    fail(value, kind == Value::Kind::list  ? "write a list: [a, b]"
                : kind == Value::Kind::map ? "write a map: {name: value}"
                                           : "write a single value");
    return false;
}

void FieldReader::read(bool& field, const Value& value) {
    if (value.text != "true" && value.text != "false") return fail(value, "write true or false");
    field = value.text == "true";
}

void FieldReader::read(int& field, const Value& value) {
    read_number(field, value, parse_int(value.text), "a whole number", *this);
}

void FieldReader::read(std::int64_t& field, const Value& value) {
    read_number(field, value, parse_int64(value.text), "a whole number", *this);
}

void FieldReader::read(float& field, const Value& value) {
    read_number(field, value, parse_float(value.text), "a number", *this);
}

void FieldReader::read(double& field, const Value& value) {
    read_number(field, value, parse_double(value.text), "a number", *this);
}

void FieldReader::read(std::string& field, const Value& value) {
    if (value.is_null() || expect(Value::Kind::scalar, value)) field = value.text;
}

// Needs `count` floats in a row at `numbers`. True means that the shape was right, not that every
// number was: a bad entry is reported and its float stays unchanged.
bool FieldReader::read_numbers(float* numbers, std::size_t count, const Value& value) {
    if (!value.is_scalar() && !(value.is_list() && value.items.size() == count)) {
        fail(value, fmt::format("write a list of {} numbers", count));
        return false;
    }
    // A single value is read again for each axis, so 2 becomes (2, 2, 2) for a Vec3, and a bad one
    // is reported once per axis.
    for (std::size_t i = 0; i < count; ++i) read(numbers[i], value.is_list() ? value.items[i] : value);
    return true;
}

void FieldReader::read(Vec2& field, const Value& value) { read_numbers(&field.x, 2, value); }
void FieldReader::read(Vec3& field, const Value& value) { read_numbers(&field.x, 3, value); }
void FieldReader::read(Vec4& field, const Value& value) { read_numbers(&field.x, 4, value); }

void FieldReader::read(Vec2i& field, const Value& value) {
    std::array<int, 2> numbers{};
    // Read into zeroed numbers and then assigned whatever the outcome, so after a mistake the
    // field holds 0 where nothing was read, not its earlier value.
    detail::Codec<decltype(numbers)>::read(numbers, value, *this);
    field = {numbers[0], numbers[1]};
}

void FieldReader::read(Vec3i& field, const Value& value) {
    std::array<int, 3> numbers{};
    detail::Codec<decltype(numbers)>::read(numbers, value, *this);
    field = {numbers[0], numbers[1], numbers[2]};
}

void FieldReader::read(Color& field, const Value& value) {
    if (value.is_list()) {
        Vec4 channels(1.f);
        // A list of three leaves alpha at 1 from the initial value. Any other length is held to
        // four entries.
        if (read_numbers(&channels.x, value.items.size() == 3 ? 3 : 4, value)) field = Color::from(channels);
        return;
    }
    // Seven characters are "#rrggbb", which gets an opaque alpha so that one path handles both
    // forms.
    const std::string text = value.text.size() == 7 ? value.text + "ff" : value.text;
    const auto bits = text.size() == 9 && text.front() == '#' ? parse_hex(text.substr(1)) : std::nullopt;
    if (!bits) return fail(value, "write a colour as \"#rrggbb\" or \"#rrggbbaa\", in quotes, or as [r, g, b, a]");
    // Red is in the top byte: "#ff8000" becomes ff8000ff, then (255, 128, 0, 255), and after the
    // division about (1, 0.5, 0, 1).
    field = Color::from(Vec4(*bits >> 24, *bits >> 16 & 255, *bits >> 8 & 255, *bits & 255) / 255.f);
}

void FieldReader::read(Rect& field, const Value& value) {
    Vec4 numbers;
    read(numbers, value);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void FieldReader::read(LayerMask& field, const Value& value) {
    if (!expect(Value::Kind::list, value)) return;
    // Cleared only once the value is known to be a list, so the list replaces the earlier mask, an
    // empty list gives an empty mask, and a value of another kind changes nothing.
    field.bits = 0;
    for (const Value& name : value.items) field.bits |= LayerMask::of(read_layer(name, *this)).bits;
}

// `record` must be the same kind of address that the table's offsets were measured from; for a
// component's table that is its Component base. Fields that the map does not mention keep their
// values, which is how defaults survive. An unknown key is reported and the rest are still read.
void FieldReader::read_record(void* record, const FieldTable& fields, const Value& value) {
    if (!expect(Value::Kind::map, value)) return;
    for (const Value& member : value.items) {
        const auto field = std::ranges::find(fields, member.key, &Field::name);
        if (field != fields.end()) {
            field->type->read(static_cast<char*>(record) + field->offset, member, *this);
            continue;
        }
        std::vector<std::string> known;
        for (const Field& each : fields) known.emplace_back(each.name);
        fail(member, fmt::format("unknown field{}{}; {}", value.key.empty() ? "" : " of ", value.key,
                                 suggest(member.key, known)));
    }
}

std::optional<int> FieldReader::read_enum(const EnumTable& table, const Value& value) {
    if (const auto named = table.value_of(value.text)) return named;
    // A number is accepted only when a member has that value, so the caller's cast to the enum
    // yields a listed member.
    if (const auto number = parse_int(value.text); number && table.name_of(*number)) return number;
    std::vector<std::string> known;
    for (const auto& member : table.members()) known.emplace_back(member.name);
    fail(value, fmt::format("unknown enum member '{}'; {}", value.text, suggest(value.text, known)));
    return std::nullopt;
}

Handle FieldReader::read_reference(const Value& value, const std::type_info& type, bool (*matches)(Entity&)) {
    if (value.is_null() || !expect(Value::Kind::scalar, value)) return {};
    // Text before the colon names the object and text after it picks something on that object:
    // "Gun:Muzzle" splits into "Gun" and "Muzzle". Without a colon, substr up to npos takes the
    // whole text and the choice is empty.
    const std::size_t colon = value.text.find(':');
    const Ref<Object> target =
        ObjectBuilder::find_referenced(std::string_view(value.text).substr(0, colon), value, *this);
    if (!target) return {};
    const std::string choice = colon == std::string::npos ? "" : value.text.substr(colon + 1);
    // `matches` tests an entity with a dynamic_cast to the field's type, which keeps this function
    // free of templates.
    const Handle found = ObjectBuilder::choose(*target, choice, matches);
    if (!found.entity()) {
        fail(value,
             fmt::format("'{}' has no {}; add one there, or refer to another object", value.text, class_name(type)));
    }
    return found;
}

void FieldReader::check_name(std::string_view what, const Value& value) {
    // Passes everything until a check is set, and empty text even then.
    if (name_check && !value.text.empty() && !name_check(what, value.text)) {
        fail(value, fmt::format("unknown {} '{}'; add it, or mend the spelling", what, value.text));
    }
}

void FieldReader::fail_missing_asset(const Value& value, const std::type_info& type) {
    fail(value, fmt::format("unknown {} '{}'; add it, or mend the spelling", class_name(type), value.text));
}

void FieldReader::set_name_check(NameCheck check) { name_check = std::move(check); }

// Takes one name off the front of `names` per call, and the comma fold in operator() runs the
// calls from left to right, which keeps names and fields in step. From "speed, target" the first
// call takes "speed" and leaves " target", which the next one trims. The stored name is a view
// into the literal that FIELDS makes.
void FieldCollector::add(std::string_view& names, void* field, const FieldType& type) {
    const std::size_t comma = std::min(names.find(','), names.size());
    const Field added{trim(names.substr(0, comma)), static_cast<char*>(field) - static_cast<char*>(base_), &type};
    // After the last name there is no comma to skip, and remove_prefix must not go past the end.
    names.remove_prefix(std::min(comma + 1, names.size()));
    // A subclass may list a field of its base again.
    if (std::ranges::find(table_, added.offset, &Field::offset) == table_.end()) table_.push_back(added);
}

void detail::remap_record(void* record, const FieldTable& fields) {
    for (const Field& field : fields) {
        // Types that hold no references have a null remap and keep the value they were copied
        // with.
        if (field.type->remap) field.type->remap(static_cast<char*>(record) + field.offset);
    }
}

}  // namespace engine
