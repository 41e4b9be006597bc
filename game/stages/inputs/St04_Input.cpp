#include "game/stages/inputs/St04_Input.h"

namespace vn {

int St04_Input::Weight(int num) {
    switch (num) {
        case 0:
        case 1:
        case 4:
        case 6:
            return 1;
        case 2:
        case 8:
            return 5;
        case 3:
        case 5:
        case 7:
            return 10000;
        default:
            return 0;
    }
}

}  // namespace vn
