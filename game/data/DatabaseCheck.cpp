/*
 * Decides whether the game database can be used and gets a bad file out of the way. Inspect looks
 * at the folder, the kind of file and its writability before it opens the file with SQLite, and
 * the first failure settles the verdict. MoveAside renames instead of deleting, so the old data
 * stays on disk while its name becomes free for a new file.
 */
#include "game/data/DatabaseCheck.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "game/data/ObjectDataSource.h"
#include "game/data/ProgressDataSource.h"
#include "game/data/SaveDataSource.h"
#include "platform/db/Database.h"
#include "platform/store/Writability.h"

namespace vn {

namespace {

namespace fs = std::filesystem;

DatabaseCheck Broken(std::string why) {
    return {DatabaseCheck::Verdict::Broken, std::move(why)};
}

DatabaseCheck ReadOnly(std::string why) {
    return {DatabaseCheck::Verdict::ReadOnly, std::move(why)};
}

// The names come from the record descriptions, so a renamed table is followed here. A query that
// gives no value differs from "1" and counts as a missing table.
bool HasEveryTable(Database& db) {
    for (const std::string* table :
         {&SaveDataSource::Description().Table(), &ObjectDataSource::Description().Table(),
          &ProgressDataSource::Description().Table()})
        if (db.QueryScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                           {*table}) != "1")
            return false;
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

DatabaseCheck DatabaseCheck::Inspect(const fs::path& file, bool expect_tables) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The folder must take writes as well, because SQLite creates its journal beside the database
    // file.
    if (auto why = WhyNotWritable(folder)) return ReadOnly("the folder " + folder.string() + " is " + *why);
    std::error_code error;
    // Links are not followed, so a symbolic link, even to a good database, ends up as "it is not a
    // file".
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status)) return expect_tables ? Broken("it is missing") : DatabaseCheck{};
    if (fs::is_directory(status)) return Broken("it is a folder");
    if (!fs::is_regular_file(status)) return Broken("it is not a file");
    if (auto why = WhyNotWritable(file)) return ReadOnly("it is " + *why);

    Database db = Database::Open(file);
    if (!db.IsValid()) return Broken("it does not open as a database");
    const std::optional<std::string> check = db.QueryScalar("PRAGMA quick_check");
    // A check that returned no value also compares unequal to "ok" and is reported as "failed".
    if (check != "ok") return Broken("quick_check: " + check.value_or("failed"));
    // A user_version of 1 is the file's own claim to be seeded. When neither it nor the settings
    // say so, missing tables are no fault.
    if ((expect_tables || db.QueryScalar("PRAGMA user_version") == "1") && !HasEveryTable(db))
        return Broken("it lacks its tables");
    return {};
}

std::optional<fs::path> DatabaseCheck::MoveAside(const fs::path& file, std::string& error) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return file;  // nothing there to keep
    const std::string stamp = UtcStamp();
    fs::path aside = file.string() + ".broken-" + stamp;
    // A second move within the same second gets "-2" after the stamp, the next one "-3".
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = file.string() + ".broken-" + stamp + "-" + std::to_string(n);
    // The main file goes first: if that fails, its journals are still beside it and the set stays
    // whole.
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A journal left beside the file belongs to the broken one; applied to the new file it would
    // only break that too.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const fs::path journal = file.string() + suffix;
        if (fs::exists(fs::symlink_status(journal, ec))) fs::rename(journal, aside.string() + suffix, ec);
    }
    return aside;
}

}  // namespace vn
