/*
 * Enters the story components in the component registry, giving each type its name, its data
 * fields and the methods that can be called by name. One entry function calls three helpers, which
 * all fill the same registry instance. Some types take over a base's entries with Inherits, while
 * others list single base members through Own. BtnRelay's Press resolves its handler through this
 * same registry.
 */
#include "game/story/RegisterStory.h"

#include "game/story/BtnRelay.h"
#include "game/story/SoundSwitch.h"
#include "game/story/SpeakerFigure.h"
#include "game/story/TalkSkip.h"
#include "game/story/TextEventLoader.h"
#include "game/story/TextTestManager.h"
#include "game/story/UI_BackLog.h"
#include "game/story/UI_Character.h"
#include "game/story/UI_Clear.h"
#include "game/story/UI_Color.h"
#include "game/story/UI_Gameover.h"
#include "game/story/UI_Joint.h"
#include "game/story/UI_Map.h"
#include "game/story/UI_Menu.h"
#include "game/story/UI_Text.h"
#include "game/story/UI_Toolbar.h"
#include "game/story/UI_Trophy.h"
#include "platform/core/Registry.h"

namespace vn {

namespace {

// A member the component takes over from the port it fills, named as the component's own.
template <class T, class M, class Base>
M T::*Own(M Base::*member) {
    // C++ types &UI_Text::text_labels by the class that declares the member, so it would be a
    // pointer into StoryText. The cast turns it into a pointer into T; it compiles only when Base
    // is an unambiguous, non-virtual base of T. M and Base are deduced, so callers name just T.
    return static_cast<M T::*>(member);
}

// The types here don't use Inherits: a base member that scene data should fill has to be listed by
// hand through Own.
void RegisterText(ComponentRegistry& r) {
    // The quoted names are what scene data uses, as with stage_text. Renaming a C++ member leaves
    // scenes working as long as its string stays the same.
    r.Register<UI_Text>("UI_Text")
        .Field("text_labels", Own<UI_Text>(&StoryText::text_labels), FieldUse::Required)
        .Field("default_wait", &UI_Text::default_wait)
        .Field("stage_text", &UI_Text::stage_text)
        .Field("chara", &UI_Text::chara)
        .Field("log", &UI_Text::log)
        .Method("TextExport", &UI_Text::TextExport);
    r.Register<UI_Character>("UI_Character")
        .Field("chara_left", &UI_Character::chara_left, FieldUse::Required)
        .Field("chara_right", &UI_Character::chara_right, FieldUse::Required)
        .Field("chara_center", &UI_Character::chara_center, FieldUse::Required)
        .Field("chara_coins_body", Own<UI_Character>(&PortraitLayer::chara_coins_body))
        .Field("name_labels", &UI_Character::name_labels)
        .Field("setting", &UI_Character::setting)
        .Method("CharacterHide", &UI_Character::CharacterHide);
    // An empty speaker would match no expression, as no member name starts with an underscore, and
    // the figure would never hide.
    r.Register<SpeakerFigure>("SpeakerFigure").Field("speaker", &SpeakerFigure::speaker, FieldUse::Required);
    r.Register<UI_BackLog>("UI_BackLog")
        .Field("obj", Own<UI_BackLog>(&PanelView::obj))
        .Field("label_log", &UI_BackLog::label_log, FieldUse::Required)
        .Field("view", &UI_BackLog::view, FieldUse::Required)
        .Field("close", &UI_BackLog::close);
}

void RegisterControllers(ComponentRegistry& r) {
    // seen_gimmic gets no Field because it is filled at run time, one entry per tap.
    r.Register<TextTestManager>("TextTestManager").Inherits<GameManager>();
}

// Panels built on an engine view start from Inherits and add just their own members; UI_Map,
// UI_Color and the small button components stand alone and list everything they need.
void RegisterPanels(ComponentRegistry& r) {
    r.Register<UI_Toolbar>("UI_Toolbar")
        .Inherits<ToolbarView>()
        .Field("menu", &UI_Toolbar::menu)
        .Field("hint", &UI_Toolbar::hint)
        .Field("location_frame", &UI_Toolbar::location_frame)
        .Field("location_label", &UI_Toolbar::location_label, FieldUse::Required)
        .Field("use_safeArea", &UI_Toolbar::use_safeArea)
        .Method("ChangeLocationLabel", &UI_Toolbar::ChangeLocationLabel);
    r.Register<UI_Menu>("UI_Menu")
        .Inherits<PanelView>()
        .Field("close", &UI_Menu::close)
        .Field("title_label", &UI_Menu::title_label);
    r.Register<UI_Joint>("UI_Joint")
        .Inherits<PanelView>()
        .Field("title_label", &UI_Joint::title_label)
        .Field("btn_next", &UI_Joint::btn_next, FieldUse::Required);
    r.Register<UI_Map>("UI_Map")
        .Field("obj", &UI_Map::obj, FieldUse::Required)
        .Field("map_base", &UI_Map::map_base)
        .Field("btn_map", &UI_Map::btn_map)
        .Field("btn_arrow", &UI_Map::btn_arrow, FieldUse::Required)
        .Field("move_btns", &UI_Map::move_btns)
        .Field("show_pos", &UI_Map::show_pos)
        .Field("hide_pos", &UI_Map::hide_pos)
        .Method("MapChange", &UI_Map::MapChange);
    r.Register<UI_Clear>("UI_Clear")
        .Inherits<ClearPanel>()
        .Field("deco_left", &UI_Clear::deco_left, FieldUse::Required)
        .Field("deco_right", &UI_Clear::deco_right, FieldUse::Required);
    r.Register<UI_Gameover>("UI_Gameover").Inherits<GameOverPanel>();
    // The registered name and the C++ function differ here: a lookup of "TrophyChange" reaches
    // BindTrophyChange. ColorChange and ColorReturn of UI_Color work the same way.
    r.Register<UI_Trophy>("UI_Trophy")
        .Inherits<PanelView>()
        .Field("trophy", &UI_Trophy::trophy)
        .Field("param", &UI_Trophy::param)
        .Method("TrophyGet", &UI_Trophy::TrophyGet)
        .Method("TrophyChange", &UI_Trophy::BindTrophyChange);
    r.Register<UI_Color>("UI_Color")
        .Field("obj", &UI_Color::obj)
        .Field("change_color", &UI_Color::change_color)
        .Field("origin_color", &UI_Color::origin_color)
        .Field("sprite", &UI_Color::sprite)
        .Field("tween", &UI_Color::tween)
        .Field("col2d", &UI_Color::col2d)
        .Method("ColorChange", &UI_Color::BindColorChange)
        .Method("ColorReturn", &UI_Color::BindColorReturn);
    // ShowState writes to caption without a null check, hence Required. The two texts have
    // defaults in the class and can be left out.
    r.Register<SoundSwitch>("SoundSwitch")
        .Field("caption", &SoundSwitch::caption, FieldUse::Required)
        .Field("on_text", &SoundSwitch::on_text)
        .Field("off_text", &SoundSwitch::off_text)
        .Method("Toggle", &SoundSwitch::Toggle);
    // No fields: Skip looks up the game controller at each press, and Awake finds the Button on
    // its own object.
    r.Register<TalkSkip>("TalkSkip").Method("Skip", &TalkSkip::Skip);
    // handler is optional because Handler() falls back to the object's name when it is empty.
    r.Register<BtnRelay>("BtnRelay").Field("handler", &BtnRelay::handler).Method("Press", &BtnRelay::Press);
}

}  // namespace

// None of the bases named in Inherits is registered in these helpers, so the three calls don't
// depend on one another's order, only on the engine's components being there first.
void RegisterStoryComponents() {
    auto& r = ComponentRegistry::Instance();
    RegisterText(r);
    RegisterPanels(r);
    RegisterControllers(r);
}

}  // namespace vn
