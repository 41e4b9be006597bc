#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tools/devserver/LoopbackServer.h"

namespace vn {

// The questionnaire's two routes under the content origin:
//   GET  [/prefix]/questionnaire.txt   the definition (a default one until SetDefinition)
//   POST [/prefix]/questionnaire.php   d=<answers>; answers "OK" and keeps the answers
// Both fail as the server's faults say, like every route.
class QuestionnaireApi {
  public:
    static constexpr const char* kDefinitionFile = "questionnaire.txt";
    static constexpr const char* kAnswerFile = "questionnaire.php";
    static const char* DefaultDefinition();

    explicit QuestionnaireApi(LoopbackServer& server);

    void SetDefinition(std::string text);
    // Every "d" received, in arrival order.
    std::vector<std::string> Answers() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace vn
