/*
 * Keeps documents by name as files in a folder, or in a map in memory when the folder's path is
 * empty.
 */
#include "engine/platform/services/document_folder.h"

#include "engine/storage/disk.h"

namespace engine {

std::optional<std::string> DocumentFolder::read(const std::string& name) const {
    if (folder_.empty()) return memory_.contains(name) ? memory_.at(name) : std::string();
    // A document that is not there reads as empty text.
    return is_present(folder_ / name) ? read_small_file(folder_ / name) : std::string();
}

bool DocumentFolder::write(const std::string& name, const std::string& bytes) {
    if (!folder_.empty()) return replace_file(folder_ / name, bytes);
    memory_[name] = bytes;
    return true;
}

}  // namespace engine
