/*
 * Runs the game's SQL on the object, progress and save tables. Each query method gets the database
 * through Db() and, when there is none, does nothing or returns a neutral value such as 0, 9 or an
 * empty result. Object states and progress steps are linked by name: UpdObjectData stores a state
 * and marks a step in one go, and GetNoClearHintno compares the two tables to find the next hint.
 * Save flags belong to a stage and are mainly read through IntsOf and set through SetSaveFlag.
 */
#include "game/data/QueryManager.h"

#include <optional>

#include "game/data/ProgressDataSource.h"
#include "game/data/SaveDataSource.h"
#include "platform/core/Log.h"
#include "platform/db/Transaction.h"

namespace vn {

namespace {

// The sheet spells "," as "@" and a double quote as two.
std::string UnescapeTrigger(std::string text) {
    // Every "@" turns into a comma, so trigger text cannot carry a literal "@".
    for (char& c : text)
        if (c == '@') c = ',';
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Skipping the second quote of a pair turns ""a"" into "a"; three quotes in a row become
        // two, as the third starts a new pair.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return out;
}

int IntOf(const DbValue& value) {
    return int(DbValueToInt64(value));
}

}  // namespace

// The pointer is fetched anew for each query and must not be kept: DbManager::Close destroys the
// object behind it, and the next Db() opens another.
Database* QueryManager::Db() {
    if (DbManager* manager = dbManager.Get()) return &manager->Db();
    Log::Error("QueryManager: no dbManager set on " + Owner()->Path());
    return nullptr;
}

void QueryManager::UpdObjectData(const std::string& name, const std::string& state) {
    Database* db = Db();
    if (!db) return;
    // The object's state and its step land together or not at all: a kill between the two
    // statements left a state whose step was never marked. Inside a caller's transaction (the
    // stage-start replay) the statements simply join it.
    std::optional<Transaction> own;
    // Within a caller's transaction own stays empty, so the commit at the end is left to that
    // caller.
    if (!db->InTransaction()) own.emplace(*db);
    const std::string update = "UPDATE ObjectDataSource SET stat = ? WHERE name = ?";
    Log::Info("UpdObjectData query === " + update + " stat === " + state);
    // This and the later early returns skip Commit, so a failed statement does not get the others
    // committed by this method.
    if (!db->Execute(update, {state, name}).ok) return;

    // One call closes one step, the open one with the lowest id. If "door" has steps 4 and 7 open,
    // the first call marks 4 and the second marks 7. The new state is not compared with clear_stat
    // here.
    const std::string select =
        "SELECT id FROM ProgressDataSource WHERE object_name = ? AND isclear = 9 ORDER BY id ASC LIMIT 1";
    Log::Info("UpdObjectData query === " + select);
    const DbRows open = db->QueryRows(select, {name});
    if (!open.ok) return;
    // An object without an open step is no error: its state is still stored and committed.
    if (!open.rows.empty()) {
        const std::int64_t id = DbValueToInt64(open.rows[0][0]);
        const std::string mark = "UPDATE ProgressDataSource SET isclear = ? WHERE object_name = ? AND id = ?";
        Log::Info("UpdObjectData query === " + mark);
        if (!db->Execute(mark, {1, name, id}).ok) return;
    }
    if (own) own->Commit();
}

// Puts play back to its start: every state becomes "" and every step is open again. Both are
// needed, since UpdObjectData looks only for steps that are still open.
void QueryManager::UpdObjectDataReset() {
    Database* db = Db();
    if (!db) return;
    db->Execute("UPDATE ObjectDataSource SET stat = ?", {std::string()});
    Log::Info("UpdObjectDataReset");
    UpdProgressDataClearReset();
}

void QueryManager::UpdProgressDataClearReset() {
    Database* db = Db();
    if (!db) return;
    // The value must be 9, not 0, because UpdObjectData and GetNoClearHintno select open steps by
    // it.
    db->Execute("UPDATE ProgressDataSource SET isclear = ?", {9});
    Log::Info("UpdProgressDataClearReset");
}

// Finds the stage's earliest step that is unmarked and whose object is not yet in the state
// clear_stat asks for, and returns its hint number, or 0 if there is none. The conditions on
// progress columns discard objects without a step, so the LEFT JOIN behaves like an inner join.
int QueryManager::GetNoClearHintno(int stage) {
    Database* db = Db();
    if (!db) return 0;
    const std::string sql =
        "SELECT ProgressDataSource.id,ProgressDataSource.object_name,ProgressDataSource.clear_stat,"
        "ProgressDataSource.hint_no FROM ObjectDataSource LEFT JOIN ProgressDataSource ON "
        "ObjectDataSource.name = ProgressDataSource.object_name where ProgressDataSource.clear_stat != "
        "ObjectDataSource.stat AND ProgressDataSource.isclear == 9 AND ProgressDataSource.stage_no = " +
        std::to_string(stage) + " order by ProgressDataSource.id asc limit 1";
    Log::Info("GetNoClearProgressid sql === " + sql);
    const auto found = db->Query<ProgressDataSource>(sql);
    return found.empty() ? 0 : found[0].hint_no;
}

// SQL has no placeholder for a column name, so it is pasted in and must be a fixed name from the
// code, as in the two callers. The 9 for "no database or no row" stays distinct from the 1 that
// Unlock writes.
int QueryManager::FirstUnlock(const char* column, int hint_no) {
    Database* db = Db();
    if (!db) return 9;
    const DbRows found = db->QueryRows(std::string("SELECT ") + column +
                                       " FROM ProgressDataSource where hint_no = " + std::to_string(hint_no));
    return found.rows.empty() ? 9 : IntOf(found.rows[0][0]);
}

// Marks all the rows that share the hint number. The stage takes no part in the choice, so the
// number alone must identify the hint.
void QueryManager::Unlock(const char* column, const char* log_label, int hint_no) {
    Database* db = Db();
    if (!db) return;
    const std::string sql = std::string("UPDATE ProgressDataSource SET ") + column +
                            " = 1 WHERE hint_no = " + std::to_string(hint_no);
    Log::Info(std::string(log_label) + " query === " + sql);
    db->Execute(sql);
}

int QueryManager::GetProgressHint(int hint_no) {
    return FirstUnlock("is_hint", hint_no);
}

int QueryManager::GetProgressAnswer(int hint_no) {
    return FirstUnlock("is_answer", hint_no);
}

void QueryManager::UpdProgressHint(int hint_no) {
    Unlock("is_hint", "UpdProgressHint", hint_no);
}

void QueryManager::UpdProgressAnswer(int hint_no) {
    Unlock("is_answer", "UpdProgressAnswer", hint_no);
}

std::map<std::string, std::string> QueryManager::GetObjectDataAll() {
    std::map<std::string, std::string> states;
    Database* db = Db();
    if (!db) return states;
    for (const ObjectDataSource& row :
         db->Query<ObjectDataSource>("SELECT name,stat FROM ObjectDataSource")) {
        // Names are meant to be unique; a repeated one keeps its first state rather than failing the lookup.
        if (!states.emplace(row.name, row.stat).second)
            Log::Warn("GetObjectDataAll: the name " + row.name + " appears twice in ObjectDataSource");
    }
    return states;
}

// Rows come back as stored: trigger_data still has its "@" and doubled quotes, which ObjectsWhere
// would have converted.
std::vector<ObjectDataSource> QueryManager::GetObjectWithNone() {
    Database* db = Db();
    if (!db) return {};
    return db->Query<ObjectDataSource>("SELECT * FROM ObjectDataSource").rows;
}

// The statement needs exactly one "?", which takes the tag. Unescaping happens on the returned
// copies, so the table keeps the sheet's spelling.
std::vector<ObjectDataSource> QueryManager::ObjectsWhere(const char* sql, const std::string& tag) {
    Database* db = Db();
    if (!db) return {};
    std::vector<ObjectDataSource> rows = db->Query<ObjectDataSource>(sql, {tag}).rows;
    for (ObjectDataSource& row : rows) row.trigger_data = UnescapeTrigger(std::move(row.trigger_data));
    return rows;
}

std::vector<ObjectDataSource> QueryManager::GetObjectWithSection(const std::string& tag) {
    return ObjectsWhere("SELECT * FROM ObjectDataSource WHERE section_data = ?", tag);
}

std::vector<ObjectDataSource> QueryManager::GetObjectWithAction(const std::string& tag) {
    return ObjectsWhere("SELECT * FROM ObjectDataSource WHERE action_data = ?", tag);
}

std::optional<std::string> QueryManager::GetObjectData(const std::string& name) {
    Database* db = Db();
    if (!db) return std::nullopt;
    const auto found =
        db->Query<ObjectDataSource>("SELECT stat FROM ObjectDataSource WHERE name = ?", {name});
    // No value means an unknown name. That differs from "", the state of a known object after
    // UpdObjectDataReset.
    if (found.empty()) return std::nullopt;
    return found[0].stat;
}

// Returns the state that a step asks for, not whether the step is done; that is kept in isclear.
std::optional<std::string> QueryManager::GetProgressData(const std::string& name) {
    Database* db = Db();
    if (!db) return std::nullopt;
    const char* sql = "SELECT clear_stat FROM ProgressDataSource WHERE object_name = ?";
    Log::Info(std::string("GetProgressData query === ") + sql);
    const auto found = db->Query<ProgressDataSource>(sql, {name});
    if (found.empty()) return std::nullopt;
    return found[0].clear_stat;
}

// The result has exactly `columns` numbers whatever the query finds, so callers index it without a
// check. Asking for 3 columns of a stage without a row gives 0, 0, 0 and a warning; a failed query
// gives the same zeros without this warning.
std::vector<int> QueryManager::IntsOf(const std::string& sql, std::size_t columns) {
    std::vector<int> values(columns, 0);
    Database* db = Db();
    if (!db) return values;
    const DbRows found = db->QueryRows(sql);
    if (found.rows.empty()) {
        if (found.ok) Log::Warn("no SaveDataSource row for: " + sql);
        return values;
    }
    for (std::size_t i = 0; i < columns && i < found.rows[0].size(); ++i) values[i] = IntOf(found.rows[0][i]);
    return values;
}

int QueryManager::GetStageClearFlg(int stage) {
    return IntsOf("SELECT stageclear_flg FROM SaveDataSource WHERE stage = " + std::to_string(stage), 1)[0];
}

std::array<int, 20> QueryManager::GetAllStageClearFlg() {
    std::array<int, 20> flags{};
    Database* db = Db();
    if (!db) return flags;
    const DbRows found = db->QueryRows("SELECT stageclear_flg FROM SaveDataSource");
    // Places follow the result rows, not the stage column. With 12 rows, flags[12] to flags[19]
    // stay 0; rows past the twentieth are ignored.
    for (std::size_t i = 0; i < flags.size() && i < found.rows.size(); ++i)
        flags[i] = IntOf(found.rows[i][0]);
    return flags;
}

std::array<int, 3> QueryManager::GetHintFlg(int stage) {
    const auto v = IntsOf(
        "SELECT hint1_flg,hint2_flg,hint3_flg FROM SaveDataSource WHERE stage = " + std::to_string(stage), 3);
    // The array counts from 0 and SetHintFlg from 1, so the flag set with index 1 is read at [0].
    return {v[0], v[1], v[2]};
}

std::array<int, 2> QueryManager::GetAnswerFlg(int stage) {
    const auto v = IntsOf(
        "SELECT answer1_flg,answer2_flg FROM SaveDataSource WHERE stage = " + std::to_string(stage), 2);
    return {v[0], v[1]};
}

int QueryManager::GetShortStoryFlg(int stage) {
    return IntsOf("SELECT shortstory_flg FROM SaveDataSource WHERE stage = " + std::to_string(stage), 1)[0];
}

// Flags are only ever raised to 1 here. An UPDATE adds no rows, so a stage must already have its
// row for the flag to be kept. The column is pasted into the statement and has to come from code,
// never from data.
void QueryManager::SetSaveFlag(const std::string& column, int stage, bool log) {
    Database* db = Db();
    if (!db) return;
    const std::string sql =
        "UPDATE SaveDataSource SET " + column + " = ? WHERE stage = " + std::to_string(stage);
    if (log) Log::Info(sql);
    db->Execute(sql, {1});
}

void QueryManager::SetHintFlg(int stage, int index) {
    // The index becomes part of a column name: only the three that exist are accepted.
    if (index < 1 || index > 3) {
        Log::Warn("SetHintFlg: no hint flag " + std::to_string(index));
        return;
    }
    SetSaveFlag("hint" + std::to_string(index) + "_flg", stage, true);
}

void QueryManager::SetAnserFlg(int stage, int index) {
    // The same guard as for hints, but with two columns: index 3 is refused here.
    if (index < 1 || index > 2) {
        Log::Warn("SetAnserFlg: no answer flag " + std::to_string(index));
        return;
    }
    SetSaveFlag("answer" + std::to_string(index) + "_flg", stage, false);
}

void QueryManager::SetStageClearFlg(int stage) {
    SetSaveFlag("stageclear_flg", stage, false);
}

void QueryManager::SethortStoryFlg(int stage) {
    SetSaveFlag("shortstory_flg", stage, false);
}

}  // namespace vn
