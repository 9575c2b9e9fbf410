/*
 * Holds the parts of a component that need its owner or world: class numbering, the enabled switch
 * and its hooks, and timed sequences, which are passed to the world's scheduler.
 */
#include "engine/core/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

Component::Component() : life_(std::make_shared<LifeToken>()) {}

// A copy gets a life of its own; owner and lifecycle flags belong to the original.
Component::Component(const Component& other) : life_(std::make_shared<LifeToken>()), enabled_(other.enabled_) {}

Component::~Component() = default;

std::size_t Component::numberClass() const {
    static std::mutex lock;
    static std::unordered_map<std::type_index, std::size_t> numbers;
    std::lock_guard<std::mutex> guard(lock);
    // A new class gets the count of those before it, so numbers run 0, 1, 2; emplace leaves a
    // known class's number unchanged.
    return numbers.emplace(std::type_index(typeid(*this)), numbers.size()).first->second;
}

Transform& Component::transform() const { return owner_->transform; }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, but hooks run only on an awoken component in an active
    // hierarchy.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on)
        OnEnable();
    else
        OnDisable();
}

RoutineId Component::StartCoroutine(Routine routine) {
    // The owner is tested first because world() dereferences it. The id 0 tells the caller that
    // nothing started.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) {
        Log::line("Sequence not started: object '" + (owner_ ? owner_->name : std::string("?")) + "' is inactive");
        return 0;
    }
    World& w = world();
    return w.scheduler().start(this, std::move(routine), w.time().time, w.time().frameCount);
}

void Component::StopCoroutine(RoutineId id) {
    if (owner_) world().scheduler().stop(id);
}

void Component::StopAllCoroutines() {
    if (owner_) world().scheduler().stopAll(this);
}

} // namespace eng
