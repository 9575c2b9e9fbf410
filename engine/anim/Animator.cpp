/*
 * Runs a state machine whose states play clips, writing the sampled values into transforms,
 * colours and active flags. Each frame advance resolves names, moves the time on, fires the events
 * passed, then either takes the first transition that holds or applies the current clip. Play,
 * transitions and the default state all go through enter, which restarts the time and applies the
 * new pose at once. Events and activation hooks can call back into enter, so advance and apply
 * compare the state index with the one they began with. resolve and curveTargets cache lookups by
 * name.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

// The reference points into the states vector, so it holds only until the next state is added.
AnimatorState& Animator::addState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    states.push_back({std::move(name), std::move(clip), 1.0f, {}});
    return states.back();
}

// The event goes to the first state of that name; if there is none, the action is dropped and the
// name reported.
void Animator::addEvent(std::string_view state, float time, EventList action) {
    for (auto& s : states)
        if (s.name == state) {
            s.events.push_back({time, std::move(action)});
            return;
        }
    reportUnknown("state (for an event)", state);
}

void Animator::addParameter(std::string name, float initial) { params_[std::move(name)] = initial; }

void Animator::reportUnknown(std::string_view what, std::string_view name) const {
    if (!firstReport(std::string(what) + ' ' + std::string(name))) return;
    std::string object = gameObject() ? gameObject()->name : std::string("?");
    Log::line("Animator on '" + object + "': no " + std::string(what) + " '" + std::string(name) + "'");
}

// A parameter named in a transition's condition counts as known even if addParameter was never
// called for it.
bool Animator::readByTransition(std::string_view name) const {
    for (auto& t : transitions)
        for (auto& c : t.conditions)
            if (c.parameter == name) return true;
    return false;
}

// Creates a parameter at 0 if a transition reads it. Any other unknown name is reported and gives
// null, which makes the setters do nothing.
float* Animator::param(std::string_view name) {
    auto it = params_.find(name);
    if (it != params_.end()) return &it->second;
    if (readByTransition(name)) return &params_.emplace(std::string(name), 0.0f).first->second;
    reportUnknown("parameter", name);
    return nullptr;
}

// Cannot insert into params_, so a parameter that is read but not yet set is answered with the
// address of a constant 0.
const float* Animator::param(std::string_view name) const {
    static constexpr float kUnset = 0.0f;
    auto it = params_.find(name);
    if (it != params_.end()) return &it->second;
    if (readByTransition(name)) return &kUnset;
    reportUnknown("parameter", name);
    return nullptr;
}

void Animator::SetBool(std::string_view n, bool v) { SetFloat(n, v ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view n) const { return GetFloat(n) != 0.0f; }
// All parameters are stored as floats, so integers are exact only up to 16777216 in size;
// GetInteger cuts the fraction off, turning 2.9 into 2.
void Animator::SetInteger(std::string_view n, int v) { SetFloat(n, static_cast<float>(v)); }
int Animator::GetInteger(std::string_view n) const { return static_cast<int>(GetFloat(n)); }
void Animator::SetFloat(std::string_view n, float v) {
    if (float* p = param(n)) *p = v;
}
float Animator::GetFloat(std::string_view n) const {
    const float* p = param(n);
    return p ? *p : 0.0f;
}
void Animator::SetTrigger(std::string_view n) {
    if (float* p = param(n)) {
        *p = 1.0f;
        // Remembering the name is what tells a trigger from a bool: advance resets only names in
        // this set.
        if (!triggerNames_.count(n)) triggerNames_.emplace(n);
    }
}
void Animator::ResetTrigger(std::string_view n) { SetFloat(n, 0.0f); }

const AnimatorState* Animator::find(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorState* Animator::stateNamed(std::string_view name, std::string_view use) const {
    const AnimatorState* s = find(name);
    if (!s) reportUnknown(use, name);
    return s;
}

// Playing the current state restarts it from time 0. An unknown name is reported and leaves the
// current state running.
void Animator::Play(std::string_view state) {
    if (stateNamed(state, "state")) enter(std::string(state));
}

// Falls back to the first state when defaultState is empty or unknown, and does nothing when there
// are no states.
void Animator::enterDefault() {
    if (!defaultState.empty() && stateNamed(defaultState, "default state"))
        enter(defaultState);
    else if (!states.empty())
        enter(states.front().name);
}

void Animator::enter(const std::string& state) {
    const AnimatorState* s = find(state);
    // find returns a pointer into states, so the distance from the start is the index.
    currentIndex_ = s ? static_cast<int>(s - states.data()) : -1;
    current_ = state;
    time_ = 0.0f;
    // Lets the next advance fire events placed at time 0, which lie outside its half-open
    // interval.
    fresh_ = true;
    history_.push_back(state);
    // On reaching 4097 entries the oldest 2048 are dropped, leaving 2049.
    if (history_.size() > 4096) history_.erase(history_.begin(), history_.begin() + 2048);
    // advance returns right after a transition, so without this call the new pose would wait a
    // frame.
    apply();
}

const AnimatorState* Animator::currentPtr() const {
    if (currentIndex_ >= 0 && static_cast<std::size_t>(currentIndex_) < states.size()) return &states[static_cast<std::size_t>(currentIndex_)];
    return nullptr;
}

void Animator::resolve() {
    // Only the counts are compared. A state or transition edited in place after the first advance
    // keeps its earlier resolved data.
    if (resolvedOnce_ && resolvedStates_ == states.size() && resolvedTransitions_ == transitions.size()) return;
    resolvedOnce_ = true;
    resolvedStates_ = states.size();
    resolvedTransitions_ = transitions.size();
    auto indexOf = [this](const std::string& name) {
        const AnimatorState* s = find(name);
        return s ? static_cast<int>(s - states.data()) : -1;
    };
    resolved_.clear();
    // One flat list of addresses inside params_ for all transitions: if the first has two
    // conditions, the second starts at slot 2. params_ must therefore keep its elements in place
    // when others are added.
    conditionSlots_.clear();
    for (const AnimatorTransition& t : transitions) {
        ResolvedTransition r;
        if (!t.from.empty()) {
            // A source state that does not exist is never the current one.
            const int from = indexOf(t.from);
            // advance reads -1 as "from any state", so a missing source needs a different value.
            r.from = from >= 0 ? from : -2;
        }
        r.to = indexOf(t.to);
        r.known = r.to >= 0;
        r.firstCondition = conditionSlots_.size();
        // A parameter a transition reads is known, and reads 0 until set.
        for (const AnimatorCondition& c : t.conditions) conditionSlots_.push_back(&params_.try_emplace(c.parameter, 0.0f).first->second);
        resolved_.push_back(r);
    }
    // The list of states may have changed, so the current index is looked up again by name.
    currentIndex_ = current_.empty() ? -1 : indexOf(current_);
}

// Returns one target per curve, in curve order, with null where the path finds nothing. The state
// must have a clip. The cache is rebuilt when the state, the clip or the world's hierarchy version
// changes.
const std::vector<GameObject*>& Animator::curveTargets(const AnimatorState& st) {
    const std::uint64_t version = world().hierarchyVersion();
    if (targetsState_ != currentIndex_ || targetsClip_ != st.clip.get() || targetsVersion_ != version) {
        targets_.clear();
        for (const AnimCurve& c : st.clip->curves) targets_.push_back(c.path.empty() ? gameObject() : gameObject()->findChild(c.path));
        targetsState_ = currentIndex_;
        targetsClip_ = st.clip.get();
        targetsVersion_ = version;
    }
    return targets_;
}

// A clip that does not loop runs past 1 as time goes on. Zero length counts as finished, so exit
// times up to 1 are met at once.
float Animator::normalizedTime() const {
    const AnimatorState* s = currentPtr();
    if (!s) return 0.0f;
    float len = s->length();
    return len > 0 ? time_ / len : 1.0f;
}

float Animator::stateLength(std::string_view state) const {
    const AnimatorState* s = find(state);
    return s ? s->length() : 0.0f;
}

void Animator::OnEnable() {
    world().service<AnimationSystem>().add(this);
    // Hiding and showing the object again resumes the state and time it had; the default is
    // entered only when no state has been yet.
    if (current_.empty()) enterDefault();
}

void Animator::OnDisable() {
    if (auto* s = world().findService<AnimationSystem>()) s->remove(this);
}

// Harmless after OnDisable, as remove ignores an animator that is not listed.
void Animator::OnDestroy() {
    if (auto* s = world().findService<AnimationSystem>()) s->remove(this);
}

// All conditions must hold, and a transition without conditions always passes. Slot firstSlot + k
// belongs to condition k, as laid down by resolve.
bool Animator::conditionsHold(const AnimatorTransition& t, std::size_t firstSlot) const {
    for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        const float v = *conditionSlots_[firstSlot + k];
        bool ok = false;
        switch (c.mode) {
        case AnimatorCondition::Mode::If: ok = v != 0.0f; break;
        case AnimatorCondition::Mode::IfNot: ok = v == 0.0f; break;
        case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
        case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
        case AnimatorCondition::Mode::Equals: ok = v == c.threshold; break;
        case AnimatorCondition::Mode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::advance(float dt) {
    resolve();
    if (current_.empty()) enterDefault();
    if (current_.empty()) return;
    const AnimatorState* st = currentPtr();
    if (!st) return;
    const int stateAtStart = currentIndex_;
    float len = st->length();
    bool loop = st->clip && st->clip->loop && len > 0;
    float prev = time_;
    time_ += dt * speed * st->speed;
    // Events whose time the clip has just passed; on a loop, each lap counts.
    bool fresh = fresh_;
    fresh_ = false;
    // Events in (from, to]; a state just entered also fires its events at time 0.
    auto fire = [&](float from, float to) {
        std::vector<AnimEvent> due;  // copies: an event may start another state
        for (auto& e : st->events)
            if ((e.time > from || (fresh && from == 0.0f && e.time == 0.0f)) && e.time <= to) due.push_back(e);
        for (auto& e : due) {
            e.action.invoke();
            // Once an event has switched to another state or hidden the object, the remaining
            // events and the rest of this advance no longer apply.
            if (currentIndex_ != stateAtStart || !gameObject()->activeInHierarchy()) return false;
        }
        return true;
    };
    if (loop) {
        int laps = 0;
        // With length 1, a step from 0.9 to 2.3 fires the events in (0.9, 1], then a full lap,
        // then those up to 0.3. The cap of 64 laps bounds the work after a huge step; apply wraps
        // whatever time is left over.
        while (time_ >= len && laps++ < 64) {
            if (!fire(prev, len)) return;
            time_ -= len;
            prev = 0.0f;
            // Each new lap begins at 0 and must fire the events placed there.
            fresh = true;
        }
        if (!fire(prev, time_)) return;
    } else {
        // With a negative speed time_ falls below prev; using prev as the end leaves the interval
        // empty, so only a fresh state's events at time 0 can fire.
        if (!fire(prev, time_ > prev ? time_ : prev)) return;
    }
    // Runs after the events, so a parameter set by an event can trigger a transition in the same
    // frame. The first match in list order wins.
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const ResolvedTransition& r = resolved_[i];
        if (r.from != -1 && r.from != currentIndex_) continue;
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target every frame.
        if (r.from == -1 && r.to == currentIndex_) continue;
        // With a length of 2 and an exit time of 0.75, the transition waits until time_ reaches
        // 1.5.
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        if (!conditionsHold(t, r.firstCondition)) continue;
        for (std::size_t k = 0; k < t.conditions.size(); ++k)
            // Triggers are used up by the transition they fire.
            if (t.conditions[k].mode == AnimatorCondition::Mode::If && triggerNames_.count(t.conditions[k].parameter))
                *conditionSlots_[r.firstCondition + k] = 0.0f;
        // An unknown target is reported and the current state stays, but its triggers have been
        // used up all the same.
        if (r.known)
            enter(t.to);
        else
            stateNamed(t.to, "state (a transition's target)");
        return;
    }
    apply();
}

void Animator::apply() {
    const AnimatorState* st = currentPtr();
    if (!st || !st->clip) return;
    const int state = currentIndex_;
    const std::vector<GameObject*>& targets = curveTargets(*st);
    float len = st->length();
    // A looping clip wraps, so time 5 in a length of 2 samples at 1. Any other clip is held at its
    // end.
    float t = time_;
    if (st->clip->loop && len > 0)
        t = std::fmod(t, len);
    else if (t > len)
        t = len;
    for (std::size_t i = 0; i < st->clip->curves.size(); ++i) {
        const AnimCurve& c = st->clip->curves[i];
        // A hook run by a curve may have started another state, and with it other targets.
        GameObject* target = targetsState_ == state && i < targets.size() ? targets[i]
                             : c.path.empty()                            ? gameObject()
                                                                         : gameObject()->findChild(c.path);
        if (!target) continue;
        float v = c.sample(t);
        Transform& tr = target->transform;
        switch (c.property) {
        case AnimProperty::PositionX: tr.localPosition.x = v; break;
        case AnimProperty::PositionY: tr.localPosition.y = v; break;
        case AnimProperty::PositionZ: tr.localPosition.z = v; break;
        case AnimProperty::RotationX:
        case AnimProperty::RotationY:
        case AnimProperty::RotationZ: {
            // Gather all three so the curves combine into one rotation.
            Vec3 e = eulerOf(target);
            if (c.property == AnimProperty::RotationX) e.x = v;
            if (c.property == AnimProperty::RotationY) e.y = v;
            if (c.property == AnimProperty::RotationZ) e.z = v;
            // Kept for the other axes: after an X curve writes 30, a Y curve of 45 reads that 30
            // back and the result has both. Angles recovered from the rotation could come out as a
            // different, equivalent set.
            eulers_[target->name] = e;
            tr.localRotation = Quat::euler(e);
            break;
        }
        case AnimProperty::ScaleX: tr.localScale.x = v; break;
        case AnimProperty::ScaleY: tr.localScale.y = v; break;
        case AnimProperty::ScaleZ: tr.localScale.z = v; break;
        // Activation can run hooks that start another state and refill the target list, which is
        // why the target is checked for each curve.
        case AnimProperty::Active: target->SetActive(v > 0.5f); break;
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA: {
            // A Graphic takes precedence over a mesh material, and an object with neither is
            // skipped. The material is changed in place, so every renderer that shares it changes
            // colour too.
            Color* col = nullptr;
            if (auto* g = target->GetComponent<Graphic>()) col = &g->color;
            else if (auto* m = target->GetComponent<MeshRenderer>(); m && m->material) col = &m->material->color;
            if (!col) break;
            if (c.property == AnimProperty::ColorR) col->r = v;
            if (c.property == AnimProperty::ColorG) col->g = v;
            if (c.property == AnimProperty::ColorB) col->b = v;
            if (c.property == AnimProperty::ColorA) col->a = v;
            break;
        }
        }
    }
}

// Reads the transform only until a rotation curve has stored angles under the target's name; after
// that the stored ones are used.
Vec3 Animator::eulerOf(GameObject* target) {
    auto it = eulers_.find(target->name);
    if (it != eulers_.end()) return it->second;
    return target->transform.localEulerAngles();
}

} // namespace eng
