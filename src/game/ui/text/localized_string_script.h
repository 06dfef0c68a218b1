#pragma once

#include "engine/platform/device.h"
#include "game/ui/text/string_script.h"

namespace vorn {

/// The game's texts in the player's language. It is made once and outlives every scene.
class LocalizedStringScript : public StringScript {
    COMPONENT(LocalizedStringScript, StringScript)

    // A language without a file of its own reads `script_file`.
    std::string file_korean, file_english, file_italian, file_french, file_german, file_portuguese, file_spanish,
        file_dutch, file_turkish, file_serboCroatian, file_russian, file_japanese, file_chinese;
    FIELDS(file_korean, file_english, file_italian, file_french, file_german, file_portuguese, file_spanish, file_dutch,
           file_turkish, file_serboCroatian, file_russian, file_japanese, file_chinese)

    static Ref<LocalizedStringScript> Instance();
    static bool IsAlreadyExit() { return bool(Instance()); }

    void Init();
    Device::Language cur_language() const { return _cur_language; }

private:
    void on_create() override { object().keep_across_scenes(); }
    void getLocalize();

    bool _init_flag = false;
    Device::Language _cur_language = Device::Language::english;
};

/// The text of a tag; empty when the tag, or the table, is missing.
std::string localized(std::string_view tag);

}  // namespace vorn
