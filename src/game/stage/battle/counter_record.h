#pragma once

#include "game/prelude.h"

namespace vorn {

/// The stored counters of an event or a period, as a text like `VC=0:T=12.5:C=2` under one preference key.
class CounterRecord {
public:
    using Counters = std::map<std::string, std::string, std::less<>>;

    /// Without a tag there is no record: every operation fails.
    CounterRecord(std::string_view key_prefix, const std::string& tag);

    const std::string& key() const { return key_; }
    bool exists() const;
    bool erase() const;
    bool write(std::initializer_list<std::pair<std::string_view, std::string>> counters) const;
    /// Nothing for a missing or unreadable record; no counters for one of another version.
    std::optional<Counters> read() const;

private:
    std::string key_;
};

}  // namespace vorn
