/*
 * Carries one started task chain through its wait checks and resumptions, and decides when its
 * coroutine frames are destroyed. CheckDue and Resume both set running around the outside code
 * they call and finish in EndRun, which carries out any stop requested meanwhile. A null root
 * means the frames are gone.
 */
#include "platform/task/TaskRecord.h"

#include <cassert>
#include <exception>
#include <vector>

#include "platform/core/Log.h"
#include "platform/task/TaskScheduler.h"

namespace vn::detail {

const TaskClock& TaskRecord::Clock() const {
    static const TaskClock stopped;
    return scheduler ? scheduler->Clock() : stopped;
}

void TaskRecord::Stop() {
    if (!root) return;
    stop_requested = true;
    if (!running) DestroyFrames();
}

bool TaskRecord::CheckDue(const TaskClock& clock) {
    // A condition may stop its own task; the running flag defers that until it has returned.
    running = true;
    bool due = false;
    try {
        due = leaf->wait.IsDue(clock);
    } catch (const std::exception& e) {
        Log::Error("task '" + ChainName(*leaf) + "' stopped: its wait threw: " + e.what());
        stop_requested = true;
    } catch (...) {
        Log::Error("task '" + ChainName(*leaf) + "' stopped: its wait threw");
        stop_requested = true;
    }
    EndRun();
    // EndRun may just have destroyed the frames, so a condition that stops its own task and then
    // returns true still gives false here.
    return due && root;
}

void TaskRecord::Resume(std::shared_ptr<TaskRecord> record, TaskPromiseBase* frame) {
    assert(!record->running && "a task chain is resumed by one resumer at a time");
    record->running = true;
    frame->handle.resume();
    record->EndRun();
}

void TaskRecord::EndRun() {
    running = false;
    if (root && (stop_requested || root->handle.done())) DestroyFrames();
}

void TaskRecord::DestroyFrames() {
    // Cleared first: destructors of the frames' locals may reach back here through a handle.
    TaskPromiseBase* frame = std::exchange(root, nullptr);
    leaf = nullptr;
    if (frame) frame->handle.destroy();
}

std::string ChainName(const TaskPromiseBase& frame) {
    std::vector<const TaskPromiseBase*> chain;
    // Parent links lead from the innermost frame outwards, so the names are joined in reverse: c,
    // b, a becomes "a > b > c".
    for (const TaskPromiseBase* p = &frame; p; p = p->parent) chain.push_back(p);
    std::string name;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!name.empty()) name += " > ";
        name += (*it)->name.empty() ? "(unnamed)" : (*it)->name;
    }
    return name;
}

}  // namespace vn::detail
