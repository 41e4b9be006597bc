#pragma once
#include <string>

#include "platform/db/RecordDescription.h"

namespace vn {

// One puzzle object or event key and its current state.
struct ObjectDataSource {
    int id = 0;
    std::string name_jp;
    std::string name;
    std::string stat;
    std::string section_data;
    std::string action_data;
    std::string trigger_data;

    static const RecordDescription<ObjectDataSource>& Description();
};

}  // namespace vn
