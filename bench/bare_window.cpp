// The floor the game's start is held to: a bare SDL2 program that opens a window of the game's size
// and presents one cleared frame (with --headless, only starts SDL's event and timer parts). It
// prints the milliseconds since the moment given on its command line (CLOCK_MONOTONIC, in
// nanoseconds), which its parent took just before starting it, so the program's loading counts.
// With --idle SECONDS it then waits for input as a still game screen would, and prints the share of
// a core it used meanwhile: the idle floor.
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double MillisecondsSince(const char* start_ns) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double ns = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    return (ns - std::strtod(start_ns, nullptr)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_window START_NS [--headless | --idle SECONDS]\n");
        return 2;
    }
    const bool headless = argc > 2 && std::strcmp(argv[2], "--headless") == 0;
    if (headless) {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
        std::printf("%.3f\n", MillisecondsSince(argv[1]));
        SDL_Quit();
        return 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 16, 24, 32, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("%.3f\n", MillisecondsSince(argv[1]));
    if (argc > 3 && std::strcmp(argv[2], "--idle") == 0) {
        const Uint64 until = SDL_GetTicks64() + Uint64(std::strtod(argv[3], nullptr) * 1000);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const Uint64 from = SDL_GetTicks64();
        while (SDL_GetTicks64() < until) SDL_WaitEventTimeout(&event, 16);
        getrusage(RUSAGE_SELF, &after);
        auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        const double cpu = seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) -
                           seconds(before.ru_stime);
        std::printf("idle: %.4f of a core\n", cpu / (double(SDL_GetTicks64() - from) / 1000));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
