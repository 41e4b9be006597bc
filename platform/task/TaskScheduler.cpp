/*
 * Keeps the started tasks in start order and resumes those whose waits are due. Register ties a
 * root frame to a new record, Tick asks each live record through ResumeIfDue, and the record does
 * the actual resuming. roots_ holds weak pointers only, so dropping a record needs no call here;
 * Tick sweeps out the expired entries.
 */
#include "platform/task/TaskScheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/task/TaskRecord.h"

namespace vn {

namespace {
TaskScheduler* g_current = nullptr;
}

TaskScheduler::~TaskScheduler() {
    // Records can outlive the scheduler, and without this their Clock() would read a dangling
    // pointer instead of falling back to the stopped clock.
    for (auto& weak : roots_)
        if (auto record = weak.lock()) record->scheduler = nullptr;
    if (g_current == this) g_current = nullptr;
}

TaskScheduler* TaskScheduler::Current() {
    return g_current;
}
const TaskClock& TaskScheduler::CurrentClock() {
    static const TaskClock stopped;
    return g_current ? g_current->Clock() : stopped;
}

void TaskScheduler::SetCurrent(TaskScheduler* scheduler) {
    g_current = scheduler;
}

std::shared_ptr<detail::TaskRecord> TaskScheduler::Register(detail::TaskPromiseBase* root, std::string name) {
    auto record = std::make_shared<detail::TaskRecord>();
    ++next_id_;
    // The id advances for named tasks too: an unnamed task started second is "task#2".
    record->name = name.empty() ? "task#" + std::to_string(next_id_) : std::move(name);
    record->root = root;
    record->leaf = root;
    record->scheduler = this;
    root->record = record.get();
    root->name = record->name;
    roots_.push_back(record);
    return record;
}

void TaskScheduler::Tick(const TaskClock& clock) {
    if (ticking_) {
        Log::Error("TaskScheduler::Tick called from inside a task; ignored");
        return;
    }
    clock_ = clock;
    ticking_ = true;
    // Tasks started from here on are past `count` and wait for the next Tick.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: resuming may start tasks, which grows roots_.
        std::shared_ptr<detail::TaskRecord> record = roots_[i].lock();
        if (record && record->IsAlive()) ResumeIfDue(record);
    }
    ticking_ = false;
    // Entries are removed only after the loop, so its indexes stay valid. A finished record may
    // still be held elsewhere, hence the root test besides the expired one.
    std::erase_if(roots_, [](const auto& weak) {
        auto record = weak.lock();
        return !record || !record->root;
    });
}

void TaskScheduler::ResumeIfDue(const std::shared_ptr<detail::TaskRecord>& record) {
    if (!record->CheckDue(clock_)) return;
    detail::TaskPromiseBase* frame = record->leaf;
    // Drop the condition, and whatever it captured, before the frame goes on.
    frame->wait = {};
    detail::TaskRecord::Resume(record, frame);
}

std::vector<std::string> TaskScheduler::DebugDump() const {
    std::vector<std::string> lines;
    for (const auto& weak : roots_) {
        auto record = weak.lock();
        // A destroyed chain has a null leaf, so this test must precede the dereference.
        if (!record || !record->IsAlive()) continue;
        const detail::TaskPromiseBase& leaf = *record->leaf;
        lines.push_back(detail::ChainName(leaf) + ": " +
                        (record->running ? std::string("running") : leaf.wait.Describe(clock_)));
    }
    return lines;
}

}  // namespace vn
