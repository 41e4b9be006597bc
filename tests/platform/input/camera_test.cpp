/*
 * Checks how cameras turn screen points into world points and back, and which camera is picked as
 * the main and the UI one. Cameras are found through static lookups: an enabled camera marked in
 * the scene is preferred, the UI lookup falls back to the main camera, and with none marked a
 * default camera maps one to one. The fixture builds marked cameras in an empty scene.
 */
#include "platform/input/Camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Registry.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/input/RegisterInput.h"
#include "platform/render/RenderBackend.h"

namespace vn {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    // The scene owns the object and its camera; the returned pointer is borrowed and ends with the
    // object.
    Camera* MakeCamera(const std::string& name, Vec3 position, bool is_main, bool is_ui) {
        auto object = std::make_unique<GameObject>(name);
        object->transform.SetLocalPosition(position);
        auto* camera = scene->AddRoot(std::move(object))->AddComponent<Camera>();
        camera->is_main = is_main;
        camera->is_ui = is_ui;
        return camera;
    }

    SceneLoader loader{VN_CONTENT_DIR};
    SceneManager scenes{loader};
    Scene* scene = scenes.CreateScene("Test");
};

TEST_F(CameraTest, DefaultCameraMapsScreenToWorldOneToOne) {
    // No camera has been made in the scene, so this is the default one, which serves as the UI
    // camera too.
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Camera::Ui(), camera);
    const Vec2 corner{kLogicalWidth, kLogicalHeight};
    EXPECT_EQ(camera->ScreenToWorldPoint(corner), (Vec3{720, 1280, 0}));
    EXPECT_EQ(camera->WorldToScreenPoint({10, 20, 0}), (Vec3{10, 20, 1000}));
    const Ray ray = camera->ScreenPointToRay({360, 640});
    EXPECT_EQ(ray.origin, (Vec3{360, 640, kCameraPlaneZ}));
    EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
}

TEST_F(CameraTest, MarkedCamerasOffsetTheView) {
    Camera* main = MakeCamera("Main", {100, -50, -10}, true, false);
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::Ui(), main);  // no UI camera yet
    // The camera's position is the world point at the screen's top-left origin: screen (0, 0) is
    // (100, -50), and screen (10, 10) below is (110, -40).
    EXPECT_EQ(main->ScreenToWorldPoint({0, 0}), (Vec3{100, -50, 0}));
    EXPECT_EQ(main->WorldToScreenPoint({100, -50, 0}).xy(), (Vec2{0, 0}));
    // Orthographic: the camera's own z does not move where rays start.
    EXPECT_EQ(main->ScreenPointToRay({10, 10}).origin, (Vec3{110, -40, kCameraPlaneZ}));

    Camera* ui = MakeCamera("Ui", {}, false, true);
    EXPECT_EQ(Camera::Ui(), ui);
    EXPECT_EQ(Camera::Main(), main);
}

TEST_F(CameraTest, DisabledOrDestroyedCamerasStepAside) {
    Camera* main = MakeCamera("Main", {100, 0, 0}, true, false);
    main->SetEnabled(false);
    EXPECT_NE(Camera::Main(), main);
    // Through the disabled camera this would be (105, 5, 0), so the result shows that the default
    // view is back.
    EXPECT_EQ(Camera::Main()->ScreenToWorldPoint({5, 5}), (Vec3{5, 5, 0}));
    main->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), main);
    scenes.Destroy(main->Owner());
    // Run before the lookup so that the destroyed camera is out of the way. The check then goes by
    // the mapping and leaves the old pointer alone.
    scenes.EndOfFrame();
    EXPECT_EQ(Camera::Main()->ScreenToWorldPoint({5, 5}), (Vec3{5, 5, 0}));
}

TEST_F(CameraTest, SceneDataMarksTheCamera) {
    // Comes before the build so that the type name "Camera" in the data can be resolved.
    RegisterInputComponents();
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "UICamera", "position": [0, 30, 0], "components": [{"type": "Camera", "fields": {"is_ui": true}}]}]})");
    BuildResult built = loader.BuildFromJson("test", document);
    ASSERT_TRUE(built.ok) << built.error;
    scene->AddRoot(std::move(built.roots.front()));
    EXPECT_EQ(Camera::Ui()->Owner()->Name(), "UICamera");
    EXPECT_EQ(Camera::Ui()->ScreenToWorldPoint({0, 0}), (Vec3{0, 30, 0}));
    // The scene's camera is marked for UI alone, so the main lookup gives the default camera,
    // which belongs to no object.
    EXPECT_EQ(Camera::Main()->Owner(), nullptr);
}

}  // namespace
}  // namespace vn
