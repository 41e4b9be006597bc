// The game's own scenes per frame, each beside its peer in the same run (see the ratio table at the
// end): stage 1's logic against the title's, headless; stage 1 drawn in a window (GL, then SDL's
// software renderer) against a bare SDL2 program drawing the same number of quads at the same
// places with a picture each. The window figures need a display: run under xvfb-run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "apps/AppSetup.h"
#include "game/app/BuildConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SdlWindow.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/UiRenderer.h"

namespace {

namespace fs = std::filesystem;

// A fresh first start, booted from the built-in sheets to the title, then SCENE, left to settle.
class Game {
  public:
    Game(const std::string& scene, vn::VideoMode video)
        : data_(fs::temp_directory_path() / ("varnelo-scene-bench-" + std::to_string(::getpid()))) {
        static bool registered = false;
        if (!registered) {
            vn::RegisterAllComponents();
            vn::Log::SetStderr(false);
            registered = true;
        }
        vn::BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        fs::remove_all(data_);
        vn::EngineOptions options;
        options.content_dir = VN_CONTENT_DIR;
        options.data_dir = data_.string();
        options.audio = false;
        options.seed = 3;
        options.video = video;
        options.open_window = vn::OpenSdlWindow;
        engine = std::make_unique<vn::Engine>(options);
        if (!engine->Init()) {
            engine.reset();
            return;
        }
        engine->Scenes().LoadScene("Boot");
        Run([&] {
            return engine->Scenes().ActiveScene() && engine->Scenes().ActiveScene()->Name() == "Title";
        });
        if (scene != "Title") engine->Scenes().LoadScene(scene);
        const double settle_until = engine->Clock().time + 6;
        Run([&] { return engine->Clock().time >= settle_until; });
    }
    ~Game() {
        engine.reset();
        fs::remove_all(data_);
        vn::BuildConfig::SetCommandLine({});
    }
    template <class Done>
    void Run(Done done) {
        for (int frame = 0; frame < 60 * 60 && !done(); ++frame) engine->Frame();
    }

    std::unique_ptr<vn::Engine> engine;

  private:
    fs::path data_;
};

void Logic(benchmark::State& state, const char* scene) {
    Game game(scene, vn::VideoMode::Offscreen);
    if (!game.engine) return state.SkipWithError("the engine did not start");
    for (auto _ : state) game.engine->Frame();
}

void BM_LogicHeadless_Title(benchmark::State& state) {
    Logic(state, "Title");
}
void BM_LogicHeadless_Stage01(benchmark::State& state) {
    Logic(state, "Stage01");
}
BENCHMARK(BM_LogicHeadless_Title)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LogicHeadless_Stage01)->Unit(benchmark::kMicrosecond);

// Which renderer SDL opens the window with: "" for its first choice (GL here), "software".
struct Driver {
    explicit Driver(const char* name) {
        if (*name) SDL_SetHint(SDL_HINT_RENDER_DRIVER, name);
    }
    ~Driver() { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

std::map<std::string, std::vector<vn::DrawQuad>> g_counts;  // the quads each driver's game frame drew

// A whole frame of the game, drawn and presented every time (as if the picture always changed).
void GameFrame(benchmark::State& state, const char* driver) {
    Driver use(driver);
    Game game("Stage01", vn::VideoMode::Window);
    if (!game.engine) return state.SkipWithError("no display (run under xvfb-run)");
    auto* window = dynamic_cast<vn::WindowRenderer*>(game.engine->Renderer());
    for (auto _ : state) {
        window->RedrawNextFrame();
        game.engine->Frame();
    }
    g_counts[driver] = window->LastFrame();
    state.counters["quads"] = double(window->LastFrame().size());
}

// A bare SDL2 window drawing the game frame's quads: one picture per quad at its size and place, of
// the pixels it covers.
void BareFrame(benchmark::State& state, const char* driver) {
    const auto found = g_counts.find(driver);
    if (found == g_counts.end()) return state.SkipWithError("the game's frame ran first to give the counts");
    const std::vector<vn::DrawQuad>& quads = found->second;
    Driver use(driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no display");
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return state.SkipWithError("no renderer");
    }
    const float scale = 405.f / 720.f;
    std::vector<SDL_Texture*> textures;
    std::vector<SDL_FRect> places;
    for (const vn::DrawQuad& q : quads) {
        const int w = std::max(1, int(q.dst.w * scale)), h = std::max(1, int(q.dst.h * scale));
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 200, 120, 60, 220));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
        SDL_FreeSurface(pixels);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures.push_back(texture);
        places.push_back(
            {q.dst.x * scale, (1280.f - q.dst.y - q.dst.h) * scale, q.dst.w * scale, q.dst.h * scale});
    }
    for (auto _ : state) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 16, 24, 32, 255);
        SDL_RenderClear(renderer);
        // The cheapest call for each: a plain copy unless the quad is turned.
        for (std::size_t i = 0; i < textures.size(); ++i)
            if (quads[i].rotation_deg == 0)
                SDL_RenderCopyF(renderer, textures[i], nullptr, &places[i]);
            else
                SDL_RenderCopyExF(renderer, textures[i], nullptr, &places[i], double(-quads[i].rotation_deg),
                                  nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(renderer);
    }
    state.counters["quads"] = double(quads.size());
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_WindowFrameGl_Stage01(benchmark::State& state) {
    GameFrame(state, "");
}
void BM_WindowFrameGl_BareSdl(benchmark::State& state) {
    BareFrame(state, "");
}
void BM_WindowFrameSoftware_Stage01(benchmark::State& state) {
    GameFrame(state, "software");
}
void BM_WindowFrameSoftware_BareSdl(benchmark::State& state) {
    BareFrame(state, "software");
}
BENCHMARK(BM_WindowFrameGl_Stage01)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrameGl_BareSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrameSoftware_Stage01)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrameSoftware_BareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vn::bench::RatioReporter reporter({{"BM_LogicHeadless_Stage01", "BM_LogicHeadless_Title"},
                                       {"BM_WindowFrameGl_Stage01", "BM_WindowFrameGl_BareSdl"},
                                       {"BM_WindowFrameSoftware_Stage01", "BM_WindowFrameSoftware_BareSdl"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
