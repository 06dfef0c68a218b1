#pragma once

#include "game/prelude.h"

namespace vorn {

/// The graphics option: the stored choice, or else a level that suits the device.
class GraphicQualityManager {
public:
    static constexpr int VERY_LOW = 0, LOW = 1, MEDIUM = 2, HIGH = 3;
    static constexpr std::string_view GRAPHIC_QUALITY_TAG = "[GrahpicQuality]";  // stored under this spelling

    GraphicQualityManager() { LoadDisk(); }

    void LoadDisk();
    void ChangeGraphicQuality(int quality);
    void Change_N_SaveDisk_GraphicQuality(int quality);
    static int getAndroidSDKInt();
    static int level_for_device(int graphics_memory_mb, int api_level);

private:
    int _cur_grahpic_quality = -1;
};

}  // namespace vorn
