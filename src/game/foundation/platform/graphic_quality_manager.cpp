/*
 * Chooses a graphics level and hands it to the engine. Loading prefers the stored level and
 * otherwise derives one from graphics memory and API level; a derived level is not stored, so the
 * next load works it out again.
 */
#include "game/foundation/platform/graphic_quality_manager.h"

#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"

namespace vorn {

void GraphicQualityManager::LoadDisk() {
    const auto stored = Prefs::find_int(GRAPHIC_QUALITY_TAG);
    ChangeGraphicQuality(stored ? *stored : level_for_device(Graphics::memory_size(), getAndroidSDKInt()));
}

void GraphicQualityManager::ChangeGraphicQuality(int quality) {
    // The exchange yields the old level, so the engine is called only on a change. The initial -1
    // lets the first real level through.
    if (std::exchange(_cur_grahpic_quality, quality) != quality) Graphics::set_quality(quality);
}

void GraphicQualityManager::Change_N_SaveDisk_GraphicQuality(int quality) {
    _cur_grahpic_quality = quality;
    Prefs::set_int(GRAPHIC_QUALITY_TAG, quality);
    Graphics::set_quality(quality);
}

int GraphicQualityManager::getAndroidSDKInt() { return Device::api_level(); }

// 1500 MB gives MEDIUM; 512 MB gives VERY_LOW at API level 18 and LOW at 19.
int GraphicQualityManager::level_for_device(int graphics_memory_mb, int api_level) {
    if (graphics_memory_mb >= 2048) return HIGH;
    if (graphics_memory_mb >= 1024) return MEDIUM;
    return api_level <= 18 ? VERY_LOW : LOW;
}

}  // namespace vorn
