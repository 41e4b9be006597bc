/*
 * Gives physics tests an empty scene, a way to put objects in it, and a world to step.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"

namespace vn {

// A scene to build objects in and the world their colliders join.
class PhysicsFixture : public ::testing::Test {
  protected:
    // The scene takes ownership; the returned pointer is borrowed and ends with the object.
    GameObject* Make(const std::string& name, Vec3 position = {}, Vec3 euler = {}, Vec3 scale = {1, 1, 1}) {
        auto object = std::make_unique<GameObject>(name);
        object->transform.SetLocalPosition(position);
        object->transform.SetLocalEuler(euler);
        object->transform.SetLocalScale(scale);
        return scene->AddRoot(std::move(object));
    }

    // Order matters here: scenes is built on loader, and scene comes from scenes.
    SceneLoader loader{VN_CONTENT_DIR};
    SceneManager scenes{loader};
    PhysicsWorld world;
    Scene* scene = scenes.CreateScene("Test");
};

}  // namespace vn
