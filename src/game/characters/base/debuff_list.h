#pragma once

#include "game/combat/debuffs/vorn_debuff.h"
#include "game/prelude.h"

namespace vorn {

/// The debuffs that run on one character, at most one of each kind.
class DebuffList {
public:
    /// Null when none of that kind runs.
    std::shared_ptr<VornDebuff> search(VornDebuff::KIND kind) const;

    template <class Debuff>
    std::shared_ptr<Debuff> search_or_add(VornDebuff::KIND kind) {
        if (const auto running = search(kind)) return std::static_pointer_cast<Debuff>(running);
        const auto added = std::make_shared<Debuff>();
        debuffs_.push_back(added);
        return added;
    }
    void remove(const std::shared_ptr<VornDebuff>& debuff) { std::erase(debuffs_, debuff); }

    /// Advances all, newest first, and gives those that have ended and left the list.
    std::vector<std::shared_ptr<VornDebuff>> run(float tick);
    /// Resets and drops all.
    void clear();

private:
    std::vector<std::shared_ptr<VornDebuff>> debuffs_;
};

}  // namespace vorn
