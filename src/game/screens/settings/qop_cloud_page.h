#pragma once

#include "game/prelude.h"
#include "game/screens/common/menu_page.h"
#include "game/services/saves/user_data_manager.h"

namespace vorn {

class JustBtn;
class QopCloudCard;
class UIImageSelector;

/// Compares the progress on this device with the copy in the cloud, and copies either way. The cloud is read once at
/// each opening, and the page stays in OPENING until the answer is there.
class Qop_CloudPage : public MenuPage {
    COMPONENT(Qop_CloudPage, MenuPage)

    Ref<JustBtn> save_to_cloud_btn, load_from_cloud_btn;
    Ref<TextMesh> save_to_cloud_text, load_from_cloud_text;
    Ref<UIImageSelector> save_to_cloud_img_selector, load_from_cloud_img_selector;
    Ref<QopCloudCard> cloud_card, local_card;
    FIELDS(save_to_cloud_btn, load_from_cloud_btn, save_to_cloud_text, load_from_cloud_text, save_to_cloud_img_selector,
           load_from_cloud_img_selector, cloud_card, local_card)

    TYPE view_type() const override { return TYPE::CLOUD; }
    void runBackKey() override;

private:
    void set_up() override;
    void refresh_on_open() override;
    void run_opening() override;
    void run_cards() override;

    void refreshLocalVersion();
    /// The page shows no time of the last copy.
    void refreshSyncTime() {}
    void refreshLocalCard();
    void refreshCloudCard();
    void refreshBtnStates();
    void getJustCloudData();
    void resultGetJustCloudData(UserDataManager::CloudSyncResult result);
    Routine closeDelayWaitingPop();

    void cloudSave();
    void showReallyCloudSavePop(std::string_view info_tag);
    void cloudSaveNow();
    void resultTryToCloudSave(UserDataManager::CloudSyncResult result);
    void gotoTopPage();

    void clickedLoadBtn();
    void showReallyCloudLoadPop(std::string_view info_tag);
    void cloudLoadNow();
    Routine overwriteNow();

    bool _is_read_requested = false;
};

}  // namespace vorn
