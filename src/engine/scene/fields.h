#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

/// The one list of a component's or record's fields, private ones too, that loading, copying and checking all read.
/// A component lists only its own; a record also lists those that it inherits.
#define FIELDS(...)                       \
    friend struct ::engine::FieldAccess;  \
    template <class FieldLister>          \
    void list_fields(FieldLister& list) { \
        list(#__VA_ARGS__, __VA_ARGS__);  \
    }

namespace engine {

class Object;
class FieldReader;

/// Shared, read-only content. T has `static Asset<T> find(std::string_view name)`, null for an unknown name.
template <class T>
using Asset = std::shared_ptr<const T>;

/// A text that names something kept elsewhere. It is a plain string to the code; the content check looks it up.
template <class Kind>
struct NameOf : std::string {
    using std::string::string;
    NameOf(std::string text) : std::string(std::move(text)) {}
};
struct TextTagKind {
    static constexpr std::string_view what = "text tag";
};
struct SpriteKind {
    static constexpr std::string_view what = "sprite";
};
struct SceneKind {
    static constexpr std::string_view what = "scene";
};
using TextTag = NameOf<TextTagKind>;
using SpriteName = NameOf<SpriteKind>;
using SceneName = NameOf<SceneKind>;

/// The class's name without its namespaces, as content writes it.
std::string class_name(const std::type_info& type);

/// How one C++ type is read, copied and pointed at the copied tree.
struct FieldType {
    void (*read)(void* field, const Value& value, FieldReader& reader);
    void (*copy)(void* to, const void* from);
    void (*remap)(void* field);  // null for a type that holds no reference
};

struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    const FieldType* type;
};
using FieldTable = std::vector<Field>;

/// Reads values into fields, and gathers the mistakes that it meets.
class FieldReader {
public:
    using NameCheck = std::function<bool(std::string_view what, const std::string& name)>;

    /// The object from which references are looked up.
    Ref<Object> owner;

    void fail(const Value& at, const std::string& problem);
    /// Throws a ContentError with every mistake, one to a line, if there was any.
    void finish() const;

    void read(bool& field, const Value& value);
    void read(int& field, const Value& value);
    void read(std::int64_t& field, const Value& value);
    void read(float& field, const Value& value);
    void read(double& field, const Value& value);
    void read(std::string& field, const Value& value);
    void read(Vec2& field, const Value& value);  // vectors take a list, or one number for every axis
    void read(Vec3& field, const Value& value);
    void read(Vec4& field, const Value& value);
    void read(Vec2i& field, const Value& value);
    void read(Vec3i& field, const Value& value);
    void read(Color& field, const Value& value);
    void read(Rect& field, const Value& value);
    void read(LayerMask& field, const Value& value);
    void read(Value& field, const Value& value) { field = value; }

    void read_record(void* record, const FieldTable& fields, const Value& value);
    std::optional<int> read_enum(const EnumTable& table, const Value& value);
    Handle read_reference(const Value& value, const std::type_info& type, bool (*matches)(Entity&));
    bool expect(Value::Kind kind, const Value& value);
    void check_name(std::string_view what, const Value& value);
    void fail_missing_asset(const Value& value, const std::type_info& type);

    static void set_name_check(NameCheck check);

private:
    bool read_numbers(float* numbers, std::size_t count, const Value& value);

    std::string mistakes_;
};

/// Takes what FIELDS lists and appends it to a table.
class FieldCollector {
public:
    FieldCollector(void* base, FieldTable& table) : base_(base), table_(table) {}

    template <class... Ts>
    void operator()(std::string_view names, Ts&... fields);

private:
    void add(std::string_view& names, void* field, const FieldType& type);

    void* base_;
    FieldTable& table_;
};

/// The one friend of every class with fields.
struct FieldAccess {
    template <class T>
    static auto list(T& record, FieldCollector& collector) -> decltype(record.list_fields(collector)) {
        record.list_fields(collector);
    }
    /// False for a class that only inherits a list.
    template <class T>
    static constexpr bool has_own_list() {
        using Own = void (T::*)(FieldCollector&);
        return requires { requires std::is_same_v<decltype(&T::template list_fields<FieldCollector>), Own>; };
    }
};

template <class T>
concept Record = requires(T& record, FieldCollector& collector) {
    FieldAccess::list(record, collector);
};

namespace detail {

/// Within a copy: the handle of the target's twin, or the same handle for a target outside the copied tree.
Handle twin_of(Handle original);
void remap_record(void* record, const FieldTable& fields);

template <class T>
const FieldTable& record_fields(T& sample) {
    static const FieldTable table = [&] {
        FieldTable fields;
        FieldCollector collector(&sample, fields);
        FieldAccess::list(sample, collector);
        return fields;
    }();
    return table;
}

template <class T>
struct Codec {
    static constexpr bool holds_references = Record<T>;

    static void read(T& field, const Value& value, FieldReader& reader) {
        if constexpr (Record<T>) {
            reader.read_record(&field, record_fields(field), value);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "declare a field's enum with ENUM");
            if (const auto number = reader.read_enum(enum_table<T>(), value)) field = static_cast<T>(*number);
        } else {
            reader.read(field, value);
        }
    }
    static void remap(T& field) { remap_record(&field, record_fields(field)); }
};

template <class Kind>
struct Codec<NameOf<Kind>> {
    static constexpr bool holds_references = false;

    static void read(std::string& field, const Value& value, FieldReader& reader) {
        reader.read(field, value);
        reader.check_name(Kind::what, value);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr bool holds_references = true;

    static void read(Ref<T>& field, const Value& value, FieldReader& reader) {
        const auto matches = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
        field = Ref<T>::from_handle(reader.read_reference(value, typeid(T), matches));
    }
    static void remap(Ref<T>& field) { field = Ref<T>::from_handle(twin_of(field.handle())); }
};

/// An asset by name or, when it is a record, written in place.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static constexpr bool holds_references = false;
    using Plain = std::remove_const_t<T>;

    static void read(std::shared_ptr<T>& field, const Value& value, FieldReader& reader) {
        field = nullptr;
        if (value.is_null()) return;
        if constexpr (Record<Plain>) {
            if (value.is_map()) {
                auto made = std::make_shared<Plain>();
                Codec<Plain>::read(*made, value, reader);
                field = std::move(made);
                return;
            }
        }
        if (!reader.expect(Value::Kind::scalar, value)) return;
        field = Plain::find(value.text);
        if (!field) reader.fail_missing_asset(value, typeid(Plain));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr bool holds_references = Codec<T>::holds_references;

    static void read(std::optional<T>& field, const Value& value, FieldReader& reader) {
        if (value.is_null()) return field.reset();
        field = T();
        Codec<T>::read(*field, value, reader);
    }
    static void remap(std::optional<T>& field) {
        if (field) Codec<T>::remap(*field);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr bool holds_references = Codec<T>::holds_references;

    static void read(std::vector<T>& field, const Value& value, FieldReader& reader) {
        field.clear();
        if (value.is_null() || !reader.expect(Value::Kind::list, value)) return;
        for (const Value& item : value.items) {
            T element = T();
            Codec<T>::read(element, item, reader);
            field.push_back(std::move(element));
        }
    }
    static void remap(std::vector<T>& field) {
        for (T& element : field) Codec<T>::remap(element);
    }
};

template <class T, std::size_t count>
struct Codec<std::array<T, count>> {
    static constexpr bool holds_references = Codec<T>::holds_references;

    static void read(std::array<T, count>& field, const Value& value, FieldReader& reader) {
        if (!value.is_list() || value.items.size() != count) {
            return reader.fail(value, "write a list of exactly " + std::to_string(count) + " entries");
        }
        for (std::size_t i = 0; i < count; ++i) Codec<T>::read(field[i], value.items[i], reader);
    }
    static void remap(std::array<T, count>& field) {
        for (T& element : field) Codec<T>::remap(element);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static constexpr bool holds_references = Codec<T>::holds_references;

    static void read(std::map<std::string, T>& field, const Value& value, FieldReader& reader) {
        field.clear();
        if (value.is_null() || !reader.expect(Value::Kind::map, value)) return;
        for (const Value& item : value.items) Codec<T>::read(field[item.key], item, reader);
    }
    static void remap(std::map<std::string, T>& field) {
        for (auto& entry : field) Codec<T>::remap(entry.second);
    }
};

template <class T>
constexpr FieldType make_field_type() {
    FieldType type{[](void* field, const Value& value, FieldReader& reader) {
                       Codec<T>::read(*static_cast<T*>(field), value, reader);
                   },
                   [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }, nullptr};
    if constexpr (Codec<T>::holds_references)
        type.remap = [](void* field) { Codec<T>::remap(*static_cast<T*>(field)); };
    return type;
}

template <class T>
inline constexpr FieldType field_type = make_field_type<T>();

}  // namespace detail

template <class... Ts>
void FieldCollector::operator()(std::string_view names, Ts&... fields) {
    (add(names, &fields, detail::field_type<Ts>), ...);
}

/// Reads a record, or any other field type. A mistake is a ContentError.
template <class T>
void read_value(T& target, const Value& value) {
    FieldReader reader;
    detail::Codec<T>::read(target, value, reader);
    reader.finish();
}

/// The record that a content document describes, read once and then shared. Null for an unknown name.
template <class T>
std::shared_ptr<T> find_document(std::string_view kind, std::string_view name) {
    static std::map<std::string, std::shared_ptr<T>, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const auto document = Content::document(kind, name);
    if (!document) return nullptr;
    auto record = std::make_shared<T>();
    read_value(*record, *document);
    if constexpr (requires { record->name = std::string(name); }) record->name = std::string(name);
    return known.emplace(name, record).first->second;
}

}  // namespace engine
