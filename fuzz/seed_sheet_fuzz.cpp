#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/RegisterGame.h"
#include "game/app/HttpCsvLoader.h"
#include "game/data/DbManager.h"
#include "game/data/ObjectDataSource.h"
#include "game/data/ProgressDataSource.h"
#include "game/data/SaveDataSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RegisterPlatform.h"

// A downloaded sheet seeded into the real database, as the boot scene does it: an engine over a data
// folder of this process's own (in memory where the system offers one), a loader and the three
// tables. The first byte picks the table; the rest is the sheet.
namespace {

std::filesystem::path data_dir;
// Kept to the end of the process: torn down from an exit handler, it would outlive the statics it uses.
vn::Engine* engine = nullptr;
vn::HttpCsvLoader* loader = nullptr;
vn::DbManager* db = nullptr;

constexpr const char* kTables[] = {"SaveDataSource", "ObjectDataSource", "ProgressDataSource"};

void RemoveDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(data_dir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    vn::RegisterPlatformComponents();
    vn::RegisterGameComponents();
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    data_dir = base / ("varnelo-seed-sheet-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_dir, ec);
    std::filesystem::create_directories(data_dir);
    vn::EngineOptions options;
    options.content_dir = VN_CONTENT_DIR;
    options.data_dir = data_dir.string();
    options.audio = false;
    options.seed = 1;
    engine = new vn::Engine(options);
    if (!engine->Init()) __builtin_trap();
    vn::Log::OpenFile("");  // a warning per input would fill the data folder
    std::atexit(RemoveDataFolder);
    vn::Scene* scene = engine->Scenes().CreateScene("Seed");
    auto object = std::make_unique<vn::GameObject>("Seed");
    db = object->AddComponent<vn::DbManager>();
    loader = object->AddComponent<vn::HttpCsvLoader>();
    loader->dbManager = db;
    scene->AddRoot(std::move(object));
    if (!db->Db().CreateTable(vn::SaveDataSource::Description()).ok ||
        !db->Db().CreateTable(vn::ObjectDataSource::Description()).ok ||
        !db->Db().CreateTable(vn::ProgressDataSource::Description()).ok)
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string table = kTables[data[0] % 3];
    loader->ViewCSV(std::string(vn::fuzz::Text(data + 1, size - 1)), table);
    // Each input starts from empty tables.
    if (!db->Db().Execute("DELETE FROM " + table).ok) __builtin_trap();
    return 0;
}
