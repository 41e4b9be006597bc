#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/HttpCsvLoader.h"
#include "game/app/MainController.h"
#include "game/data/DbManager.h"
#include "game/data/QueryManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

namespace vn {

// The boot scene's controller. On the first start it creates the three tables of the game
// database and seeds them from SAVEDATA, OBJECTDATA and PROGRESS, one after another, downloaded or
// built-in; then, and on every later start at once, it loads "ServerCheck".
//
// An interrupted first start must not leave half-seeded tables behind, so the whole seed is one
// transaction: the tables are (re)created inside it, the rows go in, the database marks itself
// seeded (user_version 1) and only after the commit is "CREATETABLE" stored. A start that finds
// "CREATETABLE" missing but the database marked seeded (the app died between the commit and the
// settings write) only stores the key. A download that still fails after its retries, or answers
// something that is not the sheet, rolls the seed back and seeds again from the built-in sheets; so
// does a remote seed still unfinished after SHEET_SEED_WAIT_SECONDS.
class BootController : public Component {
  public:
    Ref<QueryManager> querymanager;
    Ref<MainController> maincontroller;
    Ref<DbManager> dbManager;
    Ref<HttpCsvLoader> httpcsvloader;

    std::string isSyokaikidouString;
    bool isSavedatasource = false;
    bool isObjectdatasource = false;
    bool isProgressdatasource = false;
    bool isSavedatasourceFinish = false;
    bool isObjectdatasourceFinish = false;
    bool isProgressdatasourceFinish = false;
    bool isSyokaiSaveFinish = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void CSVLoaded(const std::string& text);
    void ObjectCSVLoaded(const std::string& text);
    void ProgressCSVLoaded(const std::string& text);
    void SaveDataSourceInserted();
    void ObjectDataSourceInserted();
    void ProgressDataSourceInserted();
    void SyokaiSave();
    void DbSetup();
    void CSVLoad(const std::string& sheet);
    void GameStart();
    Task AssetBundleLoadedCheck();
    // Seeds from the built-in sheets when the downloads have not finished within
    // SHEET_SEED_WAIT_SECONDS (10) of real time.
    Task SeedDeadline();

    // Where this seed's sheets come from; a failed download switches it to Local.
    bool IsRemote() const { return remote_; }

  private:
    bool BeginSeed();
    void RollBack();
    void SeedFromBuiltIn(const std::string& why);
    void Abandon(const std::string& why);
    void Insert(const std::string& text, const std::string& table);
    void Next(const std::string& sheet, const std::string& table,
              void (BootController::*loaded)(const std::string&));
    void Subscribe(CallbackList<>& list, int& token, void (BootController::*handler)());
    void SubscribeText(CallbackList<const std::string&>& list, int& token,
                       void (BootController::*handler)(const std::string&));
    void DropSubscriptions();
    bool DatabaseIsSeeded();
    // A broken database file is moved aside so the seed runs again; one that cannot take writes is
    // reported on screen and in the log.
    void CheckDatabase();
    void ReportUnsaveable(const std::filesystem::path& file, const std::string& why);

    bool remote_ = true;
    bool seeding_ = false;
    bool game_started_ = false;
    TaskHandle deadline_;
    TaskHandle download_;
    int text_token_ = 0;
    int insert_token_ = 0;
    int failed_token_ = 0;
};

}  // namespace vn
