#pragma once

#include "game/ui/root/vorn_view.h"

namespace vorn {

class ImgNumberManager;
class LocalizedStringScript;
class Qd_Wall;
class Qop_PopManager;
class SoundManager;
class SpriteManager;

/// The root of a scene's interface. It makes the scene's managers, polls the touches and gives each frame to the top
/// pop or, when there is none, to the current page.
class VornUI : public Component {
    COMPONENT(VornUI, Component)

    static constexpr int update_priority = -100;

    Ref<Camera> ui_cam;
    Ref<SpriteManager> sprite_manager_template;
    Ref<ImgNumberManager> img_number_manager_template;
    Ref<LocalizedStringScript> localized_string_template;
    Ref<SoundManager> sound_manager_template;
    Ref<Qop_PopManager> pop_manager;
    Ref<Qd_Wall> qd_wall;
    FIELDS(ui_cam, sprite_manager_template, img_number_manager_template, localized_string_template,
           sound_manager_template, pop_manager, qd_wall)

    static Ref<VornUI> Instance();

    /// At the start, or earlier for a caller that cannot wait; only the first call counts.
    void init();

    Ref<VornView> SearchPage(VornView::TYPE type) const;
    /// Closes the current page and then opens that one. The newest request wins.
    void changeCurPage(VornView::TYPE type, int sub_page = -1);
    /// The page stays the current one.
    void closeCurPage(VornView::callbackClosed closed);
    Ref<VornView> cur_page() const { return _cur_page; }
    bool IsEqualCurPage(VornView::TYPE type) const;
    bool IsEqualCurOrOpenPage(VornView::TYPE type) const;

private:
    void on_create() override;
    void on_start() override { init(); }
    void on_update() override;
    void initPages();
    void openPageNow();

    bool _init_done = false;
    std::vector<Ref<VornView>> _pages;
    Ref<VornView> _cur_page;
    Ref<VornView> _open_page;  // waits for the current one to close
    int _open_sub_page = -1;
};

}  // namespace vorn
