#include "engine/platform/services/services.h"

#include <memory>

#include "engine/platform/services/local_adverts.h"
#include "engine/platform/services/local_analytics.h"
#include "engine/platform/services/local_game_service.h"
#include "engine/platform/services/local_notifications.h"
#include "engine/storage/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct BackEnds {
    BackEnds(const fs::path& data_dir, const fs::path& cloud_dir)
        : data_folder(data_dir), data(data_dir), cloud(cloud_dir) {}

    fs::path data_file(std::string_view name) const { return data_folder.empty() ? fs::path() : data_folder / name; }

    fs::path data_folder;
    DocumentFolder data;
    DocumentFolder cloud;
    AnswerQueue answers;
    Settings settings{data_file("settings.txt")};
    LocalGameService game{answers, data, cloud};
    Placard placard{answers};
    LocalAdverts first_adverts{answers, placard};
    LocalAdverts second_adverts{answers, placard};
    LocalNotifications notifications{answers, data};
    LocalAnalytics analytics{answers, data_file("analytics.jsonl")};
    bool is_network_reachable = true;
};

std::unique_ptr<BackEnds> current;

BackEnds& back_ends() {
    if (!current) current = std::make_unique<BackEnds>(fs::path(), fs::path());
    return *current;
}

}  // namespace

void Services::open(const fs::path& data_dir, const fs::path& cloud_dir) {
    std::error_code error;
    fs::create_directories(data_dir, error);
    remove_stale_drafts(data_dir);
    if (!cloud_dir.empty()) remove_stale_drafts(cloud_dir);
    const bool uses_default_cloud = cloud_dir.empty() && !data_dir.empty();
    current = std::make_unique<BackEnds>(data_dir, uses_default_cloud ? data_dir / "cloud" : cloud_dir);
}

void Services::close() { current.reset(); }

void Services::pump(float seconds) {
    back_ends().placard.advance(seconds);
    back_ends().answers.deliver();
}

void Services::set_behaviour(Which which, Behaviour behaviour) {
    BackEnds& all = back_ends();
    switch (which) {
        case Which::game: all.game.set_behaviour(behaviour); break;
        case Which::adverts: all.first_adverts.behaviour = all.second_adverts.behaviour = behaviour; break;
        case Which::network: all.is_network_reachable = behaviour == Behaviour::ok; break;
        case Which::notifications: all.notifications.behaviour = behaviour; break;
        case Which::analytics: all.analytics.behaviour = behaviour; break;
    }
}

GameService& Services::game() { return back_ends().game; }

AdvertService& Services::adverts(AdvertProvider provider) {
    return provider == AdvertProvider::first ? back_ends().first_adverts : back_ends().second_adverts;
}

NotificationService& Services::notifications() { return back_ends().notifications; }
AnalyticsService& Services::analytics() { return back_ends().analytics; }
Settings& Services::settings() { return back_ends().settings; }
bool Services::is_network_reachable() { return back_ends().is_network_reachable; }
const fs::path& Services::data_folder() { return back_ends().data_folder; }

std::string Services::saved_game() { return back_ends().cloud.read(std::string(saved_game_name)).value_or(""); }

bool Services::set_saved_game(const std::string& bytes) {
    return back_ends().cloud.write(std::string(saved_game_name), bytes);
}

LocalGameService& Services::local_game() { return back_ends().game; }
LocalAnalytics& Services::local_analytics() { return back_ends().analytics; }
Placard& Services::placard() { return back_ends().placard; }

}  // namespace engine
