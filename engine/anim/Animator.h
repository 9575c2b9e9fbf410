#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace eng {

struct AnimEvent {
    float time = 0.0f;  // seconds into the state's clip
    EventList action;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: an empty state of length 0
    float speed = 1.0f;
    std::vector<AnimEvent> events;
    float length() const { return clip ? clip->length : 0.0f; }
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
};

// Named states of keyframe clips, parameters and transitions. Advances in game time
// after the components' Update; events fire as the clip time passes them.
// A parameter is known once declared with addParameter or read by a transition; a name it
// does not know (parameter or state) is reported once per animator and otherwise ignored.
// The names in states, transitions and clips are turned into places once (again when the
// lists grow or the hierarchy changes), not looked up every frame.
class Animator : public Behaviour<Animator> {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    float speed = 1.0f;

    AnimatorState& addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    void addEvent(std::string_view state, float time, EventList action);
    void addParameter(std::string name, float initial = 0.0f);

    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Starts the state at once, from its beginning.
    void Play(std::string_view state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    float normalizedTime() const;
    // Length in seconds of a state's clip (0 for an unknown state).
    float stateLength(std::string_view state) const;
    // Every state started, in order (headless checks).
    const std::vector<std::string>& history() const { return history_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Called by the engine after Update with the scaled frame time.
    void advance(float dt);

private:
    const AnimatorState* find(std::string_view name) const;
    // The state by name, reporting an unknown one.
    const AnimatorState* stateNamed(std::string_view name, std::string_view use) const;
    // The parameter's slot, or null (reported) for a name it does not know.
    float* param(std::string_view name);
    const float* param(std::string_view name) const;
    bool readByTransition(std::string_view name) const;
    void reportUnknown(std::string_view what, std::string_view name) const;
    void enter(const std::string& state);
    void enterDefault();
    bool conditionsHold(const AnimatorTransition& t, std::size_t firstSlot) const;
    void apply();
    Vec3 eulerOf(GameObject* target);
    // The transitions' states and parameters, and the current state, by place.
    void resolve();
    const AnimatorState* currentPtr() const;
    // The objects the current state's curves move.
    const std::vector<GameObject*>& curveTargets(const AnimatorState& st);

    struct ResolvedTransition {
        int from = -1;  // state index; -1 from any state
        bool known = false;  // its target state exists
        int to = -1;
        std::size_t firstCondition = 0;
    };
    std::vector<ResolvedTransition> resolved_;
    std::vector<float*> conditionSlots_;  // each condition's parameter, in order
    std::size_t resolvedStates_ = 0, resolvedTransitions_ = 0;
    bool resolvedOnce_ = false;
    int currentIndex_ = -1;
    std::vector<GameObject*> targets_;
    int targetsState_ = -1;
    const AnimationClip* targetsClip_ = nullptr;
    std::uint64_t targetsVersion_ = 0;

    std::map<std::string, float, std::less<>> params_;
    std::string current_;
    float time_ = 0.0f;
    bool fresh_ = false;  // entered and not yet advanced
    std::vector<std::string> history_;
    std::set<std::string, std::less<>> triggerNames_;
    std::map<std::string, Vec3> eulers_;  // last animated angles per object, so axes combine
};

} // namespace eng
