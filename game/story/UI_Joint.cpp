/*
 * Shows or hides the next button through Activate.
 */
#include "game/story/UI_Joint.h"

#include "game/engine/Activate.h"

namespace vn {

void UI_Joint::OfferNext(bool available) {
    Activate(btn_next, available);
}

}  // namespace vn
