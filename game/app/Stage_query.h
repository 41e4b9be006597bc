#pragma once
#include <string>
#include <vector>

#include "game/app/CSVReader.h"
#include "game/app/HttpCsvLoader.h"
#include "game/data/QueryManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

// At the start of a stage scene: clears every object state and step mark, then replays the
// PROGRESS rows of the earlier stages, so the records describe this visit and the hint search
// starts at this stage's own steps. A download that fails after its retries replays the built-in
// sheet instead.
class Stage_query : public Component {
  public:
    Ref<HttpCsvLoader> httpcsvloader;
    Ref<QueryManager> queryManager;
    CSVReader csvreader;
    std::vector<std::vector<std::string>> res;
    int stagenum = 0;
    std::string stagenum_str;

    void Start() override;
    void OnDestroy() override;

    void init_stagequery(int number);
    void localCsvLoaded();
    void CSVLoaded(const std::string& text);

  private:
    // False when a row was too short for a column the pass reads.
    bool Replay();
    void Unsubscribe();

    int loaded_token_ = 0;
    int failed_token_ = 0;
};

}  // namespace vn
