/*
 * Parses each input as a questionnaire definition and traps if one marked Malformed has no error
 * text; other states pass without further checks.
 */
#include "fuzz/FuzzInput.h"
#include "game/questionnaire/QuestionnaireDefinition.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Definition = vn::UIQuestionnaire::QuestionnaireDefinition;
    const Definition definition = Definition::Parse(vn::fuzz::Text(data, size));
    if (definition.state == Definition::State::Malformed && definition.error.empty()) __builtin_trap();
    return 0;
}
