#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/prelude.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

/// Components that no shipped template or scene names and no game code makes, and why. A player never meets them.
const std::map<std::string_view, std::string_view> unplaced = {
    // A base, which content names through its subclasses.
    {"ADVManager", "base"},
    {"BaseEffect", "base"},
    {"BuffRow", "base"},
    {"FillBar", "base"},
    {"FountainBase", "base"},
    {"GBDGunTower", "base"},
    {"GBDoorBD", "base"},
    {"GDBCaptapult", "base"},
    {"GMap", "base"},
    {"GTileInfo", "base"},
    {"GlidingBar", "base"},
    {"IconTitlePop", "base"},
    {"InvenCardStage", "base"},
    {"KespBody", "base"},
    {"LineTween", "base"},
    {"MarkedArea", "base"},
    {"MenuPage", "base"},
    {"MessagePop", "base"},
    {"NewJoyPad", "base"},
    {"NotificationManager", "base"},
    {"Qop_Pop", "base"},
    {"RazorWipe", "base"},
    {"RingSpread", "base"},
    {"ScreenPage", "base"},
    {"ShaderSwap", "base"},
    {"ShopCard", "base"},
    {"SingleFieldItem", "base"},
    {"SlidingPanel", "base"},
    {"StandByProvider", "base"},
    {"StringScript", "base"},
    {"ToastPop", "base"},
    {"ToolTip", "base"},
    {"TurnTween", "base"},
    {"UncountedItem", "base"},
    {"VornDebuffInfo", "base"},
    {"WGo", "base"},
    {"WGoEx", "base"},
    {"WJoyPad", "base"},
    // A back end, of which the game picks one at start.
    {"ADColony", "back end"},
    {"ADRewardAdmob", "back end"},
    {"ADSim", "back end"},
    {"ADTabjoy", "back end"},
    {"ADVungle", "back end"},
    {"ADZentu", "back end"},
    {"ADmob", "back end"},
    {"AdmobAdapter", "back end"},
    {"AppleGamecenter", "back end"},
    {"CloudApple", "back end"},
    {"CloudSnapshot", "back end"},
    {"CloudZentu", "back end"},
    {"XCodePlugin", "back end"},
    // For debugging, or a bench or demonstration outside the game.
    {"CameraWalker", "debug"},
    {"FPS", "debug"},
    {"KespCh", "debug"},
    {"MainCharacter", "debug"},
    {"SearchRigidBody", "debug"},
    {"SkullAniCtrl_00", "debug"},
    {"ThirdPersonCharacterControllerScript", "debug"},
    {"Tsss", "debug"},
    {"VornAniCtrl_00", "debug"},
    {"VornTestManager", "debug"},
    // Gameplay that shipped content does not reach yet.
    {"Door", "not yet reached"},
    {"GBDJustBd", "not yet reached"},
    {"GunSplashDamager", "not yet reached"},
    {"ImageFont", "not yet reached"},
    {"LuckyTable", "not yet reached"},
    {"RoomBoxGenerator", "not yet reached"},
    // Screens, widgets and parts that shipped content does not reach yet.
    {"Bar", "not yet reached"},
    {"BarEx", "not yet reached"},
    {"BasicSkillPoint", "not yet reached"},
    {"BulletToolTip", "not yet reached"},
    {"CheckBtn", "not yet reached"},
    {"CheckBtnRadioRunner", "not yet reached"},
    {"CommonBarInst", "not yet reached"},
    {"CommonWinInst", "not yet reached"},
    {"CountText", "not yet reached"},
    {"GTileInfo_S00_00", "not yet reached"},
    {"ImgNumTimerBar", "not yet reached"},
    {"ImgNumber", "not yet reached"},
    {"ImgNumberCountDown", "not yet reached"},
    {"KespPartsList", "not yet reached"},
    {"NumBtn", "not yet reached"},
    {"NumericUpDown", "not yet reached"},
    {"PivotConnector", "not yet reached"},
    {"PivotInfo", "not yet reached"},
    {"QopWmPannel", "not yet reached"},
    {"Qop_BulletView", "not yet reached"},
    {"Qop_StartView", "not yet reached"},
    {"QopmySpec", "not yet reached"},
    {"ScrollView", "not yet reached"},
    {"SelectWeaponCard", "not yet reached"},
    {"SolidNoticeLine", "not yet reached"},
    {"SpecCard", "not yet reached"},
    {"SpecialSkill", "not yet reached"},
    {"SprAniEx", "not yet reached"},
    {"StretchPlane", "not yet reached"},
    {"TextToast", "not yet reached"},
    {"VerticalScrollView", "not yet reached"},
    {"VornPad", "not yet reached"},
    {"VornTopDungeon", "not yet reached"},
    {"WGoNormalCh", "not yet reached"},
    {"WhisperText", "not yet reached"},
    {"rotArrayUI", "not yet reached"},
    {"rotUI", "not yet reached"},
    // Small effects that shipped content does not place yet.
    {"AutoTargetInfo", "effect not yet placed"},
    {"BillboardCameraFacing", "effect not yet placed"},
    {"ChangeShader2", "effect not yet placed"},
    {"ChangeShaderEx", "effect not yet placed"},
    {"ChangeTexture", "effect not yet placed"},
    {"Clock", "effect not yet placed"},
    {"CounterEx", "effect not yet placed"},
    {"CrashMeteorites", "effect not yet placed"},
    {"Damage", "effect not yet placed"},
    {"EffMovingCube", "effect not yet placed"},
    {"EffVxDestroy", "effect not yet placed"},
    {"Explode", "effect not yet placed"},
    {"Fireball", "effect not yet placed"},
    {"FireballEx", "effect not yet placed"},
    {"FoldingWindow", "effect not yet placed"},
    {"Follow", "effect not yet placed"},
    {"GetLager", "effect not yet placed"},
    {"GunBDDropVib", "effect not yet placed"},
    {"GunEffBottom", "effect not yet placed"},
    {"GunShot", "effect not yet placed"},
    {"MagScript", "effect not yet placed"},
    {"MoveBezierEx", "effect not yet placed"},
    {"MoveCannonBall", "effect not yet placed"},
    {"MoveCyclone", "effect not yet placed"},
    {"MoveScroll", "effect not yet placed"},
    {"ObjectAni", "effect not yet placed"},
    {"RazorGenerator", "effect not yet placed"},
    {"RazorGeneratorEx", "effect not yet placed"},
    {"Reel", "effect not yet placed"},
    {"RotateAmountEx", "effect not yet placed"},
    {"RotateCameraScript", "effect not yet placed"},
    {"Shadow", "effect not yet placed"},
    {"Shake", "effect not yet placed"},
    {"TextureChanger", "effect not yet placed"},
    {"TransScalingRotWorld", "effect not yet placed"},
    {"VortexGenerator", "effect not yet placed"},
    {"typing_control", "effect not yet placed"},
};

std::string without_number(const std::string& key) { return key.substr(0, key.find('#')); }

/// The component classes that the shipped templates and scenes name.
void collect_named(const Value& value, std::set<std::string>& named) {
    if (ComponentType::find(without_number(value.key))) named.insert(without_number(value.key));
    for (const Value& item : value.items) collect_named(item, named);
}

std::set<std::string> named_in_content() {
    std::set<std::string> named;
    for (const char* kind : {"templates", "scenes"}) {
        for (const std::string& name : Content::document_names(kind))
            collect_named(*Content::document(kind, name), named);
    }
    return named;
}

/// The component classes that the code adds to objects by name.
std::set<std::string> made_by_code() {
    // `Ref<UserDataManager> UserDataManager::Instance() { return find_or_make_lasting(_instance); }` makes its own.
    static const std::regex made(
        R"(\b(?:add|get_or_add|make_lasting|scene_instance_or_new)<(\w+)>\(|Ref<(\w+)>\s+\w+::\w+\(\)\s*\{\s*return find_or_make_lasting\()");
    std::set<std::string> classes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_SOURCE_FOLDER)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string code = text.str();
        for (auto match = std::sregex_iterator(code.begin(), code.end(), made); match != std::sregex_iterator();
             ++match) {
            classes.insert((*match)[1].matched ? (*match)[1].str() : (*match)[2].str());
        }
    }
    return classes;
}

using PlacedComponents = EngineTest;

TEST_F(PlacedComponents, EveryComponentIsInContentMadeByCodeOrExcused) {
    const std::set<std::string> named = named_in_content(), made = made_by_code();
    ASSERT_TRUE(named.contains("MeshRenderer") && made.contains("MeshRenderer"));
    for (const std::string& name : ComponentType::all_names()) {
        // An abstract class cannot be placed; its subclasses are checked.
        if (!ComponentType::find(name)->make()) continue;
        const bool placed = named.contains(name) || made.contains(name);
        if (unplaced.contains(name)) {
            EXPECT_FALSE(placed) << name << " is in play now: take it off the list";
        } else {
            EXPECT_TRUE(placed) << name << " is named by no template or scene and made by no code";
        }
    }
    for (const auto& [name, why] : unplaced) EXPECT_TRUE(ComponentType::find(name)) << name << " is no component";
}

}  // namespace
}  // namespace vorn
