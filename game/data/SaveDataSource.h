#pragma once

#include "platform/db/RecordDescription.h"

namespace vn {

// One row per stage of per-stage flags (0 or 1).
struct SaveDataSource {
    int id = 0;
    int stage = 0;
    int stageclear_flg = 0;
    int hint1_flg = 0;
    int hint2_flg = 0;
    int hint3_flg = 0;
    int answer1_flg = 0;
    int answer2_flg = 0;
    int shortstory_flg = 0;
    int minigame1_flg = 0;
    int minigame2_flg = 0;
    int minigame3_flg = 0;
    int minigame4_flg = 0;

    static const RecordDescription<SaveDataSource>& Description();
};

}  // namespace vn
