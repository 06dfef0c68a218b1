#pragma once

#include "game/characters/base/gun_go.h"
#include "game/prelude.h"

namespace vorn {

class GunBD;
class GunBox;
class GunCh;
class VoxelField;

/// The registry of a stage's characters, buildings and boxes, and the searches over them. A search "for" a side looks
/// for the others.
class AiManager : public Component {
    COMPONENT(AiManager, Component)

    using HOSTILE = GunGo::HOSTILE;
    using callback_Changed_ChOpponent_RemainNum = Callback<void(int count)>;

    /// What a target search found. The caller may keep it and test it again later.
    struct SearchFront {
        Ref<GunGo> target;
        float dot = 0.f;        // the cosine between the aim and `result_dir`
        float order_dis = 0.f;  // the ground distance
        Vec3 result_dir;        // flat, of unit length
        int search_count = 0;
    };

    static constexpr int FRONT_MAX_SEARCH = 10;
    static constexpr int SEARCH_TARGET_MAX_SEARCH = 3;

    float FRONT_MIN_DOT_VALUE = .9f;       // the cosine from which a target counts as in front
    float FRONT_PERFECT_DOT_VALUE = .96f;  // and above which it is taken at once
    float SO_CLOSE_DISTANCE_XZ = .45f;     // an automatic shot takes a nearer target at once
    FIELDS(FRONT_MIN_DOT_VALUE, FRONT_PERFECT_DOT_VALUE, SO_CLOSE_DISTANCE_XZ)

    callback_Changed_ChOpponent_RemainNum callback_changed_chOpponent_RemainNum;

    /// Empty outside a stage.
    static Ref<AiManager> Instance();
    static bool IsAlreadyExit() { return static_cast<bool>(Instance()); }

    void init();
    /// The counts are -1 before `init`.
    int ai_count() const { return count_of(_ai_list.size()); }
    int bd_count() const { return count_of(_bd_list.size()); }
    int box_count() const { return count_of(_box_list.size()); }
    int remain_ch_opponent() const { return _remain_ch_opponent; }
    void set_remain_ch_opponent(int count);
    bool is_all_box_crashed() const;

    /// In order of registration. A kill changes the lists: copy one before hurting its members.
    const std::vector<Ref<GunCh>>& characters() const { return _ai_list; }
    const std::vector<Ref<GunBD>>& buildings() const { return _bd_list; }
    const std::vector<Ref<GunBox>>& boxes() const { return _box_list; }

    // ---- Characters ----
    void insertAi(Ref<GunCh> ai, bool call_callback);
    bool pickAi(int uid);
    bool pickAiByIdx(int index);
    /// A uid that no registered character has, or -1.
    int getAiUID() const;
    int getAiInBDUID() const;
    Ref<GunCh> searchAI(int uid) const;
    Ref<GunCh> getAi(int index) const;
    bool isExistAiInCheckRExceptSelf(Ref<GunCh> character, float world_r) const;

    // ---- Buildings and boxes: a negative uid asks for a new one ----
    /// Sets the building up. Scenery and gates are not listed.
    bool insertBDtoAI(Ref<GunBD> building, int uid, Ref<VoxelField> field);
    bool insertBoxAI(Ref<GunBox> box, int uid);
    bool pickBDAI(int uid);
    bool pickBoxAI(int uid);
    bool pickBDAIByIdx(int index);
    bool pickBoxAIByIdx(int index);
    Ref<GunBD> getBDAIByIdx(int index) const;
    Ref<GunBox> getBoxAIByIdx(int index) const;
    Ref<GunBD> searchBDAI(int uid) const;
    Ref<GunBox> searchBoxAI(int uid) const;

    // ---- Walks. Those over characters share one cursor, so only one may be under way ----
    Ref<GunCh> searchAiFirst();
    Ref<GunCh> searchAiNext();
    /// Neither dead nor neutral.
    Ref<GunCh> searchAliveOppoenetFirst(HOSTILE side);
    Ref<GunCh> searchAliveOppoentNext(HOSTILE side);
    /// Targetable, neutral ones too.
    Ref<GunCh> searchTargetOppoenetFirst(HOSTILE side);
    Ref<GunCh> searchTargetOppoentNext(HOSTILE side);
    /// Not neutral, dead ones too.
    Ref<GunCh> searchOppoentFirst(HOSTILE side);
    Ref<GunCh> searchOppoentNext(HOSTILE side);
    /// The enemies' side finds no boxes.
    Ref<GunBox> searchOppoentBoxFirst(HOSTILE side);
    Ref<GunBox> searchOppoentBoxNext(HOSTILE side);

    // ---- The first targetable one within a range of a point ----
    Ref<GunCh> searchAliveOppoenetFirst(HOSTILE side, Vec3 world_coord, float range) const;
    Ref<GunBox> searchOppoentBoxFirst(Vec3 world_coord, float range) const;

    // ---- The nearest opponent on the ground ----
    Ref<GunCh> searchGunChNearestEnableTargettingOpponetXZ(Ref<GunGo> client, bool use_see_range) const;
    Ref<GunCh> searchGunChBetweenNeaFarOpponetXZ(Ref<GunGo> client, float near_in_world, float far_in_world,
                                                 bool use_see_range) const;

    // ---- Aim assistance ----
    SearchFront searchMyFrontGunCh(HOSTILE side, Vec3 start_pos, Vec3 dir_normal, float range, Ref<GunCh> except_ch);
    /// Whether a result still holds; brings its direction up to date.
    bool IsMyFront(SearchFront& front, Vec3 start_pos, Vec3 dir_normal, float range) const;

    // ---- Automatic fire: the nearest of the first few in reach, in any direction ----
    SearchFront searchTarget_GunCh(HOSTILE side, Vec3 start_pos, Vec3 dir_normal, float range);
    SearchFront searchTarget_GunBox(Vec3 start_pos, Vec3 dir_normal, float range) const;
    SearchFront searchTarget_GunBD(Vec3 start_pos, Vec3 dir_normal, float range) const;
    bool IsMyRange(SearchFront& front, Vec3 start_pos, float range) const;

    /// Puts the characters that stand still into spread-out areas.
    void spreadsOut();

private:
    int count_of(std::size_t size) const { return _init_done ? static_cast<int>(size) : -1; }
    int free_uid(int (*draw)()) const;
    /// Weighs a candidate of an automatic shot. True when the search is over.
    bool weigh(SearchFront& best, GunGo& candidate, Vec3 start_pos, float range) const;

    std::vector<Ref<GunCh>> _ai_list;
    std::vector<Ref<GunBD>> _bd_list;
    std::vector<Ref<GunBox>> _box_list;
    std::size_t _search_key = 0;
    std::size_t _search_box_key = 0;
    int _remain_ch_opponent = 0;
    bool _init_done = false;
};

}  // namespace vorn
