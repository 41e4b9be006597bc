#pragma once
#include <string>

#include "game/social/SNSType.h"
#include "platform/core/Component.h"

namespace vn {

// A share button's component: opens the maker's page on a network, or fetches share text number
// `field` from the server ("share/str.php" under the content base) and opens the network's share
// page with it in the system browser.
class Social : public Component {
  public:
    // The share pages; the text goes on the end, percent-encoded with spaces as "+".
    struct URL {
        static constexpr const char* Twitter = "https://twitter.com/intent/tweet?&text=";
        static constexpr const char* LINE = "https://line.me/R/msg/text/?";
        static constexpr const char* LINE_FRIENDS = "";
        static constexpr const char* FaceBook = "";
    };
    static constexpr double kTimeoutSeconds = 10;

    SNSType type = SNSType::Twitter;
    int field = 0;

    // Plays "btn", then acts on `type`: a network's page, or (All) the share text request.
    void OnSNS();
    // Plays "btn", then shares text `field` on the network of `type`.
    void OnShare();
    void Twitter();
    void LINE();
    void LINEFriends();
    void FaceBook();
    Task Twitter(int field);
    Task LINE(int field);
    // Shares text number `text_no` on `network`; a network without a share page opens nothing.
    Task ShareTo(SNSType network, int text_no);
    // Only asks for the share text of `field` and logs it.
    Task Share();
    void Init() {}

    // "夜の駅 です" → "%E5%A4%9C%E3%81%AE%E9%A7%85+%E3%81%A7%E3%81%99".
    static std::string EscapeForShare(const std::string& text);

  private:
    static std::string ShareScript();
};

}  // namespace vn
