#pragma once

#include <filesystem>

#include "engine/platform/services/advert_service.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/answer_queue.h"
#include "engine/platform/services/game_service.h"
#include "engine/platform/services/notification_service.h"
#include "engine/platform/services/settings.h"

namespace engine {

class LocalAnalytics;
class LocalGameService;
class Placard;

/// The way to every platform service. Each request is answered once, from `pump`, in a later frame. Until `open` the
/// services keep everything in memory.
struct Services {
    enum class Which { game, adverts, network, notifications, analytics };
    using Behaviour = ServiceBehaviour;
    enum class AdvertProvider { first, second };

    static constexpr std::string_view saved_game_name = "game_save_data";

    /// Starts the back ends afresh. An empty `cloud_dir` means the folder "cloud" inside the data folder.
    static void open(const std::filesystem::path& data_dir, const std::filesystem::path& cloud_dir = {});
    /// Drops the answers that are under way and goes back to memory.
    static void close();
    /// Call once a frame.
    static void pump(float seconds);
    static void set_behaviour(Which which, Behaviour behaviour);

    static GameService& game();
    static AdvertService& adverts(AdvertProvider provider);
    static NotificationService& notifications();
    static AnalyticsService& analytics();
    /// From "settings.txt" in the data folder.
    static Settings& settings();
    static bool is_network_reachable();
    /// Empty until `open`.
    static const std::filesystem::path& data_folder();

    /// The saved game as it lies in the cloud folder, past the sign-in; zero bytes when there is none.
    static std::string saved_game();
    static bool set_saved_game(const std::string& bytes);

    /// The local back ends draw nothing themselves: these are for whoever presents or inspects them.
    static LocalGameService& local_game();
    static LocalAnalytics& local_analytics();
    static Placard& placard();
};

}  // namespace engine
