#pragma once
// Prints, after the usual table, each benchmark of a pair beside its peer and their ratio, so a
// figure is always read against what it is held to in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vn::bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // {figure, peer}: names as registered, without arguments.
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                seconds_[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %12s   %-36s %12s %8s\n", "figure", "cpu", "peer", "cpu", "ratio");
        for (const auto& [figure, peer] : pairs_) {
            auto a = seconds_.find(figure), b = seconds_.find(peer);
            if (a == seconds_.end() || b == seconds_.end()) {
                std::printf("%-40s %12s   %-36s %12s %8s\n", figure.c_str(), "-", peer.c_str(), "-", "-");
                continue;
            }
            std::printf("%-40s %9.1f us   %-36s %9.1f us %8.2f\n", figure.c_str(), a->second * 1e6,
                        peer.c_str(), b->second * 1e6, a->second / b->second);
        }
    }

  private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> seconds_;
};

}  // namespace vn::bench
