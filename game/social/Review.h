#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

// The review, problem-report and page buttons: each opens an address in the system (the store page
// of the platform the game runs on, a mail draft to the support address, the maker's pages).
class Review : public Component {
  public:
    static constexpr const char* kReviewFinKey = "ReviewFin";

    std::string twitter_url;
    std::string review_url;
    std::string pleno_url;
    std::string email = "None";
    std::string subject;

    void Start() override;

    // The buttons' calls: the button sound, then ReviewAction.
    void PreReview() { Pressed("Review"); }
    void PreReport() { Pressed("Report"); }
    void PrePleno() { Pressed("Pleno"); }
    void PreTwitter() { Pressed("Twitter"); }
    // "Review", "Report", "Pleno" or "Twitter"; any other word does nothing.
    void ReviewAction(const std::string& menu);

    // The report mail's subject: the app's name and "不具合報告", percent-encoded (spaces as
    // "%20"), then the platform and the version.
    static std::string ReportSubject();
    // This build runs on Android, so its review goes to the Android store page.
    static std::string StorePageOfThisPlatform();

  private:
    void Pressed(const std::string& menu);
};

}  // namespace vn
