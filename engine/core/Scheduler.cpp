/*
 * Runs timed sequences as pooled entries. start runs the first step at once; after each step
 * resumeEntry either queues the entry with its new wait or frees it, and resumeDue goes through
 * the queue in order. Stopping only marks an entry, because a sequence may stop itself while its
 * frame is on the stack; the frame is destroyed when that step returns or when reap finds the
 * mark.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace eng {

Scheduler::~Scheduler() { clear(); }

Scheduler::Entry* Scheduler::allocate() {
    if (free_.empty()) {
        pool_.push_back(std::make_unique<Entry>());
        return pool_.back().get();
    }
    Entry* e = free_.back();
    free_.pop_back();
    return e;
}

// Leaves list_ alone, so a caller must drop a queued entry from it as well. The entry is reset and
// goes back to the pool.
void Scheduler::release(Entry* e) {
    if (e->handle) e->handle.destroy();
    byId_.erase(e->id);
    auto it = perOwner_.find(e->owner);
    if (it != perOwner_.end() && --it->second == 0) perOwner_.erase(it);
    *e = Entry{};
    free_.push_back(e);
}

RoutineId Scheduler::start(Component* owner, Routine routine, double now, std::uint64_t frame) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    Entry* e = allocate();
    e->id = nextId_++;
    e->owner = owner;
    e->handle = h;
    byId_[e->id] = e;
    ++perOwner_[owner];
    RoutineId id = e->id;
    resumeEntry(e, now, frame);
    // Looked up by id because e may already have been freed, or reused for another sequence,
    // during the first step.
    return isRunning(id) ? id : 0;
}

void Scheduler::resumeEntry(Entry* e, double now, std::uint64_t frame) {
    e->active = true;
    e->wait = RoutineWait{};
    ++depth_;
    e->handle.resume();
    --depth_;
    e->active = false;
    if (e->stopped || e->handle.done()) {
        release(e);
        return;
    }
    e->wait = std::move(e->handle.promise().wait);
    e->waitStart = now;
    e->waitFrame = frame;
    list_.push_back(e);
}

bool Scheduler::due(const Entry* e, double now, std::uint64_t frame) const {
    // A wait begun in frame 10 is not looked at before frame 11, so even Wait(0) gives up one
    // frame.
    if (frame <= e->waitFrame) return false;
    switch (e->wait.kind) {
    case RoutineWait::Kind::Seconds:
        // A hair of slack so that sixty 1/60 s frames make one second.
        return now - e->waitStart >= e->wait.seconds - 1e-9;
    case RoutineWait::Kind::Until:
        // An empty predicate counts as met, so the sequence does not hang.
        return !e->wait.until || e->wait.until();
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::None:
        return true;
    }
    return true;
}

void Scheduler::resumeDue(double now, std::uint64_t frame, bool frozen) {
    if (frozen) return;
    std::vector<Entry*>& current = resuming_;
    std::vector<Entry*>& kept = kept_;
    current.clear();
    // Swapped out first: sequences started or re-queued by a resume append to list_, which must
    // not be the vector being walked.
    current.swap(list_);
    kept.clear();
    for (Entry* e : current) {
        if (e->stopped) {
            kept.push_back(e);  // freed by reap
            continue;
        }
        if (!due(e, now, frame)) {
            kept.push_back(e);
            continue;
        }
        resumeEntry(e, now, frame);
    }
    // Waits begun during this phase come after every older one.
    kept.insert(kept.end(), list_.begin(), list_.end());
    list_.swap(kept);
    reap();
}

void Scheduler::stop(RoutineId id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    it->second->stopped = true;
    anyStopped_ = true;
}

void Scheduler::stopAll(Component* owner) {
    // The per-owner count spares the full scan for owners without sequences.
    if (!perOwner_.count(owner)) return;
    for (auto& [id, e] : byId_)
        if (e->owner == owner) {
            e->stopped = true;
            anyStopped_ = true;
        }
}

void Scheduler::reap() {
    // With a sequence on the stack nothing may be freed; anyStopped_ stays set so that a later
    // call does it.
    if (!anyStopped_ || depth_ > 0) return;
    anyStopped_ = false;
    auto keep = std::remove_if(list_.begin(), list_.end(), [&](Entry* e) {
        if (!e->stopped) return false;
        release(e);
        return true;
    });
    list_.erase(keep, list_.end());
}

void Scheduler::clear() {
    for (Entry* e : list_) release(e);
    list_.clear();
}

bool Scheduler::isRunning(RoutineId id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->stopped;
}

std::size_t Scheduler::countFor(const Component* owner) const {
    std::size_t n = 0;
    for (auto& [id, e] : byId_)
        if (e->owner == owner && !e->stopped) ++n;
    return n;
}

} // namespace eng
