#pragma once

#include "game/foundation/util/array_util.h"
#include "game/prelude.h"

namespace vorn {

/// The entries of a scroll view: objects with tags. The view places them under itself, but does not own them.
class ScrollList : public Component {
    COMPONENT(ScrollList, Component)

    struct ETT {
        std::string tag;
        Ref<Object> go;
        float r = 0.f;  // half its length, in a snapping view
    };

    int ett_count() const { return static_cast<int>(_list.size()); }
    /// -1 when no entry has the tag.
    int searchIdx(std::string_view tag) const;
    void changeTag(int index, std::string tag) {
        if (has_index(_list, index)) _list[static_cast<std::size_t>(index)].tag = std::move(tag);
    }
    /// These two are empty when there is no such entry.
    Ref<Object> getGoInList(int index) const;
    Ref<Object> getGoByTag(std::string_view tag) const { return getGoInList(searchIdx(tag)); }
    Ref<Object> getGo(int index) const { return getGoInList(index); }

    /// Takes the entry out and closes the gap; its object stays.
    std::optional<ETT> pickEtt(int index);
    std::optional<ETT> pickEtt(std::string_view tag) { return pickEtt(searchIdx(tag)); }
    void releaseAllEtt() { _list.clear(); }
    void destroyAllChild();

protected:
    /// The coordinate along which the view scrolls: 0 for x, 1 for y.
    virtual int scroll_axis() const = 0;
    virtual void arrange() = 0;
    void append(ETT entry);
    /// Moves the view to `_center`.
    void apply_scroll();

    std::vector<ETT> _list;
    float _center = 0.f;  // the view's local position on its axis
};

/// One finger's drag along one axis of the screen, measured as speeds in units a second.
struct DragGauge {
    static constexpr float _v_factor = 10.f;  // for one screen a second
    static constexpr float shortest_drag = .01f;

    Vec2 _start_coord, _prv_coord, _cur_coord;
    float _drag_tick = 0.f;

    void begin(Vec2 position) { _start_coord = _prv_coord = _cur_coord = position; }
    void move(Vec2 position) { _prv_coord = std::exchange(_cur_coord, position); }
    /// Since the start, as a signed fraction of the screen.
    float travel(int axis) const;
    /// The last step over the whole time of the drag; nothing before any time has passed.
    std::optional<float> follow_speed(int axis) const;
    /// The faster of `speed` and the whole drag's. One that was too quick to time counts as `quick_seconds`.
    float release_speed(int axis, float speed, float quick_seconds);
};

}  // namespace vorn
