/*
 * Opens one of two pages, asking MainController for the address at each call.
 */
#include "game/social/orvSns.h"

#include "game/app/MainController.h"
#include "platform/services/UrlOpener.h"

namespace vn {

void orvSns::twitter_open() {
    UrlOpener::Open(MainController::TWITTER_URL());
}

void orvSns::line_open() {
    UrlOpener::Open(MainController::LINE_URL());
}

}  // namespace vn
