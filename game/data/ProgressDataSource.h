#pragma once
#include <string>

#include "platform/db/RecordDescription.h"

namespace vn {

// One step of a stage's solution; the row order is the order of the steps.
struct ProgressDataSource {
    int id = 0;
    std::string object_name;
    std::string clear_stat;
    int is_hint = 0;
    int is_answer = 0;
    int isclear = 0;  // 9 = not yet marked, 1 = marked done
    int hint_no = 0;
    int stage_no = 0;

    static const RecordDescription<ProgressDataSource>& Description();
};

}  // namespace vn
