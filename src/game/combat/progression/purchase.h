#pragma once

#include "game/foundation/hub/dont_destroy_res.h"

namespace vorn {

/// Pays the whole price or nothing, and answers with the caller's own SUCCESS, NEED_COIN, NEED_GEM or FAIL.
template <class Result>
Result try_to_pay(std::span<const ItemNeed> price) {
    const VornItem::KIND lacking = DontDestroyRes::Instance()->DoYouHaveNeed(price);
    switch (lacking) {
        case VornItem::KIND::UNKNOWN: DontDestroyRes::PayNow(price); return Result::SUCCESS;
        case VornItem::KIND::COIN: return Result::NEED_COIN;
        case VornItem::KIND::GEM: return Result::NEED_GEM;
        default: Log::error("[NEED] coding: {}", enum_name(lacking)); return Result::FAIL;
    }
}

}  // namespace vorn
