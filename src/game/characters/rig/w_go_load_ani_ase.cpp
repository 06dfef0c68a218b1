/*
 * Reads an ASE text export into a curve of z turns for each animated node, and tells the angle of
 * a curve at a given time. load walks the lines once: TM_ANIMATION opens a curve, the next
 * NODE_NAME names it, and read_sample appends to the curve opened last. searchAni then hands out
 * the curves as shared pointers.
 */
#include "game/characters/rig/w_go_load_ani_ase.h"

#include "game/characters/rig/rig_text.h"
#include "game/foundation/util/log_cat.h"
#include "game/foundation/util/string_util.h"

namespace vorn {

std::optional<float> WGoLoadAniAse::ANI::angle_at(float seconds) const {
    const auto next =
        std::ranges::find_if(info, [&](const ANI_INFO& sample) { return sample.accumulate_tick > seconds; });
    if (next == info.end()) return std::nullopt;
    // Keeps a zero length out of the division below, as for a sample at time 0 when seconds is
    // negative.
    if (next->tick <= 0.f) return 0.f;
    // Goes back from the end of the sample's turn by the share of its time still left. With rot
    // 0.4, tick 1, accumulate_rot 0.6 and accumulate_tick 1, the angle at 0.25 is 0.6 - 0.4 * 0.75
    // / 1 = 0.3.
    return next->accumulate_rot - next->rot * (next->accumulate_tick - seconds) / next->tick;
}

bool WGoLoadAniAse::load(std::string_view resource) {
    LogCat::log(fmt::format("------------ llllllllllllllllllll oad : {}", resource));
    load_ase_file = resource;
    // Drops only the loader's own references: a joint that holds a curve from an earlier load
    // keeps it.
    ani_list.clear();
    const std::optional<std::string> text = load_rig_text(resource);
    if (!text) {
        LogCat::log("---------is nulllllllllllllll---------");
        return true;
    }

    bool awaits_name = false;
    for (const std::string_view line : split_lines(*text)) {
        const std::optional<std::string> keyword = StringUtil::parseString(line, "*", "*{} \t");
        if (awaits_name) {
            // Until the name comes, lines with other keywords are passed over, rotation samples
            // included.
            awaits_name = keyword != "NODE_NAME";
            if (!awaits_name) ani_list.back()->tag = StringUtil::parseString(line, "\"").value_or("");
        } else if (keyword == "TM_ANIMATION") {
            ani_list.push_back(std::make_shared<ANI>());
            awaits_name = true;
        } else if (keyword == "CONTROL_ROT_SAMPLE" &&
                   !read_sample(line.substr(line.find(*keyword) + keyword->size()))) {
            report_malformed(resource, line);
        }
    }
    return true;
}

bool WGoLoadAniAse::read_sample(std::string_view values) {
    constexpr float seconds_per_tick = .00027999998f;
    if (ani_list.empty() || StringUtil::getStringArr(values, "* \t") < 5) return false;
    const auto ticks = parse_float(StringUtil::str_arr()[0]);
    const auto axis_z = parse_float(StringUtil::str_arr()[3]);
    const auto angle = parse_float(StringUtil::str_arr()[4]);
    if (!ticks || !axis_z || !angle) return false;

    std::vector<ANI_INFO>& samples = ani_list.back()->info;
    // The first sample counts from an all-zero one, so its tick is its own time.
    const ANI_INFO previous = samples.empty() ? ANI_INFO() : samples.back();
    const float turn = *axis_z < 0.f ? *angle : -*angle;
    const float time = *ticks * seconds_per_tick;
    samples.push_back({turn, time - previous.accumulate_tick, previous.accumulate_rot + turn, time});
    return true;
}

std::shared_ptr<const WGoLoadAniAse::ANI> WGoLoadAniAse::searchAni(std::string_view tag) const {
    const auto found = std::ranges::find(ani_list, tag, &ANI::tag);
    // The empty tag is refused here, or it would match a node whose name could not be read.
    return tag.empty() || found == ani_list.end() ? nullptr : *found;
}

}  // namespace vorn
