/*
 * Tells the component registry about the panels, managers and scene controllers: a string name for
 * each type, then its listed fields and methods, each string paired with a member pointer.
 * RegisterEngineComponents is the one way in; it fetches the shared registry and hands it to four
 * helpers. They run panels first and flow controllers last, so a base class is registered before a
 * class that names it in Inherits. Members that hold run-time state, such as ScreenManager's
 * now_screen, stay off the lists. The strings stand apart from the C++ names, so renaming a member
 * leaves its registered name as it was.
 */
#include "game/engine/RegisterEngine.h"

#include "game/engine/BtnManager.h"
#include "game/engine/ClearManager.h"
#include "game/engine/ExploreStageManager.h"
#include "game/engine/GameManager.h"
#include "game/engine/ItemManager.h"
#include "game/engine/ItemSetting.h"
#include "game/engine/ResultManager.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/SelectManager.h"
#include "game/engine/TestStageManager.h"
#include "game/engine/TitleManager.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "platform/core/Registry.h"

namespace vn {

namespace {

// Each Register call opens a chain for one type. The compiler checks the member pointers but not
// the strings, so a misspelt name still builds.
void RegisterPanels(ComponentRegistry& r) {
    // Of these fields only obj and btn_center are not marked Required, so code that uses those two
    // has to cope with an empty reference. This is also the only panel here that registers
    // methods.
    r.Register<ToolbarView>("ToolbarView")
        .Field("obj", &ToolbarView::obj)
        .Field("top", &ToolbarView::top, FieldUse::Required)
        .Field("bottom", &ToolbarView::bottom, FieldUse::Required)
        .Field("text_frame", &ToolbarView::text_frame, FieldUse::Required)
        .Field("chara_frame", &ToolbarView::chara_frame, FieldUse::Required)
        .Field("move", &ToolbarView::move, FieldUse::Required)
        .Field("btn_left", &ToolbarView::btn_left, FieldUse::Required)
        .Field("btn_right", &ToolbarView::btn_right, FieldUse::Required)
        .Field("btn_center", &ToolbarView::btn_center)
        .Field("action", &ToolbarView::action, FieldUse::Required)
        .Field("btn_tap", &ToolbarView::btn_tap, FieldUse::Required)
        .Field("btn_back", &ToolbarView::btn_back, FieldUse::Required)
        .Field("btn_close", &ToolbarView::btn_close, FieldUse::Required)
        .Method("ChangeBtnMode", &ToolbarView::ChangeBtnMode)
        .Method("ChangeBtnAction", &ToolbarView::ChangeBtnAction)
        .Method("ChangeBtnMove", &ToolbarView::ChangeBtnMove);
    r.Register<PanelView>("PanelView")
        .Field("obj", &PanelView::obj, FieldUse::Required)
        .Field("st_num_01", &PanelView::st_num_01);
    r.Register<ClearPanel>("ClearPanel")
        .Field("obj", &ClearPanel::obj, FieldUse::Required)
        .Field("bases", &ClearPanel::bases, FieldUse::Required)
        .Field("btn_clear", &ClearPanel::btn_clear, FieldUse::Required);
    r.Register<GameOverPanel>("GameOverPanel")
        .Field("obj", &GameOverPanel::obj, FieldUse::Required)
        .Field("title", &GameOverPanel::title, FieldUse::Required)
        .Field("btn_frame", &GameOverPanel::btn_frame, FieldUse::Required)
        .Field("btn_yes", &GameOverPanel::btn_yes, FieldUse::Required)
        .Field("btn_no", &GameOverPanel::btn_no, FieldUse::Required);
    // The events list can stay out: StoryText then finds no event, ShowLine logs a warning and
    // IsRunEnd answers true. now_event, text_gimmic and text_completed are not listed because
    // ShowLine sets them while the scene runs.
    r.Register<StoryText>("StoryText")
        .Field("text_labels", &StoryText::text_labels, FieldUse::Required)
        .Field("events", &StoryText::events);
    // Neither field is Required. With an empty portraits list, CharacterHide("all") simply has
    // nothing to loop over.
    r.Register<PortraitLayer>("PortraitLayer")
        .Field("portraits", &PortraitLayer::portraits)
        .Field("chara_coins_body", &PortraitLayer::chara_coins_body);
}

// These types are registered without Inherits, so what is listed here is all that this
// registration gives them.
void RegisterManagers(ComponentRegistry& r) {
    // The order of settings matters: InitScreen takes the position of entry 0 as the centre, and
    // ScreenMove(n) uses n as an index into the list. center_pos, now_screen and prev_screen are
    // worked out at run time and therefore not registered.
    r.Register<ScreenManager>("ScreenManager")
        .Field("settings", &ScreenManager::settings, FieldUse::Required)
        .Field("blocker", &ScreenManager::blocker, FieldUse::Required)
        .Field("limiter", &ScreenManager::limiter)
        .Field("sc00_star", &ScreenManager::sc00_star)
        .Field("sc03_window_open", &ScreenManager::sc03_window_open)
        .Field("sc02_office_open", &ScreenManager::sc02_office_open);
    // The builder is kept in a variable, not used as one chain, so that the loop below can go on
    // adding fields to the same registration.
    auto up = r.Register<UpscreenManager>("UpscreenManager");
    up.Field("blocker", &UpscreenManager::blocker, FieldUse::Required)
        .Field("limiter", &UpscreenManager::limiter);
    // All these members have the type std::vector<Ref<GameObject>>, so one table of names and
    // member pointers can serve them. A new list of that type needs only a row here; a member of
    // another type does not fit the table and needs its own Field call. sc02_office_open and
    // sc03_window_open also exist on ScreenManager, but those are separate members registered for
    // that type.
    const std::pair<const char*, std::vector<Ref<GameObject>> UpscreenManager::*> pairs[] = {
        {"sc00_bag_open", &UpscreenManager::sc00_bag_open},
        {"sc01_can_open", &UpscreenManager::sc01_can_open},
        {"sc01_box_open", &UpscreenManager::sc01_box_open},
        {"sc02_office_open", &UpscreenManager::sc02_office_open},
        {"sc02_box_open", &UpscreenManager::sc02_box_open},
        {"sc03_window_open", &UpscreenManager::sc03_window_open},
        {"sc03_vase_move", &UpscreenManager::sc03_vase_move},
        {"sc03_bag_open", &UpscreenManager::sc03_bag_open},
        {"sc03_cushion_01_open", &UpscreenManager::sc03_cushion_01_open},
        {"sc03_cushion_02_open", &UpscreenManager::sc03_cushion_02_open},
        {"sc03_cushion_03_open", &UpscreenManager::sc03_cushion_03_open},
        {"sc04_locker_open", &UpscreenManager::sc04_locker_open},
        {"sc04_bag_open", &UpscreenManager::sc04_bag_open},
        {"sc04_flog", &UpscreenManager::sc04_flog},
        {"sc05_switch_open", &UpscreenManager::sc05_switch_open},
        {"sc05_drawer_open", &UpscreenManager::sc05_drawer_open},
        {"sc06_chest_open", &UpscreenManager::sc06_chest_open},
        {"sc06_drawer_01_open", &UpscreenManager::sc06_drawer_01_open},
        {"sc06_drawer_02_open", &UpscreenManager::sc06_drawer_02_open},
        {"sc06_box_open", &UpscreenManager::sc06_box_open},
        {"sc08_storage_open", &UpscreenManager::sc08_storage_open},
    };
    // No FieldUse is passed, so none of these lists is marked Required and a scene can name just
    // the ones its room has. The names are string literals, so the pointers outlive the local
    // table.
    for (const auto& [name, member] : pairs) up.Field(name, member);

    r.Register<ItemSetting>("ItemSetting").Field("data", &ItemSetting::data);
    // item_box is marked Required while item_setting is not, so only the latter is declared as
    // something a scene may leave out.
    r.Register<ItemManager>("ItemManager")
        .Field("item_setting", &ItemManager::item_setting)
        .Field("item_box", &ItemManager::item_box, FieldUse::Required);
    // No part of the UI is Required, since scenes differ in the panels they carry. Controllers
    // therefore test a reference before using it: the select and result scenes call FadeOut only
    // if fade resolves to an object, and otherwise start without it.
    r.Register<UIManager>("UIManager")
        .Field("tool", &UIManager::tool)
        .Field("menu", &UIManager::menu)
        .Field("joint", &UIManager::joint)
        .Field("over", &UIManager::over)
        .Field("hint", &UIManager::hint)
        .Field("clear", &UIManager::clear)
        .Field("text", &UIManager::text)
        .Field("chara", &UIManager::chara)
        .Field("log", &UIManager::log)
        .Field("trophy", &UIManager::trophy)
        .Field("fade", &UIManager::fade)
        .Field("text_dl", &UIManager::text_dl)
        .Field("text_event", &UIManager::text_event);
    // Registered by name alone, with no fields to fill and no methods to look up.
    r.Register<ClearManager>("ClearManager");
    // The one field is the controller, and it is Required. A handler added to BtnManager is not
    // known to the registry until it gets a Method entry here.
    r.Register<BtnManager>("BtnManager")
        .Field("game", &BtnManager::game, FieldUse::Required)
        .Method("BtnMoveLeft", &BtnManager::BtnMoveLeft)
        .Method("BtnMoveRight", &BtnManager::BtnMoveRight)
        .Method("BtnMoveCenter", &BtnManager::BtnMoveCenter)
        .Method("BtnTap", &BtnManager::BtnTap)
        .Method("BtnBack", &BtnManager::BtnBack)
        .Method("BtnClose", &BtnManager::BtnClose)
        .Method("BtnClear", &BtnManager::BtnClear)
        .Method("BtnItemSelect", &BtnManager::BtnItemSelect)
        .Method("BtnMenuShow", &BtnManager::BtnMenuShow)
        .Method("BtnMenuClose", &BtnManager::BtnMenuClose)
        .Method("BtnTitle", &BtnManager::BtnTitle)
        .Method("BtnSelect", &BtnManager::BtnSelect)
        .Method("BtnNext", &BtnManager::BtnNext)
        .Method("BtnRetry", &BtnManager::BtnRetry)
        .Method("BtnContinueYes", &BtnManager::BtnContinueYes)
        .Method("BtnContinueNo", &BtnManager::BtnContinueNo)
        .Method("BtnHintMenuShow", &BtnManager::BtnHintMenuShow)
        .Method("BtnHintMenuClose", &BtnManager::BtnHintMenuClose)
        .Method("BtnHint", &BtnManager::BtnHint)
        .Method("BtnHint2", &BtnManager::BtnHint2)
        .Method("BtnAnswer", &BtnManager::BtnAnswer)
        .Method("BtnHintYes", &BtnManager::BtnHintYes)
        .Method("BtnHintNo", &BtnManager::BtnHintNo)
        .Method("BtnBackLogShow", &BtnManager::BtnBackLogShow)
        .Method("BtnBackLogClose", &BtnManager::BtnBackLogClose);
}

// GameEngine comes first, then GameManager, then the stage managers, so each base is already
// registered when a later class names it. Keep that order when adding a controller.
void RegisterControllers(ComponentRegistry& r) {
    // ui and btn are Required because controllers use them unchecked: SelectManager::SceneStart
    // calls ui->InitUI() and BtnLocked reads btn->system_limiter straight away. screen is
    // optional, and ResultManager::Awake tests it before calling InitScreen.
    r.Register<GameEngine>("GameEngine")
        .Field("main_camera", &GameEngine::main_camera)
        .Field("ui_camera", &GameEngine::ui_camera)
        .Field("ui", &GameEngine::ui, FieldUse::Required)
        .Field("btn", &GameEngine::btn, FieldUse::Required)
        .Field("screen", &GameEngine::screen)
        .Field("up_screen", &GameEngine::up_screen)
        .Field("item", &GameEngine::item)
        .Field("clear", &GameEngine::clear)
        .Method("UpscreenBack", &GameEngine::UpscreenBack)
        .Method("UpscreenClose", &GameEngine::UpscreenClose)
        .Method("UpscreenChange", &GameEngine::UpscreenChange)
        .Method("TextChange", &GameEngine::TextChange)
        .Method("TextClose", &GameEngine::TextClose)
        .Method("ItemSelect", &GameEngine::ItemSelect)
        .Method("ItemUse", &GameEngine::ItemUse)
        .Method("MenuShow", &GameEngine::MenuShow)
        .Method("MenuClose", &GameEngine::MenuClose)
        .Method("HintMenuShow", &GameEngine::HintMenuShow)
        .Method("HintMenuClose", &GameEngine::HintMenuClose)
        .Method("HintTabChange", &GameEngine::HintTabChange)
        .Method("BackLogShow", &GameEngine::BackLogShow)
        .Method("BackLogClose", &GameEngine::BackLogClose)
        .Method("ShowJoint", &GameEngine::ShowJoint)
        .Method("GameOver", &GameEngine::GameOver)
        .Method("SelectContinue", &GameEngine::SelectContinue)
        .Method("InterstitialCall", &GameEngine::InterstitialCall);
    // Lists only what GameManager adds; Inherits links it to the GameEngine entry for the rest, so
    // the cameras, ui and btn are not repeated.
    r.Register<GameManager>("GameManager")
        .Inherits<GameEngine>()
        .Field("start_location", &GameManager::start_location)
        .Field("fade_2", &GameManager::fade_2)
        .Field("querymanager", &GameManager::querymanager)
        .Method("LocationMove", &GameManager::LocationMove)
        .Method("PreStageClear", &GameManager::PreStageClear)
        .Method("StageClear", &GameManager::StageClear)
        .Method("Sc04_Flog", &GameManager::Sc04_Flog);
    // Adds nothing of its own: its registered members come from GameManager and, through that,
    // from GameEngine.
    r.Register<TestStageManager>("TestStageManager").Inherits<GameManager>();
    r.Register<ExploreStageManager>("ExploreStageManager")
        .Inherits<GameManager>()
        .Field("bell", &ExploreStageManager::bell);
}

// The controllers for the title, the stage select and the result. They name GameManager as their
// base, so this has to stay after RegisterControllers in the calling order.
void RegisterFlowControllers(ComponentRegistry& r) {
    // Only the two frames are Required here. BtnSelect is also registered for BtnManager,
    // SelectManager and ResultManager; each entry belongs to its own type and points at that
    // type's method.
    r.Register<TitleManager>("TitleManager")
        .Inherits<GameManager>()
        .Field("title_base", &TitleManager::title_base)
        .Field("title_frame", &TitleManager::title_frame, FieldUse::Required)
        .Field("btn_frame", &TitleManager::btn_frame, FieldUse::Required)
        .Field("title_silhouette", &TitleManager::title_silhouette)
        .Field("title_star", &TitleManager::title_star)
        .Field("star_wait", &TitleManager::star_wait)
        .Field("actpackage", &TitleManager::actpackage)
        .Field("btn_report", &TitleManager::btn_report)
        .Field("btn_policy", &TitleManager::btn_policy)
        .Field("policy_url", &TitleManager::policy_url)
        .Method("BtnStart", &TitleManager::BtnStart)
        .Method("BtnSelect", &TitleManager::BtnSelect)
        .Method("BtnPolicy", &TitleManager::BtnPolicy)
        .Method("CheckDevice", &TitleManager::CheckDevice)
        .Method("ActPackageClose", &TitleManager::ActPackageClose)
        .Method("ActAdsEvent", &TitleManager::ActAdsEvent)
        .Method("BootEvent", &TitleManager::BootEvent);
    // BtnSelect and BtnLocked take the object that was tapped, while BtnHome takes nothing, so the
    // first two depend on the caller passing it. The lists are Required but may hold fewer than
    // kStages entries, as SelectInit treats a missing index as an empty reference. SelectInit
    // itself is not registered, because SceneStart runs it.
    r.Register<SelectManager>("SelectManager")
        .Inherits<GameManager>()
        .Field("btn_home", &SelectManager::btn_home, FieldUse::Required)
        .Field("btn_select", &SelectManager::btn_select, FieldUse::Required)
        .Field("stage_clear", &SelectManager::stage_clear, FieldUse::Required)
        .Field("btn_locked", &SelectManager::btn_locked, FieldUse::Required)
        .Field("locked_note", &SelectManager::locked_note, FieldUse::Required)
        .Method("BtnHome", &SelectManager::BtnHome)
        .Method("BtnSelect", &SelectManager::BtnSelect)
        .Method("BtnLocked", &SelectManager::BtnLocked);
    // GoTitle is left out on purpose of the flow: ResultClose starts it behind the closing_ check,
    // which a direct call would pass by. GoTitle lights at most the first two entries of
    // result_star, so a longer list leaves the others untouched.
    r.Register<ResultManager>("ResultManager")
        .Inherits<GameManager>()
        .Field("result", &ResultManager::result, FieldUse::Required)
        .Field("result_star", &ResultManager::result_star, FieldUse::Required)
        .Method("ResultClose", &ResultManager::ResultClose)
        .Method("BtnSelect", &ResultManager::BtnSelect);
}

}  // namespace

// The helpers above have internal linkage, so other code can register these types only through
// this call.
void RegisterEngineComponents() {
    // Bound as a reference, so the helpers fill the shared registry and not a copy.
    auto& r = ComponentRegistry::Instance();
    RegisterPanels(r);
    RegisterManagers(r);
    RegisterControllers(r);
    RegisterFlowControllers(r);
}

}  // namespace vn
