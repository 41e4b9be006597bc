#include "game/presentation/AfterImageUni2D.h"

#include <algorithm>

#include "game/presentation/ObjectPool.h"
#include "platform/core/Time.h"

namespace vn {

void AfterImageUni2D::StartUp(Vec3 position, float seconds, GameObject* parent) {
    if (!sprite) return;
    if (parent) {
        if (Owner()->Parent() != parent) Owner()->SetParent(parent);
        SetLocalPosition(position);
        SetLocalScale({1, 1, 1});
    } else {
        SetPosition(position);
    }
    sprite->SetEnabled(true);
    sprite->color.a = 1;
    StartTask(FadeTask(seconds), "AfterImageUni2D.StartUp");
}

Task AfterImageUni2D::FadeTask(float seconds) {
    const double start = Time::TimeSinceStart();
    for (;;) {
        const double elapsed = Time::TimeSinceStart() - start;
        if (elapsed >= seconds) break;
        if (sprite) sprite->color.a = std::clamp(1.f - float(elapsed / seconds), 0.f, 1.f);
        co_await NextFrame();
    }
    if (sprite) sprite->color.a = 0;
    ObjectPool::Instance()->ReleasePooledObject(Owner(), false);
}

}  // namespace vn
