/*
 * Binds string names to component classes and to chosen fields and methods of theirs in one shared
 * registry. Members are given by pointer, so a C++ member can be renamed while its string, the
 * name used for lookup, stays the same.
 */
#include "game/app/RegisterApp.h"

#include "game/app/BootController.h"
#include "game/app/HttpCsvLoader.h"
#include "game/app/MainController.h"
#include "game/app/Stage_query.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterAppComponents() {
    auto& r = ComponentRegistry::Instance();
    // The registered method names drop the Bind prefix of their targets: "PlaySE_UI_btn" leads to
    // BindPlaySE_UI_btn.
    r.Register<MainController>("MainController")
        .Field("admanager", &MainController::admanager)
        .Method("PlaySE_mokuzai_btn", &MainController::BindPlaySE_mokuzai_btn)
        .Method("PlaySE_mokuzai_open", &MainController::BindPlaySE_mokuzai_open)
        .Method("PlaySE_panel_btn", &MainController::BindPlaySE_panel_btn)
        .Method("PlaySE_tetu_btn", &MainController::BindPlaySE_tetu_btn)
        .Method("PlaySE_UI_btn", &MainController::BindPlaySE_UI_btn)
        .Method("PlaySE_UI_keybord", &MainController::BindPlaySE_UI_keybord)
        .Method("PlaySE_UI_faild", &MainController::BindPlaySE_UI_faild);
    r.Register<HttpCsvLoader>("HttpCsvLoader").Field("dbManager", &HttpCsvLoader::dbManager);
    r.Register<BootController>("BootController")
        .Field("querymanager", &BootController::querymanager)
        .Field("dbManager", &BootController::dbManager, FieldUse::Required)
        .Field("httpcsvloader", &BootController::httpcsvloader, FieldUse::Required);
    // httpcsvloader is not marked Required because Stage_query replays the built-in sheet without
    // one; without queryManager, init_stagequery stops with an error.
    r.Register<Stage_query>("Stage_query")
        .Field("httpcsvloader", &Stage_query::httpcsvloader)
        .Field("queryManager", &Stage_query::queryManager, FieldUse::Required)
        .Field("stagenum", &Stage_query::stagenum, FieldUse::Required);
}

}  // namespace vn
