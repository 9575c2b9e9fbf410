#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Component;

// Owns every running timed sequence. Waits resume in the order they were started.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the first step now. Returns 0 when the routine was empty or finished at once.
    RoutineId start(Component* owner, Routine routine, double now, std::uint64_t frame);
    void stop(RoutineId id);
    void stopAll(Component* owner);
    // Phase 4 of the frame. Nothing resumes while frozen (time scale 0).
    void resumeDue(double now, std::uint64_t frame, bool frozen);
    // Frees the frames of stopped sequences; only at points where none is running.
    void reap();
    void clear();

    std::size_t running() const { return list_.size(); }
    bool isRunning(RoutineId id) const;
    std::size_t countFor(const Component* owner) const;

private:
    struct Entry {
        RoutineId id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        RoutineWait wait;
        double waitStart = 0.0;
        std::uint64_t waitFrame = 0;
        bool stopped = false;
        bool active = false;  // on the stack right now
    };

    Entry* allocate();
    void release(Entry* e);
    // Resumes one step; afterwards the entry is either re-queued or freed.
    void resumeEntry(Entry* e, double now, std::uint64_t frame);
    bool due(const Entry* e, double now, std::uint64_t frame) const;

    std::vector<Entry*> list_;  // waiting, in order of their waits
    // The resume phase's lists, kept between frames so a steady frame allocates nothing.
    std::vector<Entry*> resuming_, kept_;
    std::vector<std::unique_ptr<Entry>> pool_;
    std::vector<Entry*> free_;
    std::unordered_map<RoutineId, Entry*> byId_;
    std::unordered_map<const Component*, std::size_t> perOwner_;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // sequences currently on the stack
    bool anyStopped_ = false;
};

} // namespace eng
