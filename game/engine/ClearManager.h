#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

// Where a clear report goes: one action-log record with a single integer field. The action log's
// transmission takes this place once it exists; until then the record is written to the log.
class ClearReport {
  public:
    virtual ~ClearReport() = default;
    virtual Task LogToServer(std::string field, int value) = 0;
};

// Records a cleared stage: the settings keep "ClearStage" + number (which unlocks the next stage on
// the select screen) and "LastStage"; the action log gets one "clearstage" record.
class ClearManager : public Component {
  public:
    void StageSave();
    Task ServerSend();

    // Null puts the logging report back; the report given must outlive its use.
    static void SetReport(ClearReport* report);
    static ClearReport& Report();
};

}  // namespace vn
