/*
 * Answers two fixed GET routes with a page and its picture, both held as string constants. The
 * constructor does all the work by registering the handlers on the server. Nothing changes after
 * that, so no lock is needed.
 */
#include "tools/devserver/InHouseAdPage.h"

namespace vn {
namespace {

// It goes out as application/xhtml+xml, which browsers parse as XML: keep each tag closed, as in
// <img .../>, or the page fails to render. The relative "orvads/icon.svg" resolves against
// /app/orvads.php to /app/orvads/icon.svg, so it must stay in step with the icon route.
constexpr const char* kPage = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml" lang="ja">
  <head>
    <meta charset="UTF-8"/>
    <title>夜行列車からの脱出</title>
  </head>
  <body>
    <h1>夜行列車からの脱出</h1>
    <p><img src="orvads/icon.svg" alt="夜行列車" width="480" height="300"/></p>
    <p>止まった夜行列車から抜け出せ。新作の脱出ゲーム、配信中。</p>
    <p><a href="https://apps.varnelo.example/android/example.varnelo.nightline">ストアで見る</a></p>
    <p><a href="https://www.varnelo.example/apps">ほかのゲーム</a></p>
  </body>
</html>
)";

// A night train under the moon, in the game's palette.
constexpr const char* kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="300" viewBox="0 0 480 300">
  <rect width="480" height="300" fill="#14203a"/>
  <circle cx="390" cy="70" r="34" fill="#f4ecd0"/>
  <rect x="0" y="236" width="480" height="64" fill="#2a2f3a"/>
  <rect x="0" y="244" width="480" height="6" fill="#8a8f9a"/>
  <rect x="40" y="150" width="180" height="86" rx="14" fill="#b8432f" stroke="#1c2838" stroke-width="4"/>
  <rect x="230" y="150" width="180" height="86" rx="14" fill="#b8432f" stroke="#1c2838" stroke-width="4"/>
  <rect x="60" y="168" width="40" height="30" fill="#f2c15a"/>
  <rect x="115" y="168" width="40" height="30" fill="#f2c15a"/>
  <rect x="170" y="168" width="34" height="30" fill="#f2c15a"/>
  <rect x="250" y="168" width="40" height="30" fill="#f2c15a"/>
  <rect x="305" y="168" width="40" height="30" fill="#f2c15a"/>
  <rect x="360" y="168" width="34" height="30" fill="#f2c15a"/>
  <circle cx="80" cy="240" r="12" fill="#1c2838"/>
  <circle cx="180" cy="240" r="12" fill="#1c2838"/>
  <circle cx="270" cy="240" r="12" fill="#1c2838"/>
  <circle cx="370" cy="240" r="12" fill="#1c2838"/>
  <rect x="430" y="120" width="8" height="116" fill="#5b8a3c"/>
  <circle cx="434" cy="112" r="12" fill="#3fbf6a"/>
</svg>
)";

}  // namespace

// The handlers capture nothing and read only constants, so this object may go away while the
// server runs.
InHouseAdPage::InHouseAdPage(DevServer& server) {
    // Routes match the path without its query, so appid, version and os do not affect the answer.
    server.Route("GET", R"(/app/orvads\.php)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kPage, "application/xhtml+xml; charset=utf-8");
    });
    server.Route("GET", R"(/app/orvads/icon\.svg)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kIcon, "image/svg+xml");
    });
}

}  // namespace vn
