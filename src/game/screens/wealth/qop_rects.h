#pragma once

#include "game/combat/progression/vorn_skill.h"
#include "game/prelude.h"
#include "game/ui/root/just_btn.h"

namespace vorn {

class NormalPlane;
class VornItem;
class VornThumb;

/// What a purchase gives: an item's picture and how many.
class QopItemRect : public JustBtn {
    COMPONENT(QopItemRect, JustBtn)

    int DIGIT_MAX = 4;
    Ref<TextMesh> tm_num;
    FIELDS(DIGIT_MAX, tm_num)

    void Show(Ref<Camera> camera, Ref<VornItem> item, int quantity);
    void setBalance(int quantity);
    void hideBalance();
    void Hide();
    void updateIconPos();

private:
    Ref<VornThumb> _wm_icon;
};

/// A skill's icon and a level, shown counted from 1. A rect shows one skill for its whole life.
class QopSkillRect : public JustBtn {
    COMPONENT(QopSkillRect, JustBtn)

    Ref<TextMesh> level_text;
    Ref<Object> pivot_icon;
    FIELDS(level_text, pivot_icon)

    /// As a requirement.
    void Show(Ref<Camera> camera, VornSkill::KIND kind, int level);
    /// `alpha` is an addition, such as a weapon's upgrades.
    void ShowShort(Ref<Camera> camera, VornSkill::KIND kind, int level, std::optional<int> alpha = {});
    void RefreshLevelText(int level, std::optional<int> alpha = {});
    void CreateIcon();

private:
    Ref<VornSkill> _skill;
    Ref<NormalPlane> _icon;
};

/// An icon and a value, such as the hit points of a costume.
class QopSpecRect : public JustBtn {
    COMPONENT(QopSpecRect, JustBtn)

    int DIGIT_MAX = 4;
    Ref<TextMesh> tm_info;
    Ref<Object> pivot_icon;
    FIELDS(DIGIT_MAX, tm_info, pivot_icon)

    void Show(Ref<Camera> camera, const std::string& sprite, int quantity);
    void Show(Ref<Camera> camera, const std::string& sprite, const std::string& text, std::optional<Color> color = {});
    void ShowQuantity(int quantity);
    void ShowQuantity(const std::string& text, std::optional<Color> color = {});
    void Hide();
    void CreateIcon(const std::string& sprite);

private:
    Ref<NormalPlane> _icon;
};

}  // namespace vorn
