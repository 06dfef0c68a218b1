#pragma once

#include "game/ui/pops/qop_pop.h"

namespace vorn {

class NormalPlane;

/// A pop with a title, a text and an icon.
class MessagePop : public Qop_Pop {
    COMPONENT(MessagePop, Qop_Pop)

    Ref<TextMesh> title_text;  // optional
    Ref<TextMesh> info_text;
    FIELDS(title_text, info_text)

    void resetAll() override;
    virtual void setTitle(std::string_view title);
    void setInfoText(std::string_view text);

protected:
    Ref<NormalPlane> _cur_np_icon;
};

/// A message pop whose icon stands before the title.
class IconTitlePop : public MessagePop {
    COMPONENT(IconTitlePop, MessagePop)

    using MessagePop::setTitle;
    virtual void setTitle(std::string_view sprite_name, float sprite_scale, std::string_view title);
    void createIcon(std::string_view sprite_name, float sprite_scale);
    virtual void updateIconPos();

protected:
    void on_scaled() override { updateIconPos(); }
    /// In the world.
    virtual float icon_x() const;
};

}  // namespace vorn
