#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace eng {

class PrefStore;
class AudioSystem;
class Platform;
class AdService;
class Input;
class PointerRouter;

// Everything that exists while the game runs: objects, scenes, the clock, the services.
// One frame (step):
//   1 input and pointer routing, 2 fixed steps (FixedUpdate, physics, contacts),
//   3 Start/Update, 4 sequences resume, 5 LateUpdate, 6 subsystems draw and play,
//   7 end of frame: destroys, store write-out, pending scene load.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to (the newest one alive).
    static World& current();
    static bool exists();

    // --- objects
    GameObject* create(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    GameObject* Instantiate(GameObject* original);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Roots of the active scene, then the survivors, each in creation order.
    std::vector<GameObject*> roots() const;
    // Every object in hierarchy order.
    void forEachObject(const std::function<void(GameObject*)>& fn) const;
    // Path of names joined by '/' from a root; a bare name is the first match in hierarchy order.
    GameObject* find(std::string_view path) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;

    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachObject([&](GameObject* o) {
            if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) return;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        auto all = findObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // --- scenes
    SceneRegistry& scenes() { return scenes_; }
    // Takes effect at the end of the frame.
    void loadScene(int index);
    void loadScene(std::string_view name);
    // Builds a scene now (start-up and tests); old objects go as with a load.
    void loadSceneNow(int index);
    int activeSceneIndex() const { return activeIndex_; }
    const std::string& activeSceneName() const { return activeName_; }
    bool sceneLoadPending() const { return pendingLoad_ != kNoLoad; }
    // (previous build index, next build index)
    EventListOf<int, int> activeSceneChanged;

    // --- time and the frame
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    void step(double unscaledDt);
    Scheduler& scheduler() { return scheduler_; }

    // --- services
    Random& random() { return random_; }
    PrefStore& prefs();
    void setPrefs(std::unique_ptr<PrefStore> store);
    AudioSystem& audio();
    Platform& platform();
    void setPlatform(std::unique_ptr<Platform> platform);
    AdService& ads();
    void setAds(std::unique_ptr<AdService> ads);
    Input& input();
    PointerRouter& pointer();
    RenderSettings& renderSettings() { return renderSettings_; }

    // Screen in pixels; origin bottom-left, y up.
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

    template <class T>
    T* subsystem() const {
        auto it = subsystems_.find(std::type_index(typeid(T)));
        return it == subsystems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T, class... Args>
    T& ensureSubsystem(Args&&... args) {
        if (T* s = subsystem<T>()) return *s;
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *p;
        subsystemOrder_.push_back(p.get());
        subsystems_.emplace(std::type_index(typeid(T)), std::move(p));
        return ref;
    }

    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Component;

    static constexpr int kNoLoad = -1000000;

    void registerComponent(Component* c);
    void activate(GameObject* o);       // it just became active in the hierarchy
    void deactivate(GameObject* o);     // it just became inactive
    void wake(Component* c);            // Awake then OnEnable, as the object is active
    void retire(Component* c);          // OnDestroy (if it woke), then it counts as destroyed
    void destroyNow(GameObject* o);
    void processDestroys();
    void performLoad(int index);
    void runFixedSteps();
    void compact();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order, the update order
    std::vector<GameObject*> pendingObjectDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    bool building_ = false;
    bool needsCompact_ = false;

    SceneRegistry scenes_;
    int activeIndex_ = -1;
    std::string activeName_;
    int pendingLoad_ = kNoLoad;

    TimeState time_;
    Scheduler scheduler_;
    Random random_;
    int screenW_ = 1920;
    int screenH_ = 1080;

    RenderSettings renderSettings_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unordered_map<std::type_index, std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> subsystemOrder_;

    World* previous_ = nullptr;
};

// Shorthands game code uses, on the current world.
GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation);
GameObject* Instantiate(GameObject* original);
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace eng
