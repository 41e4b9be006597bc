/*
 * Handles share buttons in two ways. OnSNS opens a fixed page for the chosen network or, for All,
 * starts Share, which only logs the server's text. OnShare starts ShareTo, which posts the text
 * number to the server, waits, checks the answer and opens the network's share page with the text
 * attached. Failures on the way are logged and open nothing.
 */
#include "game/social/Social.h"

#include "game/app/MainController.h"
#include "game/engine/GameSound.h"
#include "game/telemetry/ServerExamination.h"
#include "game/util/Constans.h"
#include "platform/core/Log.h"
#include "platform/formats/TextConverter.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/services/UrlOpener.h"

namespace vn {
namespace {

// The word the server expects in the "type" field. Null marks a network that cannot be shared to,
// and ShareTo stops on it before any request.
const char* ShareWord(SNSType network) {
    switch (network) {
        case SNSType::Twitter:
            return "twitter";
        case SNSType::LINE:
            return "line";
        default:
            return nullptr;
    }
}

// Must cover each network ShareWord covers: ShareTo tests only the word for null and then builds a
// std::string from this result.
const char* SharePage(SNSType network) {
    switch (network) {
        case SNSType::Twitter:
            return Social::URL::Twitter;
        case SNSType::LINE:
            return Social::URL::LINE;
        default:
            return nullptr;
    }
}

HttpOptions ShareOptions() {
    HttpOptions options;
    options.timeout_seconds = Social::kTimeoutSeconds;
    return options;
}

}  // namespace

std::string Social::ShareScript() {
    // Called for its effect alone, ahead of the read of the static BaseURL.
    ServerExamination::Instance();
    return ServerExamination::BaseURL + Constans::ShareURL;
}

std::string Social::EscapeForShare(const std::string& text) {
    const std::string encoded = UrlEncode(text);
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // "a%20b" becomes "a+b": the plus replaces three characters, two skipped here and one by
        // the loop's own step. Near the end, compare works on the shorter rest and finds no match.
        if (encoded.compare(i, 3, "%20") == 0) {
            out += '+';
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

void Social::OnSNS() {
    GameSound::PlaySE("btn");
    switch (type) {
        case SNSType::Twitter:
            Twitter();
            break;
        case SNSType::LINE:
            LINE();
            break;
        case SNSType::LINE_FRIENDS:
            LINEFriends();
            break;
        case SNSType::FaceBook:
            FaceBook();
            break;
        case SNSType::All:
            // Share is a coroutine that waits for the server, so it is started as a task while the
            // other cases finish within the call.
            StartTask(Share(), "Social.Share");
            break;
    }
}

void Social::OnShare() {
    GameSound::PlaySE("btn");
    StartTask(ShareTo(type, field), "Social.ShareTo");
}

void Social::Twitter() {
    UrlOpener::Open(MainController::TWITTER_URL());
}

void Social::LINE() {
    UrlOpener::Open(MainController::LINE_URL());
}

void Social::LINEFriends() {
    UrlOpener::Open(MainController::LINE_URL());
}

void Social::FaceBook() {
    Log::Info("Social: the maker has no FaceBook page; nothing opened");
}

Task Social::Twitter(int text_no) {
    co_await ShareTo(SNSType::Twitter, text_no);
}

Task Social::LINE(int text_no) {
    co_await ShareTo(SNSType::LINE, text_no);
}

Task Social::ShareTo(SNSType network, int text_no) {
    // The component keeps the network, so a later OnSNS or OnShare acts on it too, even when this
    // call came through the overloads with a text number.
    type = network;
    const char* word = ShareWord(network);
    if (!word) {
        Log::Warn("Social: no share page for the network " + std::to_string(int(network)) +
                  "; nothing opened");
        co_return;
    }
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("Social: no HTTP client; nothing shared");
        co_return;
    }
    HttpFields form;
    form.emplace_back("type", word);
    form.emplace_back("com", std::to_string(text_no));
    auto request = http->PostForm(ShareScript(), form, ShareOptions());
    // The request is held in a local across the wait because its status, error and text are read
    // afterwards.
    co_await *request;
    if (!request->Ok()) {
        Log::Warn("Social: share text " + std::to_string(text_no) + ": " + request->Error());
        co_return;
    }
    // A garbled answer would reach the player's post; only readable text is shared.
    if (request->Text().empty() || !TextConverter::Convert(request->Text(), "UTF-8", "UTF-8")) {
        Log::Warn("Social: share text " + std::to_string(text_no) +
                  " is empty or no UTF-8 text; nothing opened");
        co_return;
    }
    UrlOpener::Open(std::string(SharePage(network)) + EscapeForShare(request->Text()));
}

Task Social::Share() {
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("Social: no HTTP client; no share text");
        co_return;
    }
    HttpFields form;
    // Unlike ShareTo, this sends no "type" field, so the request names no network.
    form.emplace_back("com", std::to_string(field));
    auto request = http->PostForm(ShareScript(), form, ShareOptions());
    co_await *request;
    if (!request->Ok()) {
        Log::Warn("Social: share text " + std::to_string(field) + ": " + request->Error());
        co_return;
    }
    Log::Info("----->" + request->Text());
    Log::Info("Share");
}

}  // namespace vn
