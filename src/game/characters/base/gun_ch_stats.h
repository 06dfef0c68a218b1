#pragma once

#include "game/prelude.h"

namespace vorn {

/// One stat as its lowest, current and highest value. `kind` is always one of MIN, CUR and MAX. An operation that does
/// not suit the stat's type changes nothing and gives false or 0.
class GunChStats {
public:
    ENUM(TYPE, UNKNOWN = -1, FLT, INT);
    static constexpr int MIN = 0, CUR = 1, MAX = 2;

    explicit GunChStats(TYPE type = TYPE::UNKNOWN) : _type(type) {}

    const std::string& STATS_TAG() const { return _STATS_TAG; }
    const std::array<float, 3>& flt() const { return _flt; }
    const std::array<int, 3>& itg() const { return _itg; }
    float getCurFLT() const { return _flt[CUR]; }
    float getMaxFLT() const { return _flt[MAX]; }
    bool is_less_than_min() const;
    bool is_more_than_max() const;

    bool setStats(int kind, float value);
    /// The stat's own type decides where the value goes, whatever `type` says.
    bool setStats(TYPE type, int kind, int value);
    void setCurTo(int kind);
    /// MIN and MAX never pass each other; with `use_limited` the current value stays between them.
    bool addStats(int kind, bool use_limited, float amount);
    bool addStats(int kind, bool use_limited, int amount);

    bool isLessThan(int kind, float value, bool include_same) const;
    bool isLessThan(int kind, int value, bool include_same) const;
    bool isMoreThan(int kind, float value, bool include_same) const;
    bool isMoreThan(int kind, int value, bool include_same) const;

    /// The current value as a fraction of the highest.
    float GetRate() const { return GetRate(_flt[CUR]); }
    float GetRate(float value) const;

private:
    /// Unordered for a stat of no type.
    std::partial_ordering compare(int kind, double value) const;

    TYPE _type;
    std::string _STATS_TAG;
    std::array<float, 3> _flt{};
    std::array<int, 3> _itg{};
    FIELDS(_type, _STATS_TAG, _flt, _itg)
};

/// A character's numbers.
class GunSTS : public Component {
    COMPONENT(GunSTS, Component)

    static constexpr int HP = 0, MOVING_V = 1;

    std::vector<GunChStats> stats{GunChStats(GunChStats::TYPE::FLT), GunChStats(GunChStats::TYPE::FLT)};
    float force_attack_power = 0.f;  // what its bullets, blows and blasts carry
    FIELDS(stats, force_attack_power)

    GunChStats& hp() { return stats.at(HP); }
    float max_hp() const { return stats.at(HP).getMaxFLT(); }
    GunChStats& moving_v() { return stats.at(MOVING_V); }
    float moving_max_v() const { return stats.at(MOVING_V).getMaxFLT(); }
    float moving_min_v() const { return stats.at(MOVING_V).flt()[GunChStats::MIN]; }
    float moving_cur_v() const { return stats.at(MOVING_V).getCurFLT(); }
};

}  // namespace vorn
