/*
 * Feeds small JSON documents to the scene and prefab loader through a World's content folder, then
 * checks either the live objects that result or the error text. Successful scene tests call
 * LoadScene, run one Frame so the load lands, and then look up the active scene. Failing cases
 * mostly go to the loader directly, because BuildScene and BuildPrefab hand the error back as a
 * string. References are checked by pointer identity against objects found by path. Event bindings
 * are checked by invoking them and reading Probe's journal, which is shared between probes and so
 * is cleared just before an Invoke.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"

namespace vn::test {
namespace {

using nlohmann::json;

TEST(SceneFiles, FillEveryFieldKindAndResolveReferencesWrittenLater) {
    World w;
    // Controller comes first and refers to Board/Piece, which is written after it, so its
    // references cannot be settled while Controller itself is being read. Board is inactive, which
    // must stop neither the lookup by path nor the binding of references and events to Piece.
    w.content.Write("scenes/Fields.json", R"({"objects": [
      {"name": "Controller", "position": [10, 20], "components": [{"type": "Probe", "fields": {
         "count": 3, "speed": 1.5, "flag": true, "label": "改札", "size": [80, 90], "offset": [1, 2, 3],
         "tint": "#ff800080", "target": "Board/Piece", "buddy": "Board/Piece:Probe",
         "numbers": [1, 2, 3], "targets": ["Board", "Board/Piece"],
         "on_fire": [{"target": "Board/Piece", "method": "PingInt", "arg": 4},
                     {"target": "Board/Piece", "component": "Probe", "method": "PingObject", "arg": {"object": "Controller"}}]
      }}]},
      {"name": "Board", "active": false, "children": [
         {"name": "Piece", "components": [{"type": "Probe"}]}]}
    ]})");
    ASSERT_TRUE(w.scenes.LoadScene("Fields"));
    w.Frame();
    Scene* scene = w.scenes.ActiveScene();
    // An ASSERT rather than an EXPECT, since the lines below dereference the scene.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "Fields");
    Probe* p = scene->Find("Controller")->GetComponent<Probe>();
    GameObject* piece = scene->Find("Board/Piece");
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "改札");
    EXPECT_EQ(p->size, (Vec2{80, 90}));
    EXPECT_EQ(p->offset, (Vec3{1, 2, 3}));
    // The digits are read as red, green, blue, alpha: in ff 80 00 80, green and alpha are both
    // 0x80 = 128. An alpha-first reading would give green 0 and alpha 1, so these two checks
    // settle the order.
    EXPECT_NEAR(p->tint.g, 128 / 255.f, 1e-6);
    EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(p->target.Get(), piece);
    // The part after the colon in "Board/Piece:Probe" names the component type. It may be left
    // out, as the prefab tests do with "BtnBack"; the component is then found from the object path
    // alone.
    EXPECT_EQ(p->buddy.Get(), piece->GetComponent<Probe>());
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->targets.size(), 2u);
    EXPECT_EQ(p->targets[0].Get(), scene->Find("Board"));
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(scene->Find("Controller")->transform.LocalPosition(), (Vec3{10, 20, 0}));
    Probe::Journal().clear();
    p->on_fire.Invoke();
    // ElementsAre fixes the order too: bindings fire in the order they are listed. The first
    // binding names no component and still reaches Piece's Probe; the second names one and passes
    // an object argument, which must have been resolved from its path to Controller.
    EXPECT_THAT(Probe::Journal(), ::testing::ElementsAre("Piece.PingInt 4", "Piece.PingObject Controller"));
}

// One row of the table below. `what` becomes the test's name, so it must stay unique once its
// punctuation is replaced. `objects` is pasted in as the value of "objects", so it must be a
// complete JSON array. `message` is matched as a substring, which lets a row give just the end of
// a path.
struct BadScene {
    const char* what;
    const char* objects;
    const char* message;  // must appear in the error, with the file and JSON path
};

class BrokenSceneFiles : public ::testing::TestWithParam<BadScene> {};

TEST_P(BrokenSceneFiles, FailToLoadNamingFileAndJsonPath) {
    World w;
    // Lamp is written for every case, though just the override cases use it. Without it they would
    // fail on a missing prefab before their own mistake was reached.
    w.content.Write("prefabs/Lamp.json", R"({"root": {"name": "Lamp", "children": [
        {"name": "Bulb", "components": [{"type": "Probe"}]}]}})");
    w.content.Write("scenes/Broken.json", std::string(R"({"objects": )") + GetParam().objects + "}");
    const BuildResult result = w.loader.BuildScene("Broken");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("scenes/Broken.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
    // The same file now goes through the scene manager. A refused load must return false and also
    // leave nothing queued, which is why a frame is run before checking that no scene became
    // active.
    EXPECT_FALSE(w.scenes.LoadScene("Broken"));
    w.Frame();
    EXPECT_EQ(w.scenes.ActiveScene(), nullptr);
}

// Paths count from 0, so /objects/0/children/0/components/0 is the first component of the first
// child of the first object. A mistake inside a list or event value is reported in two parts, the
// field's path and then a path within the value: for numbers [1, 2.5] that is "fields/numbers:
// /1", because element 1 is the 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneFiles,
    ::testing::Values(
        BadScene{"unknown type", R"([{"name": "A", "components": [{"type": "Nope"}]}])",
                 "/objects/0/components/0/type: unknown component type \"Nope\""},
        BadScene{"unknown field",
                 R"([{"name": "A", "components": [{"type": "Probe", "fields": {"sped": 1}}]}])",
                 "/objects/0/components/0/fields/sped: unknown field of Probe"},
        BadScene{
            "unresolved reference",
            R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"target": "A/C"}}]}]}])",
            "/objects/0/children/0/components/0/fields/target: no object at \"A/C\""},
        BadScene{
            "component of the wrong type",
            R"([{"name": "A", "components": [{"type": "Probe", "fields": {"buddy": "B"}}]}, {"name": "B"}])",
            "/objects/0/components/0/fields/buddy: object \"B\" has no"},
        BadScene{"wrong value kind",
                 R"([{"name": "A", "components": [{"type": "Probe", "fields": {"count": "three"}}]}])",
                 "fields/count: expected a number"},
        BadScene{"bad list element",
                 R"([{"name": "A", "components": [{"type": "Probe", "fields": {"numbers": [1, 2.5]}}]}])",
                 "fields/numbers: /1: expected an integer"},
        BadScene{"missing required field", R"([{"name": "A", "components": [{"type": "Needy"}]}])",
                 "/objects/0/components/0/fields: missing required field \"key\""},
        BadScene{
            "required reference set to null",
            R"([{"name": "A", "components": [{"type": "Needy", "fields": {"key": "k", "anchor": null}}]}])",
            "/objects/0/components/0/fields/anchor: required, but null"},
        BadScene{
            "unknown method",
            R"([{"name": "A", "components": [{"type": "Probe", "fields": {"on_fire": [{"target": "A", "method": "Pong"}]}}]}])",
            "fields/on_fire: /0/method: no method \"Pong\""},
        BadScene{
            "argument of the wrong kind",
            R"([{"name": "A", "components": [{"type": "Probe", "fields": {"on_fire": [{"target": "A", "method": "PingInt", "arg": "x"}]}}]}])",
            "/0/arg: does not fit"},
        BadScene{"unknown object key", R"([{"name": "A", "positon": [1, 2]}])",
                 "/objects/0/positon: unknown key"},
        BadScene{"missing prefab", R"([{"prefab": "Nowhere"}])",
                 "/objects/0/prefab: prefabs/Nowhere.json: cannot open"},
        BadScene{"prefab instance reaching outside the content folder", R"([{"prefab": "../scenes/Broken"}])",
                 "/objects/0/prefab: bad prefab name \"../scenes/Broken\""},
        // Each of these threw from the JSON library and ended the process.
        BadScene{"name of the wrong type", R"([{"name": []}])", "/objects/0/name: expected a string"},
        BadScene{"override path of the wrong type", R"([{"prefab": "Lamp", "overrides": [{"path": 3}]}])",
                 "/objects/0/overrides/0/path: expected a path"},
        BadScene{
            "override enabled of the wrong type",
            R"([{"prefab": "Lamp", "overrides": [{"path": "Bulb", "components": [{"type": "Probe", "enabled": 1}]}]}])",
            "/objects/0/overrides/0/components/0/enabled: expected true or false"},
        BadScene{
            "event component of the wrong type",
            R"([{"name": "A", "components": [{"type": "Probe", "fields": {"on_fire": [{"target": "A", "component": 7, "method": "Ping"}]}}]}])",
            "fields/on_fire: /0/component: expected a type name"}),
    [](const auto& test_case) {
        std::string name = test_case.param.what;
        // GoogleTest refuses parameter names with spaces or punctuation, so "unknown type" becomes
        // "unknown_type". The cast matters because isalnum is undefined for negative char values.
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Three ways to fail before there is an object to build: text that ends inside an array, a scene
// that was not written, and a name that climbs out of the scenes folder. The first two must say
// which it was; for the third it is enough that the build is refused.
TEST(SceneFiles, NotJsonOrMissingFileFailsWithOneLine) {
    World w;
    w.content.Write("scenes/Garbage.json", "{\"objects\": [");
    EXPECT_NE(w.loader.BuildScene("Garbage").error.find("scenes/Garbage.json: not valid JSON"),
              std::string::npos);
    EXPECT_NE(w.loader.BuildScene("Absent").error.find("cannot open"), std::string::npos);
    EXPECT_FALSE(w.loader.BuildScene("../etc/passwd").ok);
}

// A scene 20 000 objects deep overflowed the stack while it was built.
TEST(SceneFiles, NestingPastASaneDepthIsRefusedWithoutRecursingThroughIt) {
    World w;
    // The openings and closings are collected separately and joined once around a single leaf.
    // Wrapping the text in a loop, as the forty-level case below does, would copy the whole
    // growing string 20 000 times.
    std::string deep = R"({"name": "Leaf"})";
    std::string open, close;
    for (int i = 0; i < 20000; ++i) {
        open += R"({"name": "N", "children": [)";
        close += "]}";
    }
    w.content.Write("scenes/Deep.json", R"({"objects": [)" + open + deep + close + "]}");
    const BuildResult result = w.loader.BuildScene("Deep");
    EXPECT_FALSE(result.ok);
    // The path is "/", the document's root, so the refusal is reported for the file as a whole and
    // not for some object deep inside it.
    EXPECT_NE(result.error.find("scenes/Deep.json: /: nested deeper than"), std::string::npos)
        << result.error;

    // Prefabs have their own entry point and their own root key, so the depth limit has to hold
    // there as well.
    w.content.Write("prefabs/Deep.json", R"({"root": )" + open + deep + close + "}");
    std::string error;
    EXPECT_EQ(w.loader.BuildPrefab("Deep", error), nullptr);
    EXPECT_NE(error.find("prefabs/Deep.json: /: nested deeper than"), std::string::npos) << error;

    // `deep` is still just the leaf here. This case guards the limit from below: forty wrappers of
    // an object plus an array, the leaf, and the outer object and array make 40 * 2 + 1 + 2 = 83
    // nested JSON values, and that must still load.
    std::string shallow = deep;
    for (int i = 0; i < 40; ++i) shallow = R"({"name": "N", "children": [)" + shallow + "]}";
    w.content.Write("scenes/Shallow.json", R"({"objects": [)" + shallow + "]}");
    EXPECT_TRUE(w.loader.BuildScene("Shallow").ok) << "forty levels of objects is a scene, not an attack";
}

TEST(Prefabs, InstancesTakeOverridesAndReferToSceneObjects) {
    World w;
    // Paths inside a prefab start at the instance's root: "." is the root itself and "BtnBack" is
    // its child. They must not depend on what the scene later calls the instance.
    w.content.Write("prefabs/Toolbar.json", R"({"root": {"name": "Toolbar", "children": [
        {"name": "BtnBack", "components": [{"type": "Probe", "fields": {"count": 1, "target": "."}}]},
        {"name": "BtnTap", "components": [{"type": "Probe", "fields": {"buddy": "BtnBack"}}]}]}})");
    // The instance is renamed to UI and its override binds an event to Controller, which lies
    // outside the prefab, so a path in an override can also reach objects of the scene. The second
    // instance has no overrides and shows whether the first one's leaked into the shared prefab
    // data.
    w.content.Write("scenes/Stage.json", R"({"objects": [
        {"name": "Controller", "components": [{"type": "Probe"}]},
        {"prefab": "Toolbar", "name": "UI", "position": [0, 100], "overrides": [
           {"path": "BtnBack", "components": [{"type": "Probe", "fields": {"count": 5,
               "on_fire": [{"target": "Controller", "method": "Ping"}]}}]},
           {"path": "BtnTap", "active": false}]},
        {"prefab": "Toolbar", "name": "Second"}]})");
    ASSERT_TRUE(w.scenes.LoadScene("Stage"));
    w.Frame();
    Scene* s = w.scenes.ActiveScene();
    Probe* back = s->Find("UI/BtnBack")->GetComponent<Probe>();
    EXPECT_EQ(back->count, 5);
    // "." must give this instance's root under its new name.
    EXPECT_EQ(back->target.Get(), s->Find("UI"));
    EXPECT_EQ(s->Find("UI")->transform.LocalPosition().y, 100);
    EXPECT_FALSE(s->Find("UI/BtnTap")->ActiveSelf());
    EXPECT_EQ(s->Find("UI/BtnTap")->GetComponent<Probe>()->buddy.Get(), back);
    Probe* second_back = s->Find("Second/BtnBack")->GetComponent<Probe>();
    EXPECT_EQ(second_back->count, 1) << "overrides stay with their own instance";
    // Both instances hold the same path "BtnBack", yet each must end up with its own button.
    EXPECT_EQ(s->Find("Second/BtnTap")->GetComponent<Probe>()->buddy.Get(), second_back);
    Probe::Journal().clear();
    back->on_fire.Invoke();
    EXPECT_EQ(Probe::Journal(), std::vector<std::string>{"Controller.Ping"});
}

TEST(Prefabs, AnOverrideChangesOneFieldOfAComponentWithRequiredFields) {
    World w;
    w.content.Write("prefabs/Gate.json", R"({"root": {"name": "Gate", "components": [
        {"type": "Needy", "fields": {"key": "k", "anchor": "."}}]}})");
    // The override gives `anchor` but not `key`. Taken alone it would fail as a missing required
    // field, so the requirement has to be judged together with the prefab's values: `key` stays
    // "k" while `anchor` moves from the Gate to the scene's Post.
    w.content.Write("scenes/Hall.json", R"({"objects": [
        {"name": "Post"},
        {"prefab": "Gate", "overrides": [{"path": ".", "components": [{"type": "Needy", "fields": {"anchor": "Post"}}]}]}]})");
    ASSERT_TRUE(w.scenes.LoadScene("Hall"));
    w.Frame();
    Scene* s = w.scenes.ActiveScene();
    Needy* gate = s->Find("Gate")->GetComponent<Needy>();
    EXPECT_EQ(gate->key, "k");
    EXPECT_EQ(gate->anchor.Get(), s->Find("Post"));
}

TEST(Prefabs, APrefabContainingItselfIsRefused) {
    World w;
    // Expanding Loop needs Loop again, so without a check the expansion would not end. BuildPrefab
    // reports the refusal by returning null and filling `error`.
    w.content.Write("prefabs/Loop.json", R"({"root": {"name": "L", "children": [{"prefab": "Loop"}]}})");
    std::string error;
    EXPECT_EQ(w.loader.BuildPrefab("Loop", error), nullptr);
    EXPECT_NE(error.find("contains itself"), std::string::npos) << error;
}

TEST(Instantiate, CopiesFieldsAndPointsInnerReferencesAtTheCopies) {
    World w;
    // Piece refers both to its own child Shadow and to Outside, a separate root, through plain
    // fields as well as through events. That gives the copy one reference of each kind to redirect
    // and one to leave alone.
    w.content.Write("scenes/Src.json", R"({"objects": [
        {"name": "Outside", "components": [{"type": "Probe"}]},
        {"name": "Piece", "components": [{"type": "LoudProbe", "fields": {"volume": 9, "count": 2,
             "target": "Piece/Shadow", "buddy": "Outside",
             "on_fire": [{"target": "Piece/Shadow", "method": "Ping"}, {"target": "Outside", "method": "Ping"}]}}],
         "children": [{"name": "Shadow", "active": false, "components": [{"type": "Probe"}]}]}]})");
    ASSERT_TRUE(w.scenes.LoadScene("Src"));
    w.Frame();
    Scene* s = w.scenes.ActiveScene();
    GameObject* original = s->Find("Piece");
    // The copy is usable at once; no frame is run between Instantiate and the checks.
    GameObject* copy = w.scenes.Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    // The copy must keep the full LoudProbe type along with `volume`, not just the Probe part.
    auto* lp = copy->GetComponent<LoudProbe>();
    ASSERT_NE(lp, nullptr);
    EXPECT_EQ(lp->volume, 9);
    EXPECT_EQ(lp->count, 2);
    // A target inside the copied tree moves to the matching object in the copy, while `buddy`
    // below, which points outside the tree, still refers to the one shared Outside.
    EXPECT_EQ(lp->target.Get(), copy->Find("Shadow"));
    EXPECT_FALSE(copy->Find("Shadow")->ActiveSelf());
    EXPECT_EQ(lp->buddy.Get(), s->Find("Outside")->GetComponent<Probe>());
    // Changing the copy's Shadow gives the last check its meaning: the original's Shadow must stay
    // inactive, so the two share no state.
    copy->Find("Shadow")->SetActive(true);
    Probe::Journal().clear();
    lp->on_fire.Invoke();
    EXPECT_THAT(Probe::Journal(), ::testing::ElementsAre("Shadow.Ping", "Outside.Ping"));
    EXPECT_EQ(original->Find("Shadow")->ActiveSelf(), false);
}

}  // namespace
}  // namespace vn::test
