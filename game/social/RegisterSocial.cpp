/*
 * Makes the four component types of this folder reachable by string, with names for the fields and
 * methods listed under each type. The strings are lookup keys apart from the C++ identifiers, so
 * renaming a member leaves its key unchanged.
 */
#include "game/social/RegisterSocial.h"

#include "game/social/Review.h"
#include "game/social/ScreenShot.h"
#include "game/social/Social.h"
#include "game/social/orvSns.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterSocialComponents() {
    auto& r = ComponentRegistry::Instance();
    // Twitter and LINE each have an overload taking a text number; the casts select the one
    // without arguments, as the bare name would be ambiguous.
    r.Register<Social>("Social")
        .Field("type", &Social::type)
        .Field("field", &Social::field)
        .Method("OnSNS", &Social::OnSNS)
        .Method("Twitter", static_cast<void (Social::*)()>(&Social::Twitter))
        .Method("LINE", static_cast<void (Social::*)()>(&Social::LINE))
        .Method("LINEFriends", &Social::LINEFriends)
        .Method("FaceBook", &Social::FaceBook)
        .Method("OnShare", &Social::OnShare)
        .Method("Share", &Social::Share);
    r.Register<orvSns>("orvSns")
        .Field("snstype", &orvSns::snstype)
        .Field("myBtn", &orvSns::myBtn)
        .Method("twitter_open", &orvSns::twitter_open)
        .Method("line_open", &orvSns::line_open);
    // Review::Start assigns all five fields, so values set before it runs are replaced.
    r.Register<Review>("Review")
        .Field("twitter_url", &Review::twitter_url)
        .Field("review_url", &Review::review_url)
        .Field("pleno_url", &Review::pleno_url)
        .Field("email", &Review::email)
        .Field("subject", &Review::subject)
        .Method("PreReview", &Review::PreReview)
        .Method("PreReport", &Review::PreReport)
        .Method("PrePleno", &Review::PrePleno)
        .Method("PreTwitter", &Review::PreTwitter)
        .Method("ReviewAction", &Review::ReviewAction);
    r.Register<ScreenShot>("ScreenShot").Method("TakeScreenShot", &ScreenShot::TakeScreenShot);
}

}  // namespace vn
