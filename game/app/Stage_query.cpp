/*
 * Brings the object records to the state a player would have on reaching a given stage. Start
 * calls init_stagequery, which resets the records and then gets the PROGRESS sheet either by
 * download or from the built-in resources. Both paths parse into res and end in Replay, which
 * applies the rows of earlier stages. The download path leaves handlers on the loader, and these
 * are removed on success, on failure of this sheet and on destruction.
 */
#include "game/app/Stage_query.h"

#include <charconv>

#include "game/app/MainController.h"
#include "platform/core/Log.h"

namespace vn {

namespace {

// A whole decimal integer, blanks around it allowed.
bool ParseStage(std::string text, int& out) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (*begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, out);
    // Requires the whole text to be used: " 12 " gives 12, but "12a" is refused.
    return error == std::errc() && stop == end;
}

}  // namespace

void Stage_query::Start() {
    init_stagequery(stagenum);
}

void Stage_query::OnDestroy() {
    Unsubscribe();
}

void Stage_query::init_stagequery(int number) {
    Log::Info("init_stagequery === " + std::to_string(number));
    stagenum = number;
    stagenum_str = std::to_string(number);
    QueryManager* queries = queryManager.Get();
    if (!queries) {
        Log::Error("Stage_query: no queryManager set on " + Owner()->Path());
        return;
    }
    queries->UpdObjectDataReset();
    // Stage 1 has no earlier stages, so the reset alone is enough.
    if (stagenum_str == "1") return;

    HttpCsvLoader* loader = httpcsvloader.Get();
    if (MainController::isHintLoadType() == HintLoadType::Remote && loader) {
        // The handlers hold a Ref instead of a bare this, so a call that comes after the component
        // is gone finds nothing and returns.
        Ref<Stage_query> self(this);
        loaded_token_ = loader->CompleteHandler.Add([self](const std::string& text) {
            if (Stage_query* query = self.Get()) query->CSVLoaded(text);
        });
        failed_token_ = loader->FailedHandler.Add([self](const std::string& sheet) {
            Stage_query* query = self.Get();
            // The handler receives the name of the sheet that failed; failures of other sheets are
            // ignored.
            if (!query || sheet != "PROGRESS") return;
            query->Unsubscribe();
            Log::Info("STAGE_QUERY 内蔵の PROGRESS で進行を再現します");
            query->localCsvLoaded();
        });
        // SHEET_NAME is static and thus shared by all loaders, so it is set right before the
        // start. The handlers are added earlier so that no result is missed.
        HttpCsvLoader::SHEET_NAME = "PROGRESS";
        loader->CSVLoadStart();
        return;
    }
    if (!loader && MainController::isHintLoadType() == HintLoadType::Remote)
        Log::Warn("Stage_query: no httpcsvloader set on " + Owner()->Path() +
                  "; replaying the built-in sheet");
    localCsvLoaded();
}

void Stage_query::localCsvLoaded() {
    MainController::loadResource();
    Log::Info("MainController.myresources == " +
              (MainController::myresources ? MainController::myresources->Name() : std::string("none")));
    std::optional<std::string> text;
    if (MainController::myresources) text = MainController::myresources->LoadText("PROGRESS");
    if (!text) {
        Log::Error("STAGE_QUERY 内蔵の PROGRESS がありません");
        return;
    }
    res = csvreader.ParseCSV(*text);
    // Rows before the short one have already been applied and stay applied.
    if (!Replay()) {
        Log::Error("STAGE_QUERY 内蔵の PROGRESS に列の足りない行があります");
        return;
    }
    Log::Info("stagequery終わり recieve_stagequery");
}

void Stage_query::CSVLoaded(const std::string& text) {
    Unsubscribe();
    res = csvreader.ParseCSV(text);
    // A short row in a download ends the pass quietly: the rows before it are in.
    Replay();
    Log::Info("stagequery終わり recieve_stagequery");
}

bool Stage_query::Replay() {
    QueryManager* queries = queryManager.Get();
    if (!queries) return true;
    for (const std::vector<std::string>& row : res) {
        if (row.size() <= 5) return false;
        // Skips the header row, recognised by its own column title.
        if (row[5] == "STAGE") continue;
        // An empty stage column ends the pass, so rows below it are not read.
        if (row[5].empty()) {
            Log::Info("STAGE_QUERY STAGEにnullがある");
            break;
        }
        if (row.size() <= 6) return false;
        int stage = 0;
        // With stagenum 3, rows of stages 1 and 2 are applied and those of stage 3 are not. A
        // stage that is not a whole number skips its row without ending the pass.
        if (ParseStage(row[6], stage) && stage < stagenum) queries->UpdObjectData(row[0], row[1]);
    }
    return true;
}

void Stage_query::Unsubscribe() {
    if (HttpCsvLoader* loader = httpcsvloader.Get()) {
        loader->CompleteHandler.Remove(loaded_token_);
        loader->FailedHandler.Remove(failed_token_);
    }
    // OnDestroy calls this again after a finished download; clearing the tokens keeps the old ones
    // from being removed twice.
    loaded_token_ = failed_token_ = 0;
}

}  // namespace vn
