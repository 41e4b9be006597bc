#include "platform/ui/PhraseModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace vn {

// The model as platform/ui/budoux/ja.json holds it, put into the library by the build.
extern const char* const kJapaneseModelJson;

PhraseModel::PhraseModel(std::string_view json, std::string& error) {
    const nlohmann::json model = nlohmann::json::parse(json, nullptr, false);
    if (!model.is_object()) {
        error = "not a JSON object";
        return;
    }
    double total = 0;
    for (std::size_t f = 0; f < kFeatures.size(); ++f) {
        auto group = model.find(kFeatures[f]);
        if (group == model.end()) continue;  // a model may leave a feature out
        if (!group->is_object()) {
            error = std::string(kFeatures[f]) + " is not an object";
            return;
        }
        for (const auto& [key, value] : group->items()) {
            if (!value.is_number_integer()) {
                error = std::string(kFeatures[f]) + "." + key + " is not a whole number";
                return;
            }
            scores_[f].emplace(key, value.get<int>());
            total += value.get<int>();
        }
    }
    base_score_ = -0.5 * total;
    empty_ = std::all_of(scores_.begin(), scores_.end(), [](const auto& s) { return s.empty(); });
    if (empty_) error = "no scores";
}

std::vector<bool> PhraseModel::PhraseStarts(const std::vector<std::string>& text) const {
    const int n = int(text.size());
    std::vector<bool> starts(text.size(), false);
    if (empty_) return starts;
    // The characters from `from` up to `to`, clamped to the text the way BudouX's own substring does
    // at either end, so the first and last gaps score as they do there.
    auto span = [&](int from, int to) {
        from = std::clamp(from, 0, n);
        to = std::clamp(to, 0, n);
        if (from > to) std::swap(from, to);
        std::string out;
        for (int i = from; i < to; ++i) out += text[std::size_t(i)];
        return out;
    };
    const int offsets[13][2] = {{-3, -2}, {-2, -1}, {-1, 0}, {0, 1},  {1, 2},  {2, 3}, {-2, 0},
                                {-1, 1},  {0, 2},   {-3, 0}, {-2, 1}, {-1, 2}, {0, 3}};
    for (int i = 1; i < n; ++i) {
        double score = base_score_;
        for (std::size_t f = 0; f < kFeatures.size(); ++f) {
            if (scores_[f].empty()) continue;
            auto it = scores_[f].find(span(i + offsets[f][0], i + offsets[f][1]));
            if (it != scores_[f].end()) score += it->second;
        }
        starts[std::size_t(i)] = score > 0;
    }
    return starts;
}

const PhraseModel& PhraseModel::Japanese() {
    static const PhraseModel model = [] {
        std::string error;
        PhraseModel m(kJapaneseModelJson, error);
        if (!error.empty()) Log::Error("ui: the built-in phrase model does not read (" + error + ")");
        return m;
    }();
    return model;
}

}  // namespace vn
