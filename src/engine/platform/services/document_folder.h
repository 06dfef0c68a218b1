#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Small named documents, each read and replaced whole: the files of a folder or, without a folder, memory.
class DocumentFolder {
public:
    explicit DocumentFolder(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    /// Empty on failure. A document that was never written has zero bytes.
    std::optional<std::string> read(const std::string& name) const;
    bool write(const std::string& name, const std::string& bytes);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> memory_;
};

}  // namespace engine
