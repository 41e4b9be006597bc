/*
 * Turns a counter type into a query and sends it from a background task on the singleton. The type
 * and the send switch are static and are not passed to the task, so Transmission works with
 * whatever they hold when its body runs. Failures end in the log; the caller gets no result.
 */
#include "game/telemetry/AppliDataTransmission.h"

#include "game/data/Session.h"
#include "game/telemetry/LocalTime.h"
#include "game/telemetry/MakerServer.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

namespace vn {

void AppliDataTransmission::Awake() {
    データ送信 = TransmissionType::する;
}

void AppliDataTransmission::DataTransmission(DataType type, bool transmission) {
    // The instance first: creating it resets the switch to send, which must not undo this call's choice.
    AppliDataTransmission* self = Instance();
    // Without an instance the call is dropped before the type and the switch are touched.
    if (!self) return;
    データの種類 = type;
    データ送信 = transmission ? TransmissionType::する : TransmissionType::しない;
    self->StartTask(self->Transmission(), "AppliDataTransmission.Transmission");
}

// Builds the query for the current type: a clear of stage "3" gives
// "?mode=goal&key=Goal3&count=1", a play of it "?mode=play&key=3&count=1". Only the key is
// encoded, since it can hold session text while the modes are fixed words.
std::string AppliDataTransmission::Query() const {
    std::string mode, key;
    switch (データの種類) {
        case DataType::日別ログインカウント:
            mode = "login";
            key = LocalTime::Format("%Y%m%d");
            break;
        case DataType::ステージ別クリアカウント:
            mode = "goal";
            key = "Goal" + Session::GetString("プレイステージ");
            break;
        case DataType::ステージ別プレイカウント:
            mode = "play";
            key = Session::GetString("プレイステージ");
            break;
        case DataType::武器所持ユーザーカウント:
            mode = "weapon";
            key = Session::GetString("武器購入");
            break;
    }
    return "?mode=" + mode + "&" + "key=" + UrlEncode(key) + "&" + "count=" + "1";
}

Task AppliDataTransmission::Transmission() {
    const std::string base = URL.empty() ? MakerServer::ScriptUrl("count.php") : URL;
    data_url = base + Query();
    // Tested after the address is built, so data_url shows the request even when the switch holds
    // it back.
    if (データ送信 != TransmissionType::する) co_return;
    Log::Info(data_url);
    Log::Info("DataTransmission::Transmission");
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("エラー : no HTTP client");
        co_return;
    }
    HttpOptions options;
    options.timeout_seconds = kTimeoutSeconds;
    auto request = http->Get(data_url, options);
    co_await *request;
    if (request->Ok())
        Log::Info("成功 : " + request->Text());
    else
        Log::Warn("エラー : " + request->Error());
}

}  // namespace vn
