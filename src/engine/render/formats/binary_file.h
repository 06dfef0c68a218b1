/*
 * Writes and reads flat binary files: a signature, then raw values, with a 32-bit count of
 * elements before each text or list. No types are stored, so a reader has to ask for the same
 * types in the same order as they were written. The writer reports trouble at the end, in
 * finish(); the reader checks as it goes, and a foreign signature or a shortage of bytes ends in
 * fail().
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::formats {

/// Writes plain values in the machine's own layout: baked files are made by the build that reads them.
class BinaryWriter {
public:
    BinaryWriter(const std::filesystem::path& path, std::uint32_t signature) : path_(path) {
        std::filesystem::create_directories(path.parent_path());
        file_.open(path, std::ios::binary);
        write(signature);
    }

    template <class T>
    void write(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        file_.write(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void write(const std::string& text) { write_sequence(text); }
    template <class T>
    void write(const std::vector<T>& values) {
        write_sequence(values);
    }
    void write_count(std::size_t count) { write(static_cast<std::uint32_t>(count)); }

    // The stream remembers a failed open or write and skips what follows, so this one test after
    // the flush answers for the whole file. Without the call such a failure passes unnoticed.
    void finish() {
        if (!file_.flush()) throw std::runtime_error(path_.string() + ": cannot be written; check the free space");
    }

private:
    template <class Sequence>
    void write_sequence(const Sequence& values) {
        write_count(values.size());
        file_.write(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0]));
    }

    std::filesystem::path path_;
    std::ofstream file_;
};

/// The whole of a file; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
    // A file that does not open yields no characters, and BinaryReader's constructor then fails on
    // the signature.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Reads what BinaryWriter wrote. Throws std::runtime_error for missing, foreign or truncated bytes.
class BinaryReader {
public:
    // Only a view of `bytes` is kept, so their owner must outlive the reader.
    BinaryReader(std::string_view bytes, const char* file_name, std::uint32_t signature)
        : remaining_(bytes), file_name_(file_name) {
        if (read<std::uint32_t>() != signature) fail();
    }

    template <class T>
    T read() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        read_bytes(&value, sizeof(T));
        return value;
    }
    std::string read_text() { return read_sequence<std::string>(); }
    template <class T>
    std::vector<T> read_list() {
        return read_sequence<std::vector<T>>();
    }
    std::size_t read_count() {
        const auto count = read<std::uint32_t>();
        // Each element counted takes at least one byte, so a count above the bytes left must be
        // damage. With 12 bytes left, a count of 1000 fails here, before a caller resizes anything
        // to it.
        if (count > remaining_.size()) fail();
        return count;
    }

    [[noreturn]] void fail() const {
        throw std::runtime_error(file_name_ + " is missing or damaged; build or install the game again");
    }

private:
    template <class Sequence>
    Sequence read_sequence() {
        Sequence values;
        values.resize(read_count());
        read_bytes(values.data(), values.size() * sizeof(values[0]));
        return values;
    }
    void read_bytes(void* target, std::size_t size) {
        if (size > remaining_.size()) fail();
        remaining_.remove_prefix(remaining_.copy(static_cast<char*>(target), size));
    }

    std::string_view remaining_;
    std::string file_name_;
};

}  // namespace engine::formats
