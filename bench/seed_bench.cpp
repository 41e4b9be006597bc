// First-start seeding: the game's boot from "Boot" until the seed is committed, against the sqlite3
// command importing the same three CSV files into tables of the same layout, in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "apps/AppSetup.h"
#include "game/app/BuildConfig.h"
#include "game/data/ObjectDataSource.h"
#include "game/data/ProgressDataSource.h"
#include "game/data/SaveDataSource.h"
#include "platform/core/Log.h"
#include "platform/db/RecordDescription.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"
#include "tools/devserver/DevServer.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSheets = fs::path(VN_CONTENT_DIR) / "bundles/myresources";

// The process id keeps two runs at the same time from sharing a folder; within one run the path is
// the same at each call.
fs::path BenchFolder() {
    return fs::temp_directory_path() / ("varnelo-seed-bench-" + std::to_string(::getpid()));
}

void RegisterOnce() {
    static bool done = false;
    if (done) return;
    vn::RegisterAllComponents();
    vn::Log::SetStderr(false);
    done = true;
}

// One first start per iteration; only the boot itself is timed, not making the engine.
void SeedOnce(benchmark::State& state, const std::vector<std::string>& sets) {
    RegisterOnce();
    // Set before any engine is made and emptied after the last iteration, so one benchmark's
    // settings do not reach the next.
    vn::BuildConfig::SetCommandLine(sets);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = BenchFolder();
        // A folder left with a finished seed would make this a later start, so it goes before the
        // engine opens it.
        fs::remove_all(data);
        vn::EngineOptions options;
        options.content_dir = VN_CONTENT_DIR;
        options.data_dir = data.string();
        options.audio = false;
        options.seed = 1;
        auto engine = std::make_unique<vn::Engine>(options);
        engine->Init();
        state.ResumeTiming();

        engine->Scenes().LoadScene("Boot");
        int frames = 0;
        // The setting is tested first, so frames goes up only when another frame is about to run:
        // a seed done after 3 frames leaves 3. At the cap the last test still increments, leaving
        // 100001, which the check below reports as an error.
        while (vn::SettingsStore::Current()->GetString("CREATETABLE") != "YES" && frames++ < 100000)
            engine->Frame();

        state.PauseTiming();
        if (frames >= 100000) state.SkipWithError("the seed did not finish");
        state.counters["frames"] = frames;
        // The engine goes before the folder it works in is deleted, both with the clock stopped.
        engine.reset();
        fs::remove_all(data);
        state.ResumeTiming();
    }
    vn::BuildConfig::SetCommandLine({});
}

void BM_FirstStartSeedBuiltIn(benchmark::State& state) {
    SeedOnce(state, {"SetupLoadType=Local"});
}
BENCHMARK(BM_FirstStartSeedBuiltIn)->Unit(benchmark::kMillisecond);

void BM_FirstStartSeedDownloaded(benchmark::State& state) {
    // Lives until SeedOnce returns, so the address stays served through every iteration.
    vn::DevServer server({VN_CONTENT_DIR});
    if (!server.Start()) return state.SkipWithError("no devserver");
    SeedOnce(state, {"SHEET_BASE_URL=" + server.BaseUrl()});
}
BENCHMARK(BM_FirstStartSeedDownloaded)->Unit(benchmark::kMillisecond);

// The same tables, each sheet imported into a staging table and copied over, in one transaction.
std::string ImportScript() {
    std::string script = "BEGIN;\n";
    auto table = [&](const vn::TableLayout& layout, const char* sheet) {
        script += vn::CreateTableSql(layout) + ";\n";
        std::string columns;
        // Leaves id out of both the staging table and the INSERT's column list, so SELECT * lines
        // up with the list by position: a layout of id, a, b gives "a,b".
        for (const auto& c : layout.columns)
            if (c.name != "id") columns += (columns.empty() ? "" : ",") + c.name;
        script += "CREATE TEMP TABLE staging_" + layout.table + " (" + columns + ");\n";
        // A dot command of the sqlite3 shell, not SQL, so it needs a line of its own and takes no
        // semicolon. The staging table already exists, so the shell would import the header row as
        // data without --skip 1.
        script += ".import --csv --skip 1 '" + (kSheets / (std::string(sheet) + ".csv")).string() +
                  "' staging_" + layout.table + "\n";
        script += "INSERT INTO " + layout.table + " (" + columns + ") SELECT * FROM staging_" + layout.table +
                  ";\n";
    };
    table(vn::SaveDataSource::Description().Layout(), "SAVEDATA");
    table(vn::ObjectDataSource::Description().Layout(), "OBJECTDATA");
    table(vn::ProgressDataSource::Description().Layout(), "PROGRESS");
    return script + "COMMIT;\n";
}

void BM_Sqlite3CommandImport(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    fs::create_directories(folder);
    const fs::path script = folder / "import.sql";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before sqlite3 reads it.
    std::ofstream(script) << ImportScript();
    const fs::path db = folder / "import.db";
    for (auto _ : state) {
        state.PauseTiming();
        // Each import starts with no database file, as each seeding starts with no data folder.
        fs::remove(db);
        state.ResumeTiming();
        // With -bail the shell stops at the first error and exits non-zero, which the check below
        // relies on. The time includes starting the shell and sqlite3 itself.
        const std::string command = "sqlite3 -bail '" + db.string() + "' < '" + script.string() + "'";
        if (std::system(command.c_str()) != 0) return state.SkipWithError("sqlite3 failed");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_Sqlite3CommandImport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
