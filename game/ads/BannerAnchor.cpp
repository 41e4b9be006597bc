/*
 * Turns a distance from a screen edge into a world height and moves the owner there, leaving its x
 * and z alone. Start works the distance out once; Reposition converts it through the cameras, at
 * the start and, unless timing is set, again in each LateUpdate.
 */
#include "game/ads/BannerAnchor.h"

#include "game/telemetry/DeviceInfo.h"
#include "platform/input/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/store/SettingsStore.h"

namespace vn {

namespace {

Camera* CameraOn(const Ref<GameObject>& holder) {
    GameObject* object = holder.Get();
    return object ? object->GetComponent<Camera>() : nullptr;
}

}  // namespace

float BannerAnchor::Offset(float web_dpi_ratio, int tool_pos) {
    // A ratio of 3 with a tool_pos of 20 gives 3 × 50 + 20 = 170; a ratio of 0.5 or less takes the
    // fixed 100.
    const float y = web_dpi_ratio <= 0.5f ? 100.f : web_dpi_ratio * 50.f;
    return y + float(tool_pos);
}

void BannerAnchor::Start() {
    SettingsStore* store = SettingsStore::Current();
    banner_point = {0, Offset(DeviceInfo::WebDpiRatio(), store ? store->GetInt("ToolPos", 0) : 0), 0};
    Reposition();
}

void BannerAnchor::LateUpdate() {
    if (!timing) Reposition();
}

void BannerAnchor::Reposition() {
    Camera* main = CameraOn(main_camera);
    Camera* ui = CameraOn(ui_camera);
    if (!main || (type == Type::Widget && !ui)) return;
    const float screen_y =
        point == Point::BottomCenter ? banner_point.y : float(kLogicalHeight) - banner_point.y;
    const Vec3 world = main->ScreenToWorldPoint({banner_point.x, screen_y});
    float y = world.y;
    // A widget lives in the UI camera's world, so the point goes back to screen pixels and out
    // again through that camera.
    if (type == Type::Widget) {
        const Vec3 on_screen = main->WorldToScreenPoint(world);
        y = ui->ScreenToWorldPoint({on_screen.x, on_screen.y}).y;
    }
    const Vec3 now = Owner()->transform.Position();
    Owner()->transform.SetPosition({now.x, y, now.z});
}

}  // namespace vn
