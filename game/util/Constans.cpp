/*
 * Forwards the bundle name to the build settings and both origins to ServerExamination, so each
 * has a single source.
 */
#include "game/util/Constans.h"

#include "game/app/BuildConfig.h"
#include "game/telemetry/ServerExamination.h"

namespace vn {

std::string Constans::バンドル名() {
    return BuildConfig::Current().String("BUNDLE");
}

std::string Constans::baseurl() {
    return ServerExamination::baseurl();
}

std::string Constans::subbaseurl() {
    return ServerExamination::subbaseurl();
}

}  // namespace vn
