#pragma once
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

// An engine with a scene made in code, and the pointer moved frame by frame as a finger would.
class TouchSceneTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = engine().Scenes().CreateScene("TouchSceneTest");
    }

    GameObject* Root(const std::string& name, Vec3 at = {}) {
        GameObject* o = scene_->AddRoot(std::make_unique<GameObject>(name));
        o->transform.SetLocalPosition(at);
        return o;
    }
    // A pressable box: a collider of the given size (and a kinematic body, so it meets triggers).
    GameObject* Box(const std::string& name, Vec3 at, Vec2 size, bool body = false) {
        GameObject* o = Root(name, at);
        o->AddComponent<BoxCollider2D>()->size = size;
        if (body) {
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->is_kinematic = true;
            rb->gravity_scale = 0;
        }
        return o;
    }

    Input& In() { return engine().GetInput(); }
    void Press(Vec2 at) {
        In().PointerDown(at);
        engine().Frame();
    }
    // Moves in a straight line over `frames` frames.
    void MoveTo(Vec2 to, int frames) {
        const Vec2 from = In().PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            const float t = float(i) / float(frames);
            In().PointerMove({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
            engine().Frame();
        }
    }
    void Release() {
        In().PointerUp(In().PointerPosition());
        engine().Frame();
    }

    Scene* scene_ = nullptr;
};

}  // namespace vn::test
