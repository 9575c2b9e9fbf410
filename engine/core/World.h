#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

class World;
class PrefStore;
class AudioSystem;
class Platform;
class AdService;
class Input;
class PointerRouter;

// How a service is made when nobody provided one: from the world if it needs it, from
// nothing otherwise. A service whose headless default is something else says so here.
template <class T>
struct ServiceDefault {
    static std::unique_ptr<T> make(World& world) {
        if constexpr (std::is_constructible_v<T, World&>)
            return std::make_unique<T>(world);
        else
            return std::make_unique<T>();
    }
};
template <>
struct ServiceDefault<PrefStore> {
    static std::unique_ptr<PrefStore> make(World& world);  // a store in memory
};

std::size_t nextServiceId();
// A small number per service type, the same in every world.
template <class T>
std::size_t serviceId() {
    static const std::size_t id = nextServiceId();
    return id;
}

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
                if (T* t = componentAs<T>(c.get())) out.push_back(t);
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
    // Every service is held one way: made on first use with its headless default (the
    // engine's own ones as the world is made), and replaced whole by whoever has a better one
    // (the window device, the app, a test):
    //     world.setService<Platform>(std::make_unique<SdlPlatform>());
    // A service that is a Subsystem also takes part in the frame, in the order first made.
    template <class T>
    T& service() {
        if (T* s = findService<T>()) return *s;
        setService<T>(ServiceDefault<T>::make(*this));
        return *findService<T>();
    }
    // The service if it has been made, without making it.
    template <class T>
    T* findService() const {
        const std::size_t id = serviceId<T>();
        return id < services_.size() ? static_cast<T*>(services_[id].get()) : nullptr;
    }
    // Replaces the service (the old one goes at once); T is named, never deduced, so a
    // backend always lands in its interface's place. Null is ignored.
    template <class T>
    void setService(std::type_identity_t<std::unique_ptr<T>> replacement) {
        if (!replacement) return;
        Subsystem* leavingFrame = nullptr;
        Subsystem* frame = nullptr;
        if constexpr (std::is_base_of_v<Subsystem, T>) {
            leavingFrame = findService<T>();
            frame = replacement.get();
        }
        replaceService(serviceId<T>(), std::shared_ptr<void>(std::move(replacement)), leavingFrame, frame);
    }

    // The shorthands every caller uses.
    Random& random() { return service<Random>(); }
    PrefStore& prefs();
    AudioSystem& audio();
    Platform& platform();
    AdService& ads();
    Input& input();
    PointerRouter& pointer();
    RenderSettings& renderSettings() { return service<RenderSettings>(); }

    // Screen in pixels; origin bottom-left, y up.
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

    std::size_t objectCount() const { return objects_.size(); }
    // Moves on whenever an object is made or changes parent, gains a component or components
    // go: what a component remembers about its parents' components or its children (found by
    // name) holds while this stands still.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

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
    void replaceService(std::size_t id, std::shared_ptr<void> service, Subsystem* leavingFrame, Subsystem* frame);
    void destroyServices();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // creation order, the update order
    // The same order, holding only the components each hook concerns; the start list drops
    // a component once it has started.
    std::vector<Component*> toStart_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> fixedUpdates_;
    std::vector<GameObject*> pendingObjectDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    bool building_ = false;
    bool needsCompact_ = false;
    std::uint64_t hierarchyVersion_ = 0;

    SceneRegistry scenes_;
    int activeIndex_ = -1;
    std::string activeName_;
    int pendingLoad_ = kNoLoad;

    TimeState time_;
    Scheduler scheduler_;
    int screenW_ = 1920;
    int screenH_ = 1080;

    // By service id; shared_ptr<void> for its deleter that remembers the type, never shared.
    std::vector<std::shared_ptr<void>> services_;
    std::vector<std::size_t> madeOrder_;  // ids, in the order first made; they go in reverse
    std::vector<Subsystem*> subsystemOrder_;

    World* previous_ = nullptr;
};

// Shorthands game code uses, on the current world.
GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation);
GameObject* Instantiate(GameObject* original);
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace eng
