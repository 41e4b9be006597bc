#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vn {

// BudouX's Japanese phrase model: each feature (the characters around a gap, one to three of them)
// scores the gap, and a gap whose score comes out above zero starts a new phrase. The model is the
// one the BudouX package publishes (platform/ui/budoux/ja.json), built into the library.
class PhraseModel {
  public:
    // Reads a model in BudouX's JSON form; an unreadable one leaves the model empty, `error` saying why.
    PhraseModel(std::string_view json, std::string& error);
    // The built-in Japanese model, read once.
    static const PhraseModel& Japanese();

    bool Empty() const { return empty_; }
    // For each code point of `text` (one UTF-8 string each), whether a phrase starts there; the first
    // never does.
    std::vector<bool> PhraseStarts(const std::vector<std::string>& text) const;

  private:
    // UW1..UW6 (one character), BW1..BW3 (two), TW1..TW4 (three), in that order.
    static constexpr std::array<const char*, 13> kFeatures{"UW1", "UW2", "UW3", "UW4", "UW5", "UW6", "BW1",
                                                           "BW2", "BW3", "TW1", "TW2", "TW3", "TW4"};
    std::array<std::unordered_map<std::string, int>, 13> scores_;
    double base_score_ = 0;  // minus half of all the scores, so an unknown gap stays joined
    bool empty_ = true;
};

}  // namespace vn
