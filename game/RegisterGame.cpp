/*
 * Fills the shared component registry with the game's types. DemoController is described here
 * member by member; the other types are added by the Register functions of their own modules,
 * which this code calls in turn.
 */
#include "game/RegisterGame.h"

#include "game/ads/RegisterAds.h"
#include "game/app/RegisterApp.h"
#include "game/app/RegisterScenes.h"
#include "game/data/RegisterData.h"
#include "game/data/RegisterDatabase.h"
#include "game/demo/DemoController.h"
#include "game/engine/RegisterEngine.h"
#include "game/hint/RegisterHint.h"
#include "game/presentation/RegisterPresentation.h"
#include "game/presentation/RegisterSound.h"
#include "game/questionnaire/RegisterQuestionnaire.h"
#include "game/stages/RegisterStages.h"
#include "game/stages/gestures/RegisterGestures.h"
#include "game/stages/inputs/RegisterInputs.h"
#include "game/social/RegisterSocial.h"
#include "game/story/RegisterStory.h"
#include "game/telemetry/RegisterTelemetry.h"
#include "game/util/RegisterUtil.h"
#include "platform/core/Registry.h"
#include "platform/services/RegisterServices.h"

namespace vn {

void RegisterGameComponents() {
    auto& r = ComponentRegistry::Instance();
    // Each Field and Method call pairs a string with a member pointer. The compiler checks the
    // pointer but not the string, so a renamed member keeps its old registered name until the
    // string is changed too.
    r.Register<DemoController>("DemoController")
        .Field("message", &DemoController::message)
        .Field("counter", &DemoController::counter)
        .Field("star_pulse", &DemoController::star_pulse)
        .Field("reply_delay", &DemoController::reply_delay)
        .Method("OnStarTapped", &DemoController::OnStarTapped);
    // This function is declared by a platform header, the ones after it by the game's own. A new
    // group of components needs its call in this list, or this function leaves its types
    // unregistered.
    RegisterServiceComponents();
    RegisterAdComponents();
    RegisterAppComponents();
    RegisterDatabaseComponents();
    RegisterDataComponents();
    RegisterTelemetryComponents();
    RegisterAdComponents();
    RegisterSocialComponents();
    RegisterUtilComponents();
    RegisterSceneComponents();
    RegisterPresentationComponents();
    RegisterSoundComponents();
    RegisterGestureComponents();
    RegisterPuzzleInputComponents();
    RegisterEngineComponents();
    RegisterStoryComponents();
    RegisterQuestionnaireComponents();
    RegisterHintComponents();
    RegisterStageComponents();
}

}  // namespace vn
