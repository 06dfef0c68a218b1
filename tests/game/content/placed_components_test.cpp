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
    {"TurnTween", "base"},
    {"UncountedItem", "base"},
    {"VornDebuffInfo", "base"},
    {"WGo", "base"},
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
    {"XCodePlugin", "back end"},
    // For debugging, a bench or a demonstration outside the game, or run by nothing.
    {"CameraWalker", "its owner runs it each frame, and nothing does"},
    {"FPS", "debug: the shipped game removes it"},
    {"KespCh", "debug: a bench for the body's rigs"},
    {"MainCharacter", "demonstration scenes only"},
    {"SearchRigidBody", "debug: lists bodies for inspection"},
    {"SkullAniCtrl_00", "debug: plays a graph by mouse buttons"},
    {"ThirdPersonCharacterControllerScript", "demonstration scenes only"},
    {"Tsss", "debug: plays a graph by mouse buttons"},
    {"VornAniCtrl_00", "debug: plays a graph by mouse buttons"},
    {"VornTestManager", "debug: takes itself out of any scene"},
    // Gameplay that shipped content does not reach yet.
    {"GunSplashDamager", "not yet reached"},
    {"LuckyTable", "not yet reached"},
    {"RoomBoxGenerator", "not yet reached"},
    // Data that no rule reads.
    {"BasicSkillPoint", "data that nothing reads"},
    {"GTileInfo", "a tile kind, which the map stores and nothing reads; plans lay their tiles by footing"},
    {"GTileInfo_S00_00", "a tile kind, as GTileInfo"},
    {"SpecialSkill", "data that nothing reads, named only by the demonstration character"},
    // A service or a pool that no code asks for.
    {"CloudAdaptor", "a second cloud interface, by tags, that no code uses"},
    {"CloudApple", "a writer of the second cloud interface"},
    {"CloudSnapshot", "a writer of the second cloud interface"},
    {"CloudZentu", "a writer of the second cloud interface"},
    {"SprAniManager", "nothing registers a flip book"},
    {"TemplatePool", "a pool that nothing asks for"},
    {"UiManager", "a depth list of flat objects that nothing asks for"},
    {"WGoPoolManager", "a pool that nothing asks for"},
    // A page, or the controller of a scene, that the game never opens.
    {"Qop_BulletView", "a page that nothing switches to"},
    {"Qop_StartView", "a page that nothing switches to; the title page starts the game"},
    {"VornTopDungeon", "the top scene opens its own dungeon page, and no scene change loads one that holds this"},
    // A widget of the kit that nothing calls, where the game's screens show the same with another.
    {"Bar", "spare: value bars are ProgBar"},
    {"BarEx", "spare: value bars are ProgBar"},
    {"BulletToolTip", "spare: the lobby gives its advice as mails, never as the tooltip"},
    {"CheckBtn", "spare: the option page's switches are buttons with image selectors"},
    {"CheckBtnRadioRunner", "spare: the option page's switches are buttons with image selectors"},
    {"CommonBarInst", "spare: panels are nine-slice sprites"},
    {"CommonWinInst", "spare: windows are nine-slice sprites"},
    {"CountText", "spare: only Bar counts with it; the price rects count with CountNumberINT"},
    {"GlidingBar", "spare: the base of Bar and BarEx"},
    {"ImgNumTimerBar", "spare: the reload bar is a TimerBar"},
    {"ImgNumber", "spare: the older form of ImgNumberEx"},
    {"ImgNumberCountDown", "spare: nothing starts a count down"},
    {"NumBtn", "spare: nothing asks for a number"},
    {"NumericUpDown", "spare: nothing asks for a number"},
    {"QopWmPannel", "spare: wealth is shown by QopTopWealth"},
    {"QopmySpec", "spare: no page holds it; the lobby shows QopmySpecEx"},
    {"ScrollView", "spare: lists scroll in GridVerticalScrollView"},
    {"SelectWeaponCard", "spare: no screen places it; the weapon row is InvenCard and EquippedCard"},
    {"SolidNoticeLine", "spare: notices are NoticeLine"},
    {"SpecCard", "spare: no page holds it; the lobby shows SpecCardEx"},
    {"SprAniEx", "spare: no picture of the game is a flip book"},
    {"StretchPlane", "spare: nine-slices are SpriteRenderer's, and the atlas makes every quad a NormalPlane"},
    {"ToolTip", "spare: the lobby gives its advice as mails, never as the tooltip"},
    {"VerticalScrollView", "spare: lists scroll in GridVerticalScrollView"},
    {"VornPad", "spare: the sticks are VornNewPad"},
    {"WJoyPad", "spare: the older pad, which VornPad drives; the sticks are VornNewPad"},
    {"WhisperText", "spare: the stage's whispers are notice lines"},
    {"rotArrayUI", "spare: panel groups slide with vibArrayUI"},
    {"rotUI", "spare: panels slide with vibUI"},
    // A way of building a model that the game's characters do without: they are assembled in their templates.
    {"KespPartsList", "only the test bench body looks pieces up by tag; costumes attach theirs by template"},
    {"PivotConnector", "characters are assembled in their templates"},
    {"PivotInfo", "characters are assembled in their templates"},
    {"WGoNormalCh", "a rig of flat pictures; the characters are models"},
    {"WGoEx", "the base of WGoNormalCh and the flip books, which nothing uses"},
    // An effect that runs only when its owner starts it, and no game code does: a template cannot start it.
    {"AutoTargetInfo", "bound to a camera by its owner"},
    {"ChangeShaderEx", "swapped by an owner"},
    {"Clock", "turns to the hour that an owner sets"},
    {"CrashMeteorites", "waits for an owner to start it"},
    {"EffMovingCube", "waits for startNow"},
    {"EffVxDestroy", "waits for an owner to start it"},
    {"Explode", "waits for an owner to start it"},
    {"Fireball", "waits for an owner to start it"},
    {"FoldingWindow", "waits for Command_Open"},
    {"GetLager", "waits for an owner to start it"},
    {"GunBDDropVib", "stepped by an owner"},
    {"GunEffBottom", "waits for startJustEnlarge"},
    {"RazorGenerator", "waits for Command_Open"},
    {"RazorGeneratorEx", "waits for Command_Open"},
    {"RotateAmountEx", "the short hand of a Clock"},
    {"Shadow", "a handle that an owner reads"},
    {"Shake", "waits for an owner to start it"},
    {"VortexGenerator", "waits for an owner to start it"},
    // An effect with no fitting place in this game's content.
    {"BillboardCameraFacing", "needs a camera named on its template, and a template cannot name a stage's camera"},
    {"ChangeShader2", "no look of the game changes its shader for good"},
    {"ChangeTexture", "the game's models carry colours, not textures"},
    {"CounterEx", "a stage begins on a tap, not after a count-down"},
    {"GunShot", "its shots report hits that nothing listens to; the game's shots are bullets"},
    {"MagScript", "no weapon of the game throws out a magazine"},
    {"MoveCannonBall", "the towers' shells are bullets with a flight of their own"},
    {"MoveScroll", "the lists scroll by their own code"},
    {"ObjectAni", "only shows its object, as being active does"},
    {"Reel", "the game has no slot machine"},
    {"RotateCameraScript", "the game's cameras follow the hero or stand still"},
    {"TextureChanger", "the game's models carry colours, not textures"},
    {"TransScalingRotWorld", "its path is in the world, which a template cannot know"},
    {"typing_control",
     "hides what it typed, and its own object, when it is done; no screen shows a line once and takes it back"},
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

/// The component classes that the code adds to objects by name. A class that only its own factory makes, as in
/// `Ref<UiManager> UiManager::instance() { return scene_instance_or_new<UiManager>(); }`, counts once the factory is
/// called.
std::set<std::string> made_by_code() {
    static const std::regex made(R"(\b(?:add|get_or_add|make_lasting|scene_instance_or_new)<(\w+)>\()");
    static const std::regex factory(
        R"(Ref<(\w+)>\s+(\w+::\w+)\(\)\s*\{\s*return (?:find_or_make_lasting\(\w+\)|scene_instance_or_new<\w+>\(\));\s*\})");
    std::vector<std::string> sources;              // without the factories
    std::map<std::string, std::string> factories;  // the call, and the class that it makes
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_SOURCE_FOLDER)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string code = text.str();
        for (auto match = std::sregex_iterator(code.begin(), code.end(), factory); match != std::sregex_iterator();
             ++match) {
            factories[(*match)[2].str() + "()"] = (*match)[1].str();
        }
        sources.push_back(std::regex_replace(code, factory, ""));
    }
    std::set<std::string> classes;
    for (const std::string& code : sources) {
        for (auto match = std::sregex_iterator(code.begin(), code.end(), made); match != std::sregex_iterator();
             ++match) {
            classes.insert((*match)[1].str());
        }
        for (const auto& [call, made_class] : factories) {
            if (code.find(call) != std::string::npos) classes.insert(made_class);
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
