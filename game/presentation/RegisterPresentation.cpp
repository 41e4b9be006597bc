/*
 * Tells the component registry which presentation types exist and which of their fields and
 * methods can be reached by a string name. Each entry is a chain that starts at Register and pairs
 * names with member pointers, so the strings are the contract with scene data, while the C++
 * members behind them can be renamed without touching a scene. Two templates cover groups of types
 * whose members match, and RegisterPresentationComponents holds the remaining entries and calls
 * both templates. Members left out of an entry are not reachable by name through it.
 */
#include "game/presentation/RegisterPresentation.h"

#include "game/presentation/AfterImageUni2D.h"
#include "game/presentation/AnimationCompleted2D.h"
#include "game/presentation/AnimatorAutoLayer.h"
#include "game/presentation/AnimatorCompleted2DToPool.h"
#include "game/presentation/BaseObject.h"
#include "game/presentation/CameraFade.h"
#include "game/presentation/FadeManager.h"
#include "game/presentation/FadeManagerOrv.h"
#include "game/presentation/GlobalTextureOffset.h"
#include "game/presentation/LineSprite.h"
#include "game/presentation/NumberTextScript.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/PopupDamageGen.h"
#include "game/presentation/SpriteController.h"
#include "game/presentation/SpriteParts.h"
#include "game/presentation/TextureController.h"
#include "game/presentation/TextureOffset.h"
#include "game/presentation/UI_Fade.h"
#include "game/presentation/WidgetSpriteController.h"
#include "game/presentation/myFade.h"
#include "game/presentation/myFadeSprite.h"
#include "platform/core/Registry.h"

namespace vn {
namespace {

// One list serves both fade types, so each of them must have every member named here with exactly
// this type; removing or retyping one in a single class stops the build.
template <class T>
void RegisterMyFade(const std::string& type) {
    // The cast selects the InitFade that takes no arguments, which keeps the member pointer
    // unambiguous where the name is overloaded.
    ComponentRegistry::Instance()
        .Register<T>(type)
        .template Field<bool>("isFadeOut", &T::isFadeOut)
        .template Field<bool>("isFadeIn", &T::isFadeIn)
        .template Field<bool>("isFinishDestroy", &T::isFinishDestroy)
        .template Field<bool>("fadechain", &T::fadechain)
        .template Field<float>("alfa", &T::alfa)
        .template Field<float>("speed", &T::speed)
        .template Field<int>("timeout", &T::timeout)
        .template Field<EventList>("onCompleteFadeIn", &T::onCompleteFadeIn)
        .template Field<EventList>("onCompleteFadeOut", &T::onCompleteFadeOut)
        .Method("InitFade", static_cast<void (T::*)()>(&T::InitFade));
}

// The target and list names are parameters because scenes use different words for the same two
// members. SpriteController and TextureController get those members from PictureSwitcher, so
// &T::target is a pointer to a base class member; giving the field type explicitly lets it convert
// to a pointer for T, and the casts do the same for the methods.
template <class T>
TypeBuilder<T> RegisterSwitcher(const std::string& type, const std::string& target, const std::string& list) {
    // The builder is returned so that a caller can chain further fields or methods for its own
    // type.
    return ComponentRegistry::Instance()
        .Register<T>(type)
        .template Field<Ref<Sprite>>(target, &T::target)
        .template Field<std::vector<std::string>>(list, &T::pictures)
        .Method("Change", static_cast<void (T::*)(const std::string&)>(&T::Change))
        .Method("ChangeNum", static_cast<void (T::*)(int)>(&T::ChangeNum));
}

}  // namespace

void RegisterPresentationComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<UI_Fade>("UI_Fade")
        .Field("obj", &UI_Fade::obj)
        .Field("tween", &UI_Fade::tween)
        .Field("col2d", &UI_Fade::col2d)
        .Method("Init", &UI_Fade::Init);
    r.Register<FadeManagerOrv>("FadeManagerOrv")
        .Field("DebugMode", &FadeManagerOrv::DebugMode)
        .Field("fadeColor", &FadeManagerOrv::fadeColor)
        .Field("debug_scenes", &FadeManagerOrv::debug_scenes)
        .Field("CompleteFadeOutHandler", &FadeManagerOrv::CompleteFadeOutHandler)
        .Method("DebugLoadScene", &FadeManagerOrv::DebugLoadScene);
    r.Register<FadeManager>("FadeManager")
        .Field("FadeSprite", &FadeManager::FadeSprite)
        .Field("NowLoading", &FadeManager::NowLoading)
        .Field("NowLoadingLabel", &FadeManager::NowLoadingLabel)
        .Field("NowLoadingDot", &FadeManager::NowLoadingDot)
        .Method("LoadingStart", &FadeManager::LoadingStart)
        .Method("LoadingStop", &FadeManager::LoadingStop);
    // The registered name leaves out the MyFader namespace, so a scene says just CameraFade.
    r.Register<MyFader::CameraFade>("CameraFade")
        .Field("trans_interval", &MyFader::CameraFade::trans_interval)
        .Field("isloadtext_show", &MyFader::CameraFade::isloadtext_show)
        .Field("loading_text", &MyFader::CameraFade::loading_text)
        .Field("body", &MyFader::CameraFade::body)
        .Field("loading_label", &MyFader::CameraFade::loading_label)
        .Field("fadeimage", &MyFader::CameraFade::fadeimage);
    RegisterMyFade<myFade>("myFade");
    RegisterMyFade<myFadeSprite>("myFadeSprite");
    // Only the line's own members are listed; those of a plain sprite come through Inherits.
    r.Register<LineSprite>("LineSprite")
        .Inherits<Sprite>()
        .Field("points", &LineSprite::points)
        .Field("start_width", &LineSprite::start_width)
        .Field("end_width", &LineSprite::end_width);

    r.Register<ObjectPool>("ObjectPool").Field("interval", &ObjectPool::interval);
    // No fields or methods are offered, but the type can still be named.
    r.Register<BaseObject>("BaseObject");
    r.Register<NumberTextScript>("NumberTextScript")
        .Field("label", &NumberTextScript::label)
        .Method("OnFinish", &NumberTextScript::OnFinish);
    // The running count is left out because it is a tally of live popups, not a setting; Init puts
    // it back to 0.
    r.Register<PopupDamageGen>("PopupDamageGen")
        .Field("textobj", &PopupDamageGen::textobj)
        .Field("loop", &PopupDamageGen::loop)
        .Method("Init", &PopupDamageGen::Init);
    // The only field in this function marked as required.
    r.Register<AfterImageUni2D>("AfterImageUni2D")
        .Field("sprite", &AfterImageUni2D::sprite, FieldUse::Required);
    r.Register<AnimationCompleted2D>("AnimationCompleted2D")
        .Field("anima", &AnimationCompleted2D::anima)
        .Method("AnimationCompleted", &AnimationCompleted2D::AnimationCompleted);
    r.Register<AnimatorCompleted2DToPool>("AnimatorCompleted2DToPool")
        .Field("anima", &AnimatorCompleted2DToPool::anima)
        .Field("targetinfo", &AnimatorCompleted2DToPool::targetinfo)
        .Method("SubEventStart", &AnimatorCompleted2DToPool::SubEventStart)
        .Method("AnimationCompleted", &AnimatorCompleted2DToPool::AnimationCompleted);
    // The scene name is auto, a reserved word in C++, hence the underscore on the member.
    r.Register<AnimatorAutoLayer>("AnimatorAutoLayer")
        .Field("animator", &AnimatorAutoLayer::animator)
        .Field("auto", &AnimatorAutoLayer::auto_)
        .Field("state", &AnimatorAutoLayer::state);
    // An empty sprites list is allowed: SpriteParts fills it from its children when it is enabled.
    r.Register<SpriteParts>("SpriteParts")
        .Field("sprites", &SpriteParts::sprites)
        .Field("alpha", &SpriteParts::alpha);
    // Only speed is a setting here. The initial speed is copied from it in Start, which is what
    // InitSpeed later returns to, and the offsets are running state.
    r.Register<TextureOffset>("TextureOffset")
        .Field("speed", &TextureOffset::speed)
        .Method("Run", &TextureOffset::Run)
        .Method("InitSpeed", &TextureOffset::InitSpeed);
    // Adds nothing of its own and relies on the TextureOffset entry above for speed, Run and
    // InitSpeed.
    r.Register<GlobalTextureOffset>("GlobalTextureOffset").Inherits<TextureOffset>();
    RegisterSwitcher<SpriteController>("SpriteController", "target_sprite", "sprites");
    RegisterSwitcher<WidgetSpriteController>("WidgetSpriteController", "target_sprite", "sprites");
    // Same two members as the sprite switchers, but scenes call them target_material and textures.
    RegisterSwitcher<TextureController>("TextureController", "target_material", "textures");
}

}  // namespace vn
