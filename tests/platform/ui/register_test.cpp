/*
 * Builds objects from scene JSON and checks that the UI components get the right fields, enums and
 * event bindings. SceneData supplies the steps: Build parses and loads the text, and Place hands
 * the finished roots to the scene, after which objects can be found by path and tapped.
 * SceneDataErrors reuses the loader for fields that must be refused with a helpful message. The
 * last test goes to the component registry directly, without a scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "platform/core/Registry.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"

namespace vn::test {
namespace {

class SceneData : public UiTest {
  protected:
    // Text that is not JSON makes parse throw, so a typo in a test's literal shows up as an
    // exception and not as a BuildResult with an error.
    BuildResult Build(const char* json) { return loader.BuildFromJson("test", nlohmann::json::parse(json)); }
    // Moves the roots out of the result, so afterwards the objects are to be reached through the
    // scene and not through built.roots.
    void Place(BuildResult& built) {
        for (auto& root : built.roots) scene->AddRoot(std::move(root));
    }
};

TEST_F(SceneData, BuildsWidgetsWithNamedEnumsAndBindsAClickToATween) {
    BuildResult built = Build(R"({"objects": [
        {"name": "Dialog", "position": [360, 640, 0], "components": [
            {"type": "Panel", "fields": {"depth": 3, "alpha": 0.5, "clip": [-100, -50, 200, 100]}},
            {"type": "TweenAlpha", "enabled": false,
             "fields": {"from": 0, "to": 1, "duration": 0.25, "style": "ping_pong", "curve": "ease_out"}}],
         "children": [
            {"name": "Title", "components": [{"type": "Label", "fields": {
                "text": "[ff0000]注意[-]", "alignment": "center", "font_size": 40, "pivot": [0.5, 1],
                "color": "#ffffff80"}}]},
            {"name": "BtnOk", "position": [0, -200, 0], "components": [
                {"type": "Sprite", "fields": {"art": "ui/btn_ok.svg", "size": [160, 80], "depth": 2,
                                              "flip_x": true, "uv_scale": [2, 1]}},
                {"type": "Button", "fields": {"on_click": [{"target": "Dialog", "component": "TweenAlpha",
                                                            "method": "PlayForward"}]}}]},
            {"name": "Corner", "components": [{"type": "Anchor", "fields": {"side": "top_right",
                                                                             "pixel_offset": [-8, -8]}}]}]}]})");
    // Everything below dereferences what it finds, so a failed build has to end the test here with
    // the loader's message.
    ASSERT_TRUE(built.ok) << built.error;
    Place(built);
    GameObject* dialog = scene->Find("Dialog");
    const Panel* panel = dialog->GetComponent<Panel>();
    EXPECT_EQ(panel->depth, 3);
    ASSERT_TRUE(panel->clip.has_value());
    EXPECT_EQ(panel->clip->w, 200);
    auto* fade = dialog->GetComponent<TweenAlpha>();
    EXPECT_EQ(fade->style, TweenStyle::PingPong);
    EXPECT_EQ(fade->curve, TweenCurve::EaseOut);
    // The tween must start disabled, otherwise finding it enabled after the tap would prove
    // nothing about the click.
    EXPECT_FALSE(fade->Enabled());

    // Children are found by a path from the root, with the names joined by "/".
    const Label* title = scene->Find("Dialog/Title")->GetComponent<Label>();
    EXPECT_EQ(title->alignment, LabelAlignment::Center);
    EXPECT_EQ(title->VisibleText(), "注意");
    // The last two digits of "#ffffff80" are the alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(title->color.a, 128 / 255.f);
    const Sprite* ok = scene->Find("Dialog/BtnOk")->GetComponent<Sprite>();
    EXPECT_EQ(ok->art, "ui/btn_ok.svg");
    EXPECT_TRUE(ok->flip_x);
    EXPECT_EQ(ok->uv_scale, (Vec2{2, 1}));
    EXPECT_EQ(scene->Find("Dialog/Corner")->GetComponent<Anchor>()->side, AnchorSide::TopRight);

    // Lets the placed objects run for a frame before they are tapped.
    Frame();
    // BtnOk sits 200 below Dialog, at (360, 640 - 200), so this is the centre of its 160 x 80
    // sprite.
    Tap({360, 440}, {360, 440});
    EXPECT_TRUE(fade->Enabled()) << "the click played the tween";
}

struct BadField {
    const char* name;
    const char* component;
    const char* fields;
    // A part of the expected error, not the whole of it; for an unknown enum name it is one of the
    // accepted names.
    const char* complaint;
};

class SceneDataErrors : public SceneData, public ::testing::WithParamInterface<BadField> {};

TEST_P(SceneDataErrors, NameTheFieldAndWhatIsExpected) {
    const BadField& c = GetParam();
    // The component name is put between quotes here, while the fields text goes in as it is and so
    // must be a complete JSON object.
    const std::string json = std::string(R"({"objects": [{"name": "X", "components": [{"type": ")") +
                             c.component + R"(", "fields": )" + c.fields + "}]}]}";
    const BuildResult built = loader.BuildFromJson("test", nlohmann::json::parse(json));
    EXPECT_FALSE(built.ok);
    EXPECT_NE(built.error.find(c.complaint), std::string::npos) << built.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneDataErrors,
    ::testing::Values(BadField{"UnknownStyle", "TweenPosition", R"({"style": "bounce"})", "\"ping_pong\""},
                      BadField{"UnknownSide", "Anchor", R"({"side": 42})", "\"top_right\""},
                      BadField{"ClipNotARect", "Panel", R"({"clip": [1, 2, 3]})", "4 numbers"},
                      BadField{"NegativeClip", "Panel", R"({"clip": [0, 0, -5, 10]})", "non-negative"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Registration, EveryUiTypeIsCreatableAndTweensShareTheirControls) {
    // This test has no fixture, so it registers the types itself before looking them up.
    RegisterUiComponents();
    auto& registry = ComponentRegistry::Instance();
    for (const char* name : {"Widget", "Sprite", "Label", "Panel", "Anchor", "ScrollView", "DragScrollView",
                             "Button", "SpriteAnimator", "Tweener", "TweenAlpha", "TweenColor",
                             "TweenPosition", "TweenRotation", "TweenScale"}) {
        const ComponentType* type = registry.Find(name);
        // Has to stop the test on a missing type, because the next line calls through the pointer.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(type->create(), nullptr) << name;
    }
    // The methods are looked up on each concrete tween, since scene data binds to them by the name
    // of that type, as the button above does with TweenAlpha.
    for (const char* tween : {"TweenAlpha", "TweenColor", "TweenPosition", "TweenRotation", "TweenScale"})
        for (const char* method : {"PlayForward", "PlayReverse", "ResetToBeginning"})
            EXPECT_NE(registry.Find(tween)->FindMethod(method), nullptr) << tween << "." << method;
    EXPECT_NE(registry.Find("Label")->FindMethod("SetText"), nullptr);
    EXPECT_NE(registry.Find("Sprite")->FindField("depth"), nullptr) << "widget fields are inherited";
}

}  // namespace
}  // namespace vn::test
