#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/DbManager.h"
#include "game/data/ObjectDataSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

// Every read and write of the game database. Object names and lookup tags always travel as bound
// parameters; only integers (stages, hint numbers) are written into statement texts. A failed
// statement is logged by the database layer and reads as "nothing found".
class QueryManager : public Component {
  public:
    Ref<DbManager> dbManager;

    // Sets the object's state and marks its earliest unmarked progress step.
    void UpdObjectData(const std::string& name, const std::string& state);
    void UpdObjectDataReset();
    void UpdProgressDataClearReset();
    // The hint number of the stage's first step not done yet, 0 when all are done.
    int GetNoClearHintno(int stage);
    int GetProgressHint(int hint_no);    // 9 when no step has that number
    int GetProgressAnswer(int hint_no);  // 9 when no step has that number
    void UpdProgressHint(int hint_no);
    void UpdProgressAnswer(int hint_no);

    std::map<std::string, std::string> GetObjectDataAll();
    std::vector<ObjectDataSource> GetObjectWithNone();
    std::vector<ObjectDataSource> GetObjectWithSection(const std::string& tag);
    std::vector<ObjectDataSource> GetObjectWithAction(const std::string& tag);
    std::optional<std::string> GetObjectData(const std::string& name);
    std::optional<std::string> GetProgressData(const std::string& name);

    int GetStageClearFlg(int stage);
    std::array<int, 20> GetAllStageClearFlg();
    std::array<int, 3> GetHintFlg(int stage);
    std::array<int, 2> GetAnswerFlg(int stage);
    int GetShortStoryFlg(int stage);
    void SetHintFlg(int stage, int index);   // index 1-3
    void SetAnserFlg(int stage, int index);  // index 1-2
    void SetStageClearFlg(int stage);
    void SethortStoryFlg(int stage);

  private:
    Database* Db();
    int FirstUnlock(const char* column, int hint_no);
    void Unlock(const char* column, const char* log_label, int hint_no);
    std::vector<ObjectDataSource> ObjectsWhere(const char* sql, const std::string& tag);
    std::vector<int> IntsOf(const std::string& sql, std::size_t columns);
    void SetSaveFlag(const std::string& column, int stage, bool log);
};

}  // namespace vn
