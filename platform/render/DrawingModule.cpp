/*
 * Finds the shared library that does the drawing, loads it and hands out its table of functions. A
 * request first looks in a cache guarded by a mutex; on a miss the candidate paths are tried in
 * order, and the first module that passes the checks wins. Reasons for rejection are gathered
 * along the way and logged only if every candidate fails, in which case the caller gets null.
 */
#include "platform/render/DrawingModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"

namespace vn {

namespace {

constexpr const char* kModuleName = "varnelo-drawing.so";

std::vector<std::filesystem::path> Candidates() {
    // A non-empty choice is the sole candidate, so a bad path there fails instead of falling back
    // to the places below.
    if (const char* chosen = std::getenv("VN_DRAWING_MODULE"); chosen && *chosen) return {chosen};
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        paths.push_back(program.parent_path() / kModuleName);
        // For a program at /opt/x/bin/game this gives /opt/x/lib/varnelo/varnelo-drawing.so, tried
        // after /opt/x/bin/varnelo-drawing.so.
        paths.push_back(program.parent_path().parent_path() / "lib" / "varnelo" / kModuleName);
    }
#ifdef VN_DRAWING_MODULE_BUILT
    paths.emplace_back(VN_DRAWING_MODULE_BUILT);
#endif
    return paths;
}

const DrawingApi* Load() {
    std::string why;
    for (const std::filesystem::path& path : Candidates()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            why += (why.empty() ? "" : "; ") + path.string() + ": no such file";
            continue;
        }
        // Bound at once, so a module that does not fit this program fails here rather than mid-draw.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            why += (why.empty() ? "" : "; ") + std::string(dlerror());
            continue;
        }
        using Entry = const DrawingApi* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(module, kDrawingApiSymbol));
        const DrawingApi* api = entry ? entry() : nullptr;
        // The null test must come first, since the later ones read through the pointer.
        if (!api || api->version != kDrawingApiVersion || !api->open_offscreen || !api->scale_png) {
            why += (why.empty() ? "" : "; ") + path.string() + ": not a drawing module of this version";
            dlclose(module);
            continue;
        }
        Log::Info("render: drawing module " + path.string());
        return api;  // kept loaded for the life of the process
    }
    Log::Error("render: no drawing module (" + why + "); nothing is drawn");
    return nullptr;
}

}  // namespace

const DrawingApi* LoadDrawingModule() {
    // Kept per choice of $VN_DRAWING_MODULE; a failure is tried again by the next backend that asks.
    static std::mutex mutex;
    static std::map<std::string, const DrawingApi*> loaded;
    const char* chosen = std::getenv("VN_DRAWING_MODULE");
    // Unset and empty share one key, just as Candidates treats them alike.
    const std::string key = chosen ? chosen : "";
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    const DrawingApi* api = Load();
    if (api) loaded.emplace(key, api);
    return api;
}

}  // namespace vn
