/*
 * Stores a stat as three floats or three ints, the type deciding which array counts. Whole numbers
 * are converted for a float stat, but float amounts are refused by an int stat. All comparisons
 * meet in `compare`. Setting stores a value as given; only adding enforces the limits.
 */
#include "game/characters/base/gun_ch_stats.h"

namespace vorn {

REGISTER_COMPONENT(GunSTS)

namespace {

// With {0, 80, 100}, adding 50 to CUR under the limit gives 130, cut to 100. Adding -120 to MAX
// gives -20, raised to the lowest, 0; the current 80 then follows to 0 only with `use_limited`.
template <class Number>
void add(std::array<Number, 3>& values, int kind, bool use_limited, Number amount) {
    // `at` throws for a kind outside 0 to 2 before anything has changed.
    values.at(kind) += amount;
    // Bound by reference, so the corrections below write into the stat itself.
    auto& [lowest, current, highest] = values;
    if (kind == GunChStats::MIN) lowest = std::min(lowest, highest);
    if (kind == GunChStats::MAX) highest = std::max(lowest, highest);
    if (use_limited) current = current > highest ? highest : std::max(current, lowest);
}

}  // namespace

bool GunChStats::is_less_than_min() const {
    return _type == TYPE::INT ? isLessThan(CUR, _itg[MIN], false) : isLessThan(CUR, _flt[MIN], false);
}

bool GunChStats::is_more_than_max() const {
    return _type == TYPE::INT ? isMoreThan(CUR, _itg[MAX], false) : isMoreThan(CUR, _flt[MAX], false);
}

bool GunChStats::setStats(int kind, float value) {
    if (_type != TYPE::FLT) return false;
    // No limit is applied, so a current value may be set outside its bounds.
    _flt.at(kind) = value;
    return true;
}

bool GunChStats::setStats(TYPE /*type*/, int kind, int value) {
    if (_type != TYPE::INT) return setStats(kind, static_cast<float>(value));
    _itg.at(kind) = value;
    return true;
}

void GunChStats::setCurTo(int kind) {
    if (_type == TYPE::FLT) _flt[CUR] = _flt.at(kind);
    if (_type == TYPE::INT) _itg[CUR] = _itg.at(kind);
}

bool GunChStats::addStats(int kind, bool use_limited, float amount) {
    if (_type != TYPE::FLT) return false;
    add(_flt, kind, use_limited, amount);
    return true;
}

bool GunChStats::addStats(int kind, bool use_limited, int amount) {
    if (_type != TYPE::INT) return addStats(kind, use_limited, static_cast<float>(amount));
    add(_itg, kind, use_limited, amount);
    return true;
}

bool GunChStats::isLessThan(int kind, float value, bool include_same) const {
    // An unordered result is neither below nor equal to 0, so a stat of no type answers false.
    return include_same ? compare(kind, value) <= 0 : compare(kind, value) < 0;
}

bool GunChStats::isLessThan(int kind, int value, bool include_same) const {
    return include_same ? compare(kind, value) <= 0 : compare(kind, value) < 0;
}

bool GunChStats::isMoreThan(int kind, float value, bool include_same) const {
    // More is the reverse of less with equality flipped: 5 against 5 with `include_same` asks for
    // strictly less, gets false and returns true. The type test is needed because reversing an
    // unordered answer would also give true.
    return _type != TYPE::UNKNOWN && !isLessThan(kind, value, !include_same);
}

bool GunChStats::isMoreThan(int kind, int value, bool include_same) const {
    return _type != TYPE::UNKNOWN && !isLessThan(kind, value, !include_same);
}

float GunChStats::GetRate(float value) const {
    // 30 of 120 gives .25. A highest value of 0 gives 0 instead of a division by zero, and a value
    // above the highest gives more than 1.
    return _type == TYPE::FLT && _flt[MAX] != 0.f ? value / _flt[MAX] : 0.f;
}

std::partial_ordering GunChStats::compare(int kind, double value) const {
    // Floats and ints both widen to double without loss, so equal values compare as equal.
    if (_type == TYPE::FLT) return _flt.at(kind) <=> value;
    if (_type == TYPE::INT) return _itg.at(kind) <=> value;
    return std::partial_ordering::unordered;
}

}  // namespace vorn
