/*
 * Takes the boot scene from its start-up checks to the loading of "ServerCheck". Awake checks the
 * database file and settles in isSyokaikidouString whether this is a first start; Start then
 * either seeds or loads the scene. The seed is a chain of callbacks: Next obtains a sheet, Insert
 * hands it to the loader, and the loader's insert event leads to the next sheet until SyokaiSave
 * commits. Finished steps raise flags, and Update loads the scene once all are in. SeedFromBuiltIn
 * restarts the chain locally, and Abandon ends it without the tables.
 */
#include "game/app/BootController.h"

#include <algorithm>

#include "game/app/BuildConfig.h"
#include "game/app/SaveErrorNotice.h"
#include "game/data/DatabaseCheck.h"
#include "game/data/ObjectDataSource.h"
#include "game/data/ProgressDataSource.h"
#include "game/data/SaveDataSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/TaskWait.h"

namespace vn {

namespace {

// Without a settings store the answer is "NO", the same as for a key never written, so such a
// start counts as a first one.
std::string CreateTableSetting() {
    SettingsStore* settings = SettingsStore::Current();
    return settings ? settings->GetString("CREATETABLE", "NO") : "NO";
}

// MUTESETTING is written only where the key is absent, so seeding again after a broken database
// keeps the player's choice.
void StoreSeeded() {
    SettingsStore* settings = SettingsStore::Current();
    if (!settings) return;
    settings->SetString("CREATETABLE", "YES");
    if (!settings->HasKey("MUTESETTING")) settings->SetString("MUTESETTING", "OFF");
    settings->Save();
}

template <class Record>
bool Recreate(Database& db) {
    const std::string& table = Record::Description().Table();
    // Tables left by an older build's interrupted start are incomplete: start them afresh.
    if (!db.Execute("DROP TABLE IF EXISTS " + table).ok || !db.CreateTable(Record::Description()).ok)
        return false;
    Log::Info(table + " Table 作成");
    return true;
}

}  // namespace

void BootController::Awake() {
    isSyokaiSaveFinish = false;
    // This comes first because it may delete CREATETABLE; the read below then gives "NO" and the
    // tables are seeded again.
    CheckDatabase();
    std::string created = CreateTableSetting();
    if (created == "NO" && DatabaseIsSeeded()) {
        Log::Info("前回の初回起動はデータベース作成の直後に終わっていました。CREATETABLE を記録します");
        StoreSeeded();
        created = "YES";
    }
    // The two strings are opposites: CREATETABLE "YES" marks a later start, "NO" a first one.
    // Another value leaves isSyokaikidouString as it was, empty by default, and Start then takes
    // neither branch.
    if (created == "YES") {
        isSyokaikidouString = "NO";
    } else if (created == "NO") {
        isSyokaikidouString = "YES";
    } else {
        Log::Warn("CREATETABLE が YES でも NO でもないので起動処理を止めます");
    }
    maincontroller = MainController::Instance();
}

void BootController::Start() {
    isSavedatasource = isObjectdatasource = isProgressdatasource = false;
    isSavedatasourceFinish = isObjectdatasourceFinish = isProgressdatasourceFinish = false;
    if (isSyokaikidouString == "YES") {
        DbSetup();
    } else if (isSyokaikidouString == "NO") {
        GameStart();
    }
}

// Each data source flag is consumed once and remembered in its Finish twin. The scene loads only
// when the three twins and isSyokaiSaveFinish, set after the commit, are all true. Abandon empties
// the string, which ends this polling.
void BootController::Update() {
    if (isSyokaikidouString != "YES") return;
    if (isSavedatasource) {
        isSavedatasource = false;
        isSavedatasourceFinish = true;
        Log::Info("isSavedatasource インサート終了");
    }
    if (isObjectdatasource) {
        isObjectdatasource = false;
        isObjectdatasourceFinish = true;
        Log::Info("isObjectdatasource インサート終了");
    }
    if (isProgressdatasource) {
        isProgressdatasource = false;
        isProgressdatasourceFinish = true;
        Log::Info("isProgressdatasource インサート終了");
    }
    if (isSavedatasourceFinish && isObjectdatasourceFinish && isProgressdatasourceFinish &&
        isSyokaiSaveFinish) {
        isSavedatasourceFinish = isObjectdatasourceFinish = isProgressdatasourceFinish = isSyokaiSaveFinish =
            false;
        GameStart();
    }
}

// Does nothing unless the setting is still "NO". The transaction is open before either task
// starts, and a built-in seed gets no deadline because it downloads nothing.
void BootController::DbSetup() {
    if (CreateTableSetting() != "NO") return;
    remote_ = MainController::isSetupLoadType() == SetupLoadType::Remote;
    if (!BeginSeed()) return Abandon("テーブルを作成できません");
    if (remote_) deadline_ = StartTask(SeedDeadline(), "BootController.SeedDeadline");
    StartTask(AssetBundleLoadedCheck(), "AssetBundleLoadedCheck");
}

Task BootController::SeedDeadline() {
    // Each sheet has its own time-out and retries; a server that hangs on every one of them would
    // keep a first-time player on the boot screen for half a minute, so the whole wait is bounded.
    const double seconds = std::max(0.0, BuildConfig::Current().Number("SHEET_SEED_WAIT_SECONDS", 10));
    co_await WaitRealtime(seconds);
    // By now the seed may have ended (seeding_ is false) or may already be running from the
    // built-in sheets (remote_ is false); either way there is nothing to restart.
    if (!seeding_ || !remote_) co_return;
    const std::string why = "シートの取得が " + std::to_string(int(seconds)) + " 秒で終わりませんでした";
    Log::Warn(why);
    SeedFromBuiltIn(why);
}

Task BootController::AssetBundleLoadedCheck() {
    while (!MainController::assetBundleComplete) {
        Log::Info("AssetBundle読み込みまだです");
        co_await WaitSeconds(0.1);
    }
    Log::Info("AssetBundle読み込完了");
    CSVLoad("SAVEDATA");
}

// Only "SAVEDATA" starts a chain; the other two sheets are reached from the insert handlers. The
// insert handler is added before Next because a built-in sheet is handed to the loader before Next
// returns.
void BootController::CSVLoad(const std::string& sheet) {
    if (sheet != "SAVEDATA") return;
    HttpCsvLoader* loader = httpcsvloader.Get();
    if (!loader) return Abandon("httpcsvloader がありません");
    Subscribe(loader->CompleteInsertHandler, insert_token_, &BootController::SaveDataSourceInserted);
    HttpCsvLoader::SHEET_NAME = "SAVEDATA";
    Next("SAVEDATA", "SaveDataSource", &BootController::CSVLoaded);
}

// Only downloaded text comes through here and its two siblings; Next inserts built-in text
// directly. The text subscription is removed before Insert, since what follows an insert may
// subscribe for the next sheet and overwrite text_token_.
void BootController::CSVLoaded(const std::string& text) {
    Log::Info("セーブデータインサートします。");
    if (HttpCsvLoader* loader = httpcsvloader.Get()) loader->CompleteHandler.Remove(text_token_);
    Log::Debug(text);
    Insert(text, "SaveDataSource");
}

void BootController::ObjectCSVLoaded(const std::string& text) {
    Log::Info("オブジェクトデータインサートします。");
    if (HttpCsvLoader* loader = httpcsvloader.Get()) loader->CompleteHandler.Remove(text_token_);
    Log::Debug(text);
    Insert(text, "ObjectDataSource");
}

void BootController::ProgressCSVLoaded(const std::string& text) {
    Log::Info("プログレスデータインサートします。");
    if (HttpCsvLoader* loader = httpcsvloader.Get()) loader->CompleteHandler.Remove(text_token_);
    Log::Debug(text);
    Insert(text, "ProgressDataSource");
}

void BootController::SaveDataSourceInserted() {
    HttpCsvLoader* loader = httpcsvloader.Get();
    // One insert_token_ serves three lists in turn, so the old subscription must go before
    // Subscribe writes the next token over it.
    loader->CompleteInsertHandler.Remove(insert_token_);
    isSavedatasource = true;
    Subscribe(loader->ObjectCompleteInsertHandler, insert_token_, &BootController::ObjectDataSourceInserted);
    if (remote_) HttpCsvLoader::SHEET_NAME = "OBJECTDATA";
    Next("OBJECTDATA", "ObjectDataSource", &BootController::ObjectCSVLoaded);
}

void BootController::ObjectDataSourceInserted() {
    HttpCsvLoader* loader = httpcsvloader.Get();
    loader->ObjectCompleteInsertHandler.Remove(insert_token_);
    isObjectdatasource = true;
    Subscribe(loader->ProgressCompleteInsertHandler, insert_token_,
              &BootController::ProgressDataSourceInserted);
    if (remote_) HttpCsvLoader::SHEET_NAME = "PROGRESS";
    Next("PROGRESS", "ProgressDataSource", &BootController::ProgressCSVLoaded);
}

void BootController::ProgressDataSourceInserted() {
    httpcsvloader->ProgressCompleteInsertHandler.Remove(insert_token_);
    isProgressdatasource = true;
    SyokaiSave();
}

// Last step of the seed. Until COMMIT succeeds seeding_ stays true, and a failure goes to Abandon,
// which rolls back. The settings key must follow the commit: the other way round, a crash between
// them would leave "YES" beside a database without its rows. Loading the scene is left to Update.
void BootController::SyokaiSave() {
    Log::Info("SyokaiSave");
    Database& db = dbManager->Db();
    // The mark goes in with the rows: a database that says seeded is complete.
    if (!db.Execute("PRAGMA user_version = 1").ok || !db.Execute("COMMIT").ok)
        return Abandon("データベースに書き込めません");
    seeding_ = false;
    deadline_.Stop();
    DropSubscriptions();
    StoreSeeded();
    isSyokaiSaveFinish = true;
}

// Start, Update and Abandon all lead here; the flag keeps a second call from loading the scene
// again.
void BootController::GameStart() {
    if (game_started_) return;
    game_started_ = true;
    if (SceneManager* scenes = SceneManager::Current()) scenes->LoadScene("ServerCheck");
}

bool BootController::BeginSeed() {
    DbManager* manager = dbManager.Get();
    HttpCsvLoader* loader = httpcsvloader.Get();
    if (!manager || !loader) {
        Log::Error("BootController: dbManager or httpcsvloader is not set on " + Owner()->Path());
        return false;
    }
    Database& db = manager->Db();
    // IMMEDIATE takes SQLite's write lock now, so a database that another connection is writing to
    // fails here and not halfway through the seed.
    if (!db.Execute("BEGIN IMMEDIATE").ok) return false;
    seeding_ = true;
    if (!Recreate<SaveDataSource>(db) || !Recreate<ObjectDataSource>(db) ||
        !Recreate<ProgressDataSource>(db)) {
        RollBack();
        return false;
    }
    if (remote_) {
        // Only a remote seed listens for failed downloads. The checks inside ignore a failure
        // reported after the seed has ended or has switched to the built-in sheets.
        Ref<BootController> self(this);
        failed_token_ = loader->FailedHandler.Add([self](const std::string& sheet) {
            if (BootController* boot = self.Get(); boot && boot->seeding_ && boot->remote_)
                boot->SeedFromBuiltIn(sheet + " を取得できませんでした");
        });
    }
    return true;
}

// May be called with no transaction open, as when Abandon follows a BeginSeed that has already
// rolled back; the InTransaction test then skips the statement.
void BootController::RollBack() {
    seeding_ = false;
    if (DbManager* manager = dbManager.Get(); manager && manager->Db().InTransaction())
        manager->Db().Execute("ROLLBACK");
}

// The order matters: the download and the subscriptions end before the rollback, so no late sheet
// lands in the new seed, and remote_ is false before BeginSeed and CSVLoad, whose steps choose
// their source by it. The insert flags are cleared because their rows are gone.
void BootController::SeedFromBuiltIn(const std::string& why) {
    Log::Info("内蔵シートから初期化し直します: " + why);
    deadline_.Stop();
    download_.Stop();  // an answer arriving later has nobody left to insert it
    DropSubscriptions();
    RollBack();
    remote_ = false;
    isSavedatasource = isObjectdatasource = isProgressdatasource = false;
    if (!BeginSeed()) return Abandon("テーブルを作成できません");
    CSVLoad("SAVEDATA");
}

void BootController::Abandon(const std::string& why) {
    // CREATETABLE stays "NO", so the next start seeds again; this one goes on without the tables.
    Log::Error("初回起動のデータベース作成を中止します: " + why);
    deadline_.Stop();
    download_.Stop();
    DropSubscriptions();
    RollBack();
    isSyokaikidouString.clear();
    GameStart();
}

// When ViewCSV returns false, a remote seed gets a second chance from the built-in sheets; a
// built-in one has no other source and gives up.
void BootController::Insert(const std::string& text, const std::string& table) {
    HttpCsvLoader* loader = httpcsvloader.Get();
    if (!loader) return Abandon("httpcsvloader がありません");
    if (loader->ViewCSV(text, table)) return;
    if (remote_) return SeedFromBuiltIn(table + " のシートではない応答");
    Abandon("内蔵シートを " + table + " に入れられません");
}

// The remote branch starts a download whose text arrives later through `loaded`; a built-in sheet
// is read and inserted within this call, and `loaded` is not used.
void BootController::Next(const std::string& sheet, const std::string& table,
                          void (BootController::*loaded)(const std::string&)) {
    HttpCsvLoader* loader = httpcsvloader.Get();
    if (!loader) return Abandon("httpcsvloader がありません");
    if (remote_) {
        SubscribeText(loader->CompleteHandler, text_token_, loaded);
        download_ = loader->CSVLoadStart();
        return;
    }
    std::optional<std::string> text;
    if (MainController::myresources) text = MainController::myresources->LoadText(sheet);
    if (!text) return Abandon("内蔵シート " + sheet + " がありません");
    Insert(*text, table);
}

// The lambda holds a Ref instead of `this`, so an event that comes after the controller is gone
// finds null and does nothing.
void BootController::Subscribe(CallbackList<>& list, int& token, void (BootController::*handler)()) {
    Ref<BootController> self(this);
    token = list.Add([self, handler] {
        if (BootController* boot = self.Get()) (boot->*handler)();
    });
}

void BootController::SubscribeText(CallbackList<const std::string&>& list, int& token,
                                   void (BootController::*handler)(const std::string&)) {
    Ref<BootController> self(this);
    token = list.Add([self, handler](const std::string& text) {
        if (BootController* boot = self.Get()) (boot->*handler)(text);
    });
}

// insert_token_ may belong to any of the three insert lists, depending on how far the chain got,
// so removal is tried on each.
void BootController::DropSubscriptions() {
    HttpCsvLoader* loader = httpcsvloader.Get();
    if (!loader) return;
    loader->CompleteHandler.Remove(text_token_);
    loader->CompleteInsertHandler.Remove(insert_token_);
    loader->ObjectCompleteInsertHandler.Remove(insert_token_);
    loader->ProgressCompleteInsertHandler.Remove(insert_token_);
    loader->FailedHandler.Remove(failed_token_);
    text_token_ = insert_token_ = failed_token_ = 0;
}

void BootController::CheckDatabase() {
    const std::filesystem::path file = DbManager::DatabasePath();
    const DatabaseCheck found = DatabaseCheck::Inspect(file, CreateTableSetting() == "YES");
    if (found.verdict == DatabaseCheck::Verdict::Usable) return;
    if (found.verdict == DatabaseCheck::Verdict::ReadOnly) return ReportUnsaveable(file, found.why);
    std::string error;
    const std::optional<std::filesystem::path> aside = DatabaseCheck::MoveAside(file, error);
    if (!aside)
        return ReportUnsaveable(file, "it is broken (" + found.why + ") and cannot be moved aside: " + error);
    // Only the tables go: the clears and endings live in the settings store and stay.
    Log::Warn("database " + file.string() + " is broken (" + found.why + "); moved aside to " +
              aside->filename().string() + " and seeded again");
    if (SettingsStore* settings = SettingsStore::Current()) {
        settings->DeleteKey("CREATETABLE");
        settings->Save();
    }
}

void BootController::ReportUnsaveable(const std::filesystem::path& file, const std::string& why) {
    Log::Error("progress cannot be saved: " + file.string() + " (" + why + ")");
    SaveErrorNotice::Show(file.string());
}

// SQLite gives a new file user_version 0, so "1" shows that SyokaiSave's commit went through.
bool BootController::DatabaseIsSeeded() {
    DbManager* manager = dbManager.Get();
    return manager && manager->Db().QueryScalar("PRAGMA user_version") == "1";
}

}  // namespace vn
