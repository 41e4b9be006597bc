// Frame cost of a busy scene: 500 sprites (100 of them tweening) and 50 Japanese labels.
// Headless logic (no drawing) and offscreen drawing are measured apart.
#include <benchmark/benchmark.h>

#include "apps/AppSetup.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/UiRenderer.h"

namespace {

// Each instance owns its own engine and scene, so a benchmark that the library calls again, to
// settle its iteration count, starts from the same freshly built state.
struct BusyScene {
    BusyScene() {
        static bool registered = false;
        // Registration and the log switch belong to the process, not the engine, so the second and
        // later scenes skip them.
        if (!registered) {
            vn::RegisterAllComponents();
            vn::Log::SetStderr(false);
            registered = true;
        }
        vn::EngineOptions options;
        options.content_dir = VN_CONTENT_DIR;
        options.data_dir = "/tmp/varnelo-bench";
        options.audio = false;
        options.seed = 7;
        engine = std::make_unique<vn::Engine>(options);
        engine->Init();
        vn::Scene* scene = engine->Scenes().CreateScene("Bench");
        vn::GameObject* root = scene->AddRoot(std::make_unique<vn::GameObject>("Root"));
        root->AddComponent<vn::Panel>();
        for (int i = 0; i < 500; ++i) {
            vn::GameObject* o = root->CreateChild("Sprite" + std::to_string(i));
            // A grid of 20 columns, 36 apart and 50 down: i = 47 is column 7, row 2, at x = 7 * 36
            // + 18 = 270, y = 2 * 50 + 25 = 125.
            o->transform.SetLocalPosition({float(i % 20) * 36.f + 18.f, float(i / 20) * 50.f + 25.f, 0});
            auto* s = o->AddComponent<vn::Sprite>();
            s->art = i % 2 ? "demo/star.svg" : "";
            s->size = {40, 40};
            s->depth = i % 7;
            if (i % 5 == 0) {
                auto* t = o->AddComponent<vn::TweenPosition>();
                // Read after the position is set above, so the tween starts at the sprite's own
                // grid place.
                t->from = o->transform.LocalPosition();
                t->to = t->from + vn::Vec3{0, 30, 0};
                t->style = vn::TweenStyle::PingPong;
            }
        }
        for (int i = 0; i < 50; ++i) {
            vn::GameObject* o = root->CreateChild("Label" + std::to_string(i));
            o->transform.SetLocalPosition({360, float(i) * 25.f + 12.f, 0});
            auto* l = o->AddComponent<vn::Label>();
            l->text = "[ffd75e]最終列車[-]まであと " + std::to_string(i) + " 分";
            l->font_size = 22;
            // Above the sprites' range of 0 to 6.
            l->depth = 10;
        }
        // One frame runs here so that first-frame work stays out of the timed loops.
        engine->Frame();
    }
    std::unique_ptr<vn::Engine> engine;
};

void BM_FrameLogicHeadless(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) scene.engine->Frame();
}
BENCHMARK(BM_FrameLogicHeadless)->Unit(benchmark::kMicrosecond);

void BM_FrameRenderOffscreen(benchmark::State& state) {
    BusyScene scene;
    vn::Engine& e = *scene.engine;
    // No Frame() runs between draws, so the tweens stand still and each iteration draws the same
    // state.
    for (auto _ : state) e.Ui().Render(e.Scenes(), *e.Renderer(), vn::Color{0, 0, 0, 1});
}
BENCHMARK(BM_FrameRenderOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
