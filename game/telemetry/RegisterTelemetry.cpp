/*
 * Enters nine component types in the shared registry, each under a text name, with fields and
 * methods for those that expose some. The strings stand apart from the C++ identifiers, so
 * renaming a member leaves its registered name as it was. Private state, such as ServerCheck's
 * loading_, is not listed.
 */
#include "game/telemetry/RegisterTelemetry.h"

#include "game/telemetry/AppInit.h"
#include "game/telemetry/AppTracking.h"
#include "game/telemetry/AppliDataTransmission.h"
#include "game/telemetry/DataTransmission.h"
#include "game/telemetry/InstallCheck.h"
#include "game/telemetry/InstallCheckPlugin.h"
#include "game/telemetry/MyAttribution.h"
#include "game/telemetry/ServerCheck.h"
#include "game/telemetry/ServerExamination.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterTelemetryComponents() {
    auto& r = ComponentRegistry::Instance();
    // popup and loading_label are Required because ServerCheck dereferences both without a null
    // test; movescene has a default of "Title" and may be left out.
    r.Register<ServerCheck>("ServerCheck")
        .Field("movescene", &ServerCheck::movescene)
        .Field("popup", &ServerCheck::popup, FieldUse::Required)
        .Field("loading_label", &ServerCheck::loading_label, FieldUse::Required)
        .Method("Retry", &ServerCheck::Retry);
    // Not the url: it is made when the ping starts and names the server's port, which differs by run.
    r.Register<AppInit>("AppInit")
        .Field("isAttribution", &AppInit::isAttribution)
        .Field("is_jisha_webview", &AppInit::is_jisha_webview)
        .Field("isComplete", &AppInit::isComplete);
    // No fields to register: its BaseURL is static and is filled from the build settings, not per
    // object.
    r.Register<ServerExamination>("ServerExamination");
    r.Register<AppTracking>("AppTracking").Field("idfaComplete", &AppTracking::idfaComplete);
    r.Register<MyAttribution>("MyAttribution");
    r.Register<InstallCheck>("InstallCheck");
    // auto is a C++ keyword and cannot name a member, so the field "auto" maps to auto_start.
    r.Register<DataTransmission>("DataTransmission")
        .Field("transmission", &DataTransmission::transmission)
        .Field("member_check_url", &DataTransmission::member_check_url)
        .Field("auto", &DataTransmission::auto_start);
    r.Register<InstallCheckPlugin>("InstallCheckPlugin");
    r.Register<AppliDataTransmission>("AppliDataTransmission")
        .Field("header1", &AppliDataTransmission::header1)
        .Field("URL", &AppliDataTransmission::URL)
        .Field("data_url", &AppliDataTransmission::data_url);
}

}  // namespace vn
