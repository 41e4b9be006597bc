/*
 * Fetches a spreadsheet's sheets over HTTP and writes seed sheets into database tables. Starting a
 * download passes the current SHEET_NAME to a coroutine, which tries the request a limited number
 * of times and then raises either a completion list with the text or the failure list with the
 * sheet name. Inserting is a separate step: no download here calls ViewCSV, so text reaches the
 * database when a caller passes it there. ViewCSV checks the text against a fixed table
 * description, inserts line by line and raises the list that belongs to that table.
 */
#include "game/app/HttpCsvLoader.h"

#include <algorithm>
#include <memory>

#include "game/app/BuildConfig.h"
#include "game/app/SeedSplitter.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/task/Task.h"

namespace vn {

namespace {

// Ties a table to its insert statement. columns must equal the number of placeholders in insert,
// since ViewCSV binds exactly that many values, in sheet order.
struct SeedTable {
    const char* name;
    const char* insert;
    std::size_t columns;
};

constexpr SeedTable kSeedTables[] = {
    {"SaveDataSource",
     "INSERT INTO SaveDataSource (stage,stageclear_flg, hint1_flg, "
     "hint2_flg,hint3_flg,answer1_flg,answer2_flg,shortstory_flg,minigame1_flg,minigame2_flg,minigame3_flg,"
     "minigame4_flg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? ,?)",
     12},
    {"ObjectDataSource",
     "INSERT INTO ObjectDataSource (name_jp,name, stat,section_data,action_data,trigger_data) VALUES (?, ?, "
     "?, "
     "?, ?, ?)",
     6},
    {"ProgressDataSource",
     "INSERT INTO ProgressDataSource (object_name,clear_stat, is_hint,is_answer,isclear,hint_no,stage_no) "
     "VALUES "
     "(?, ?,?,?,?,?,?)",
     7},
};

// The match is exact and case-sensitive; an unknown name gives null, which ViewCSV turns into a
// logged failure.
const SeedTable* FindTable(const std::string& name) {
    for (const SeedTable& table : kSeedTables)
        if (name == table.name) return &table;
    return nullptr;
}

// A sheet export is UTF-8 text; an error page of bytes, or a body cut off inside a character, is not.
bool IsCsvText(const std::string& body) {
    for (std::size_t i = 0; i < body.size();) {
        const auto lead = static_cast<unsigned char>(body[i]);
        // A zero byte is valid UTF-8 but does not belong in sheet text, so it marks the body as
        // binary.
        if (lead == 0) return false;
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Length 0 means a byte that cannot start a character, such as a stray continuation byte.
        // The second test catches a body that ends inside a character and keeps the loop below
        // within bounds.
        if (length == 0 || i + length > body.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(body[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string HttpCsvLoader::SHEET_ID() {
    return BuildConfig::Current().String("SHEET_ID");
}

std::string HttpCsvLoader::SheetUrl(const std::string& sheet) {
    // Trailing slashes are trimmed so that a base with or without one gives the same URL, without
    // a double slash before the path.
    std::string base = BuildConfig::Current().String("SHEET_BASE_URL");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/spreadsheets/d/" + UrlEncode(SHEET_ID()) +
           "/gviz/tq?tqx=out:csv&sheet=" + UrlEncode(sheet);
}

// The name is copied into the coroutine's own parameter here, so changing SHEET_NAME afterwards
// does not affect this download.
TaskHandle HttpCsvLoader::CSVLoadStart() {
    return StartTask(Download(SHEET_NAME), "CSVLoadStart " + SHEET_NAME);
}

TaskHandle HttpCsvLoader::CSVHintLoadStart() {
    Log::Info(SHEET_NAME);
    Log::Info("CSVHintLoadStart");
    return StartTask(Download(SHEET_NAME), "CSVHintLoadStart " + SHEET_NAME);
}

TaskHandle HttpCsvLoader::ReLoadGoogleSheet() {
    return StartTask(Download(SHEET_NAME), "ReLoadGoogleSheet " + SHEET_NAME);
}

// Every setting is read before the first wait, so all tries of one download share the same URL and
// limits. Exactly one outcome is raised if the coroutine runs to its end: a completion list or
// FailedHandler.
Task HttpCsvLoader::Download(std::string sheet) {
    const BuildConfig& config = BuildConfig::Current();
    HttpOptions options;
    options.timeout_seconds = std::max(0.05, config.Number("SHEET_TIMEOUT_SECONDS", 10));
    // Connecting is part of the whole request, so its limit is never left longer than the total.
    options.connect_timeout_seconds = std::min(options.connect_timeout_seconds, options.timeout_seconds);
    // The setting counts retries, not tries: the default 2 gives 3 attempts, and 50 is clamped to
    // 10 and gives 11.
    const int attempts = 1 + std::clamp(config.Int("SHEET_RETRY_COUNT", 2), 0, 10);
    const double retry_delay = std::max(0.0, config.Number("SHEET_RETRY_DELAY_SECONDS", 1));
    const std::string url = SheetUrl(sheet);

    std::string problem;
    int tried = 0;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1) co_await WaitRealtime(retry_delay);
        // Looked up again on each try, because the current client may have changed during the
        // wait.
        HttpClient* http = HttpClient::Current();
        if (!http) {
            problem = "no HTTP client";
            break;
        }
        // Set only once a client exists, so the final log line counts requests really made, 0 if
        // there was no client.
        tried = attempt;
        std::shared_ptr<HttpRequest> request = http->Get(url, options);
        co_await *request;
        if (!request->Ok()) {
            problem = request->Error();
            // No server there (offline, or none at that address): the built-in sheets at once.
            if (request->Unreachable()) break;
            continue;
        }
        if (!IsCsvText(request->Text())) {
            problem = "the answer is not CSV text";
            continue;
        }
        const std::string& text = request->Text();
        // The sheet name alone picks the list, whichever start method was used; CSVHintLoadStart
        // with another SHEET_NAME ends up in CompleteHandler.
        if (sheet == "HINT") {
            HintCompleteHandler.Raise(text);
            Log::Debug(text);
        } else {
            CompleteHandler.Raise(text);
        }
        Log::Debug(text);
        co_return;
    }
    Log::Warn("シート " + sheet + " を取得できませんでした (" + std::to_string(tried) + " 回, " + url +
              "): " + problem);
    FailedHandler.Raise(sheet);
}

// Opens no transaction itself, so when an insert fails the rows before it are not undone here and
// no insert callback is raised.
bool HttpCsvLoader::ViewCSV(const std::string& text, const std::string& sourcename) {
    Log::Debug("ViewCSV === " + text + "sourcename === " + sourcename);
    const SeedTable* table = FindTable(sourcename);
    if (!table) {
        Log::Error("ViewCSV: no seed table named " + sourcename);
        return false;
    }
    DbManager* manager = dbManager.Get();
    if (!manager) {
        Log::Error("ViewCSV: no dbManager set on " + Owner()->Path());
        return false;
    }
    const std::vector<std::string_view> lines = SeedSplitter::Lines(text);
    // The header's width is the only test that this is the right sheet; its column names are not
    // compared, and extra columns are accepted.
    if (lines.empty() || SeedSplitter::Fields(lines[0]).size() < table->columns) {
        Log::Warn("ViewCSV: " + sourcename + " の見出し行が " + std::to_string(table->columns) +
                  " 列に足りません (シートではない応答)");
        return false;
    }
    Database& db = manager->Db();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = SeedSplitter::Fields(lines[i]);
        if (fields.size() < table->columns) {
            Log::Warn("ViewCSV: " + sourcename + " の " + std::to_string(i + 1) + " 行目は列が " +
                      std::to_string(fields.size()) + " しかないので飛ばします");
            continue;
        }
        // Only the leading columns are bound; surplus fields to the right are ignored.
        std::vector<DbValue> values(fields.begin(), fields.begin() + std::ptrdiff_t(table->columns));
        // The database layer has logged why; a table that takes no row will take none of the rest.
        if (!db.Execute(table->insert, values).ok) return false;
    }
    // Reached even when short lines were skipped or the sheet held only a header, so the callback
    // does not promise that any row was added.
    if (sourcename == "SaveDataSource" && !CompleteInsertHandler.Empty()) CompleteInsertHandler.Raise();
    if (sourcename == "ObjectDataSource" && !ObjectCompleteInsertHandler.Empty())
        ObjectCompleteInsertHandler.Raise();
    if (sourcename == "ProgressDataSource" && !ProgressCompleteInsertHandler.Empty())
        ProgressCompleteInsertHandler.Raise();
    return true;
}

}  // namespace vn
