#pragma once
#include <string>

#include "game/app/CallbackList.h"
#include "game/data/DbManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/task/TaskHandle.h"

namespace vn {

// Downloads sheets of the published spreadsheet as CSV and inserts seed sheets into the database.
// A download keeps the sheet name it started with, so overlapping downloads (the progress replay
// and the hint sheet at a stage start) each reach their own callback list.
class HttpCsvLoader : public Component {
  public:
    // The sheet the next download fetches; shared by every user, each sets it right before starting.
    static inline std::string SHEET_NAME = "STAGE";
    // The spreadsheet document (build setting SHEET_ID).
    static std::string SHEET_ID();
    // The CSV export URL of a sheet: SHEET_BASE_URL + "/spreadsheets/d/" + SHEET_ID +
    // "/gviz/tq?tqx=out:csv&sheet=" + name.
    static std::string SheetUrl(const std::string& sheet);

    Ref<DbManager> dbManager;

    CallbackList<const std::string&> CompleteHandler;      // a downloaded sheet other than HINT
    CallbackList<const std::string&> HintCompleteHandler;  // the downloaded HINT sheet
    CallbackList<> CompleteInsertHandler;                  // every SAVEDATA row is in
    CallbackList<> ObjectCompleteInsertHandler;            // every OBJECTDATA row is in
    CallbackList<> ProgressCompleteInsertHandler;          // every PROGRESS row is in
    // A sheet (its name) that could not be fetched, or was not CSV, after every retry.
    CallbackList<const std::string&> FailedHandler;

    TaskHandle CSVLoadStart();
    TaskHandle CSVHintLoadStart();
    TaskHandle ReLoadGoogleSheet();

    // Inserts every data line of a seed sheet into "SaveDataSource", "ObjectDataSource" or
    // "ProgressDataSource" and then raises that table's insert callback. A line with too few fields
    // is skipped with a log line. False, with one log line and no callback, when the text is not
    // that sheet (its header is too short) or the table is unknown.
    bool ViewCSV(const std::string& text, const std::string& sourcename);

  private:
    Task Download(std::string sheet);
};

}  // namespace vn
