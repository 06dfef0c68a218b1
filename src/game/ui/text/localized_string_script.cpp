/*
 * Fills a text table in the device's language and offers one global lookup over it. Init picks the
 * file for the language and then loads it; until that has happened, localized gives empty texts.
 */
#include "game/ui/text/localized_string_script.h"

#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(LocalizedStringScript)

Ref<LocalizedStringScript> LocalizedStringScript::Instance() { return scene_instance<LocalizedStringScript>(); }

void LocalizedStringScript::Init() {
    // The flag is set before the loading, so later calls do nothing, even if the file could not be
    // read.
    if (std::exchange(_init_flag, true)) return;
    getLocalize();
    if (!script_file.empty()) LoadTextFile(script_file);
}

void LocalizedStringScript::getLocalize() {
    using enum Device::Language;
    _cur_language = Device::language();
    const std::map<Device::Language, std::string> files{
        {korean, file_korean},   {english, file_english},   {italian, file_italian},
        {french, file_french},   {german, file_german},     {portuguese, file_portuguese},
        {spanish, file_spanish}, {dutch, file_dutch},       {turkish, file_turkish},
        {russian, file_russian}, {japanese, file_japanese}, {serbo_croatian, file_serboCroatian},
        {chinese, file_chinese}};
    const auto found = files.find(_cur_language);
    // This replaces script_file itself, which Init loads next, so the choice must come before the
    // load.
    if (found != files.end() && !found->second.empty()) script_file = found->second;
}

std::string localized(std::string_view tag) {
    const Ref<LocalizedStringScript> table = LocalizedStringScript::Instance();
    return table ? table->returnString(tag) : std::string();
}

}  // namespace vorn
