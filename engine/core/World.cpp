/*
 * Owns the objects, components and services of a running game and drives them one frame at a time
 * through step. Creation registers components in per-hook lists, which the frame walks in order;
 * waking is held back while building_ is set, so hooks see a complete scene or copy. Destroys and
 * scene loads are only queued during a frame and carried out at its end. There, destroyNow unlinks
 * and marks, and compact frees the memory, so raw pointers in the frame's lists stay usable until
 * then.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/PointerRouter.h"

namespace eng {
namespace {
World* g_current = nullptr;
}

// Worlds nest: the newest becomes current and remembers the one before it.
World::World() : previous_(g_current) {
    g_current = this;
    // The engine's own services exist from the start, so they go last and in a steady order:
    // everything made later (subsystems, the device's pieces) may still use them while going.
    prefs();
    audio();
    platform();
    ads();
    input();
    pointer();
}

World::~World() {
    World* saved = g_current;
    // Hooks run during teardown reach the engine through World::current, so this world must be the
    // current one.
    g_current = this;
    scheduler_.clear();
    // A copy, because destroyNow erases from roots_.
    std::vector<GameObject*> all = roots_;
    for (GameObject* r : all) destroyNow(r);
    // OnDestroy hooks may have started new sequences; they must go before the components they
    // belong to.
    scheduler_.clear();
    objects_.clear();
    destroyServices();
    // If another world was current, it stays so; otherwise the one before this takes over.
    g_current = saved == this ? previous_ : saved;
}

World& World::current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no world exists\n");
        std::abort();
    }
    return *g_current;
}

bool World::exists() { return g_current != nullptr; }

// ---------------------------------------------------------------- objects

GameObject* World::create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    ++hierarchyVersion_;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        // Needs the parent link set above, as the child's effective active state depends on it.
        o->refreshActive();
    } else {
        roots_.push_back(o);
    }
    return o;
}

void World::registerComponent(Component* c) {
    ++hierarchyVersion_;
    components_.push_back(c);
    // The mask counts only when it was reported for c's exact class. A class derived from the
    // reporting one may override further hooks, so it is entered for every hook instead.
    const unsigned hooks = typeid(*c) == c->frameHooksClass() ? c->frameHooks() : Component::kEveryHook;
    // A component with any hook is listed here too: the update loops skip it until step has set
    // started_ from this list.
    if (hooks) toStart_.push_back(c);
    if (hooks & Component::kUpdateHook) updates_.push_back(c);
    if (hooks & Component::kLateUpdateHook) lateUpdates_.push_back(c);
    if (hooks & Component::kFixedUpdateHook) fixedUpdates_.push_back(c);
    // While building, waking is left to whoever set the flag.
    if (!building_ && c->owner_->activeInHierarchy()) wake(c);
}

// Awake runs once in a component's life, OnEnable on each wake that finds it enabled.
void World::wake(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->engineAwake();
        c->Awake();
    }
    // Checked after Awake, which may itself disable or destroy the component or deactivate its
    // object.
    if (c->enabled_ && !c->destroyed_ && c->owner_->activeInHierarchy()) c->OnEnable();
}

// OnDestroy is paired with Awake: a component that never woke goes without it. This only marks;
// compact frees the memory.
void World::retire(Component* c) {
    if (c->awoken_) {
        c->OnDestroy();
        c->engineDestroyed();
    }
    c->destroyed_ = true;
}

void World::activate(GameObject* o) {
    if (building_) return;
    // Snapshots: a hook may add components or children.
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // A hook may have deactivated the object; the remaining components then stay asleep.
        if (!o->activeInHierarchy()) return;
        wake(c);
    }
    std::vector<GameObject*> kids = o->children_;
    for (GameObject* k : kids)
        if (k->activeSelf_ && !k->destroyPending_ && k->activeInHierarchy()) activate(k);
}

void World::deactivate(GameObject* o) {
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Sequences end for good here; activating the object again does not bring them back.
        scheduler_.stopAll(c);
        if (c->awoken_ && c->enabled_ && !c->destroyed_ && !building_) c->OnDisable();
    }
    std::vector<GameObject*> kids = o->children_;
    // A child switched off by itself was inactive already and has had its OnDisable.
    for (GameObject* k : kids)
        if (k->activeSelf_) deactivate(k);
}

namespace {
void copyTree(World& world, const GameObject* src, GameObject* parent, CloneMap& map, std::vector<GameObject*>& made,
              GameObject*& root);
}

GameObject* World::Instantiate(GameObject* original) {
    if (!original) return nullptr;
    // No parent is passed, so the copy becomes a root at the original's world position, even if
    // the original was a child.
    return Instantiate(original, original->transform.position(), original->transform.rotation());
}

// Copies the tree in three stages: copyTree clones objects and components and fills the old-to-new
// map, apply re-points the references inside the copy, and only then is the copy placed and woken.
// References to things outside the template are not in the map and keep their target.
GameObject* World::Instantiate(GameObject* original, Vec3 position, Quat rotation, GameObject* parent) {
    if (!original || original->destroyPending_) {
        Log::line("Instantiate: the template is missing");
        return nullptr;
    }
    CloneMap map;
    std::vector<GameObject*> made;
    GameObject* root = nullptr;
    // Saved because this may run inside a scene build; the copy then wakes along with the scene.
    bool wasBuilding = building_;
    building_ = true;  // nothing wakes until the whole copy exists and its references are fixed
    {
        // Must be alive while components are cloned, since references note themselves in the
        // innermost context as they are copied.
        CloneContext ctx;
        copyTree(*this, original, parent, map, made, root);
        ctx.apply(map);
    }
    building_ = wasBuilding;
    root->name = original->name + "(Clone)";
    // Templates are kept hidden in the scene; the copy is the live one.
    root->activeSelf_ = true;
    root->refreshActive();
    // World coordinates, even under a parent, so this has to follow the linking done in copyTree.
    // The template's local scale is kept.
    root->transform.setPosition(position);
    root->transform.setRotation(rotation);
    if (!building_ && root->activeInHierarchy()) activate(root);
    return root;
}

namespace {
void copyTree(World& world, const GameObject* src, GameObject* parent, CloneMap& map, std::vector<GameObject*>& made,
              GameObject*& root) {
    GameObject* o = world.create(src->name, parent);
    // The first object made is the top of the copy; deeper calls find root already set.
    if (!root) root = o;
    made.push_back(o);
    map.objects[src] = o;
    o->tag = src->tag;
    o->layer = src->layer;
    o->transform.localPosition = src->transform.localPosition;
    o->transform.localRotation = src->transform.localRotation;
    o->transform.localScale = src->transform.localScale;
    if (!src->activeSelf()) o->SetActive(false);
    for (auto& c : src->components()) {
        std::unique_ptr<Component> copy = c->clone();
        // Mapped before the move below empties copy; the component's address stays the same.
        map.components[c.get()] = copy.get();
        o->adopt(std::move(copy));
    }
    for (GameObject* ch : src->children())
        if (!ch->destroyed()) copyTree(world, ch, o, map, made, root);
}
} // namespace

// Takes effect at the end of the frame. Until then the object still gets its hooks, but find and
// the tag searches pass over it, and a second request is ignored.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    pendingObjectDestroys_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // Nothing marks the component as pending, so it can be queued twice; processDestroys skips the
    // second entry.
    pendingComponentDestroys_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // only whole trees survive
    object->survivesLoads_ = true;
}

void World::destroyNow(GameObject* o) {
    // Children first go through the same steps.
    std::vector<GameObject*> kids = o->children_;
    for (GameObject* k : kids) destroyNow(k);
    // Taken once, so that an OnDisable hook changing the state cannot rob the later components of
    // theirs.
    bool active = o->activeInHierarchy();
    for (auto& c : o->components_) {
        Component* comp = c.get();
        if (comp->destroyed_) continue;
        scheduler_.stopAll(comp);
        if (active && comp->awoken_ && comp->enabled_) comp->OnDisable();
    }
    // A second pass, so every OnDisable on this object comes before its first OnDestroy.
    for (auto& c : o->components_) {
        Component* comp = c.get();
        if (comp->destroyed_) continue;
        retire(comp);
    }
    o->destroyPending_ = true;
    // Tells compact to free the object; until then its memory stays valid for callers still
    // holding it.
    o->removed_ = true;
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
        o->parent_ = nullptr;
        o->refreshActive();
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
    }
    needsCompact_ = true;
}

void World::processDestroys() {
    // Destroying may ask for more destroys (OnDestroy hooks); keep going until calm.
    for (int guard = 0; guard < 64; ++guard) {
        if (pendingObjectDestroys_.empty() && pendingComponentDestroys_.empty()) break;
        // Taken out of the member first: hooks that ask for more destroys fill a fresh list,
        // handled in the next round. After 64 rounds the rest stays queued, so hooks that keep
        // asking cannot hang the frame.
        auto comps = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            scheduler_.stopAll(c);
            if (c->owner_->activeInHierarchy() && c->awoken_ && c->enabled_) c->OnDisable();
            retire(c);
            needsCompact_ = true;
        }
        auto objs = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        // A Ref reads null once its object's life token is gone, and removed_ catches a child that
        // already went with its parent in this batch.
        std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
        for (auto& r : refs)
            if (GameObject* o = r.get()) {
                if (!o->removed_) destroyNow(o);
            }
    }
    compact();
}

void World::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    ++hierarchyVersion_;
    // Before anything is freed, because a stopped sequence's frame may still hold on to its
    // component.
    scheduler_.reap();
    auto gone = [](Component* c) { return c->destroyed_; };
    // The lists are cleaned while the components still exist: the test reads destroyed_ through
    // each pointer.
    for (auto* list : {&components_, &toStart_, &updates_, &lateUpdates_, &fixedUpdates_})
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    // Free destroyed components of live objects, then destroyed objects.
    for (auto& o : objects_) {
        // Its components are freed together with it below.
        if (o->removed_) continue;
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](const std::unique_ptr<Component>& c) { return c->destroyed_; }),
                 cs.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->removed_; }),
                   objects_.end());
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        if (!r->survivesLoads_) out.push_back(r);
    for (GameObject* r : roots_)
        if (r->survivesLoads_) out.push_back(r);
    return out;
}

namespace {
void walk(GameObject* o, const std::function<void(GameObject*)>& fn) {
    fn(o);
    // Parents come before children. Indexed and re-read at each turn because a visit may add
    // children, which are then visited as well.
    for (std::size_t i = 0; i < o->children().size(); ++i) walk(o->children()[i], fn);
}
} // namespace

void World::forEachObject(const std::function<void(GameObject*)>& fn) const {
    // The scene's roots, then the survivors, as roots() orders them, without its copy: this
    // runs several times a frame. Roots added by a visit are not visited.
    const std::size_t n = roots_.size();
    for (bool survivors : {false, true})
        for (std::size_t i = 0; i < n && i < roots_.size(); ++i)
            if (roots_[i]->survivesLoads_ == survivors) walk(roots_[i], fn);
}

// With a slash, the first part must name a root and findChild resolves the rest: for "Arena/Door",
// each root called Arena is tried until one yields Door. Without one, the first object of that
// name at any depth is returned, active or not.
GameObject* World::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    if (slash != std::string_view::npos) {
        std::string_view head = path.substr(0, slash);
        for (GameObject* r : roots())
            if (!r->destroyPending_ && r->name == head)
                if (GameObject* o = r->findChild(path.substr(slash + 1))) return o;
        return nullptr;
    }
    GameObject* found = nullptr;
    forEachObject([&](GameObject* o) {
        if (!found && !o->destroyPending_ && o->name == path) found = o;
    });
    return found;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject* o) {
        if (o->destroyPending_ || o->tag != tag) return;
        if (includeInactive || o->activeInHierarchy()) out.push_back(o);
    });
    return out;
}

GameObject* World::findWithTag(std::string_view tag) const {
    auto all = findGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---------------------------------------------------------------- scenes

void World::loadScene(int index) {
    if (!scenes_.byIndex(index)) {
        Log::line("Scene " + std::to_string(index) + " is not in the build; load ignored");
        return;
    }
    // Only recorded, so hooks still running this frame keep their objects; step does the load at
    // the end. The last valid request wins.
    pendingLoad_ = index;
}

void World::loadScene(std::string_view name) {
    const SceneInfo* s = scenes_.byName(name);
    if (!s) {
        Log::line("Scene '" + std::string(name) + "' is not in the build; load ignored");
        return;
    }
    pendingLoad_ = s->index;
}

// Loads before returning, and the old scene's objects are freed by then, so the caller must not be
// one of them.
void World::loadSceneNow(int index) {
    if (!scenes_.byIndex(index)) {
        Log::line("Scene " + std::to_string(index) + " is not in the build; load ignored");
        return;
    }
    performLoad(index);
}

void World::performLoad(int index) {
    const SceneInfo* info = scenes_.byIndex(index);
    if (!info) return;
    pointer().forget();
    // Told while the old objects still exist, so subsystems can let go of them.
    for (Subsystem* s : subsystemOrder_) s->sceneUnloading(*this);
    std::vector<GameObject*> old;
    for (GameObject* r : roots_)
        if (!r->survivesLoads_) old.push_back(r);
    for (GameObject* r : old) destroyNow(r);
    processDestroys();

    int previous = activeIndex_;
    activeIndex_ = index;
    activeName_ = info->name;
    // Survivors stay at the front and the build appends: with 2 survivors and 3 new roots, fresh
    // takes positions 2 to 4.
    std::size_t firstNew = roots_.size();
    // No hook runs until the whole scene stands, so an Awake can find any object in it.
    building_ = true;
    info->build(*this);
    building_ = false;
    std::vector<GameObject*> fresh(roots_.begin() + static_cast<std::ptrdiff_t>(firstNew), roots_.end());
    for (GameObject* r : fresh)
        if (!r->destroyPending_ && r->activeInHierarchy()) activate(r);
    for (Subsystem* s : subsystemOrder_) s->sceneBuilt(*this);
    activeSceneChanged.invoke(previous, index);
}

// ---------------------------------------------------------------- the frame

void World::runFixedSteps() {
    if (time_.timeScale <= 0.0f) return;
    time_.fixedAccumulator += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // A long stall must not turn into a burst of hundreds of steps.
    int budget = 10;
    // The remainder carries over: with steps of 0.02 s, a 0.05 s frame runs two and leaves 0.01 s.
    // The tiny slack keeps rounding from delaying a step that is due.
    while (time_.fixedAccumulator >= step - 1e-9 && budget-- > 0) {
        time_.fixedAccumulator -= step;
        time_.inFixedStep = true;
        // Counted up front, so components added during this step wait for the next one; indexing
        // survives the list growing.
        std::size_t n = fixedUpdates_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = fixedUpdates_[i];
            // Start comes later in the frame, so a new component gets its first FixedUpdate in a
            // frame after its Start.
            if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
        }
        for (Subsystem* s : subsystemOrder_) s->fixedStep(*this, time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
    // budget drops to -1 only when an eleventh step was still owed. A 1 s stall at 0.02 s owes 50
    // steps: 10 run and the other 0.8 s is dropped. If exactly 10 were enough, budget is 0 and the
    // remainder is kept.
    if (budget < 0) time_.fixedAccumulator = 0.0;
}

// One frame, in numbered phases whose order game code relies on: input is fresh before any hook,
// sequences resume between Update and LateUpdate, and destroys and loads wait until no hook is
// running.
void World::step(double unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    time_.unscaledDeltaTime = static_cast<float>(unscaledDt);
    time_.deltaTime = static_cast<float>(unscaledDt * time_.timeScale);
    time_.unscaledTime += unscaledDt;
    time_.time += unscaledDt * time_.timeScale;
    ++time_.frameCount;

    // 1. input
    input().beginFrame();
    pointer().route();

    // 2. fixed steps
    runFixedSteps();

    // 3. Start, then Update
    // Components made by a Start or an Update wait for the next frame.
    const std::size_t starting = toStart_.size();
    const std::size_t updating = updates_.size();
    bool anyStarted = false;
    for (std::size_t i = 0; i < starting; ++i) {
        Component* c = toStart_[i];
        // An inactive component stays in toStart_ and gets its Start in the first frame that finds
        // it active.
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            anyStarted = true;
            c->Start();
        }
    }
    if (anyStarted)
        toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), [](Component* c) { return c->started_; }),
                       toStart_.end());
    for (std::size_t i = 0; i < updating; ++i) {
        Component* c = updates_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    for (Subsystem* s : subsystemOrder_) s->afterUpdate(*this, time_.deltaTime);

    // 4. sequences
    scheduler_.resumeDue(time_.time, time_.frameCount, time_.timeScale <= 0.0f);

    // 5. LateUpdate
    const std::size_t late = lateUpdates_.size();
    // The count may include components made during this frame's updates, but their started_ is
    // still false, so they are skipped.
    for (std::size_t i = 0; i < late; ++i) {
        Component* c = lateUpdates_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }

    // 6. drawing and sound
    audio().frame(*this, time_.unscaledDeltaTime);
    for (Subsystem* s : subsystemOrder_) s->lateFrame(*this);

    // 7. end of frame
    processDestroys();
    prefs().commitFrame();
    if (pendingLoad_ != kNoLoad) {
        int index = pendingLoad_;
        // Cleared before loading, so a load requested by the new scene's own hooks survives until
        // the next frame.
        pendingLoad_ = kNoLoad;
        performLoad(index);
    }
}

// ---------------------------------------------------------------- services

std::size_t nextServiceId() {
    // Shared by all worlds, so an id means the same slot in each world's services_; atomic, since
    // worlds may live on different threads.
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::unique_ptr<PrefStore> ServiceDefault<PrefStore>::make(World&) { return PrefStore::memory(); }

void World::replaceService(std::size_t id, std::shared_ptr<void> service, Subsystem* leavingFrame,
                           Subsystem* frame) {
    if (id >= services_.size()) services_.resize(id + 1);
    // The old one goes after the newcomer is in place, so its last words reach the new one.
    std::shared_ptr<void> leaving = std::exchange(services_[id], std::move(service));
    // Recorded only when the slot was empty: a replacement keeps its predecessor's place in the
    // teardown order.
    if (!leaving) madeOrder_.push_back(id);
    auto place = std::find(subsystemOrder_.begin(), subsystemOrder_.end(), leavingFrame);
    if (leavingFrame && place != subsystemOrder_.end())
        *place = frame;  // the newcomer takes the old one's place in the frame
    else if (frame)
        subsystemOrder_.push_back(frame);
}

void World::destroyServices() {
    // Cleared first, so no frame pointer outlasts the service behind it.
    subsystemOrder_.clear();
    // Newest first, as members go; a service made while another goes is taken too.
    while (!madeOrder_.empty()) {
        std::size_t id = madeOrder_.back();
        madeOrder_.pop_back();
        // Emptied before the service dies at the end of this turn. If its destructor causes
        // another service to be made, that id lands in madeOrder_ and the loop takes it too.
        std::shared_ptr<void> leaving = std::move(services_[id]);
    }
    services_.clear();
}

PrefStore& World::prefs() { return service<PrefStore>(); }
AudioSystem& World::audio() { return service<AudioSystem>(); }
Platform& World::platform() { return service<Platform>(); }
AdService& World::ads() { return service<AdService>(); }
Input& World::input() { return service<Input>(); }
PointerRouter& World::pointer() { return service<PointerRouter>(); }

// These free functions act on the current world and abort when there is none.
GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation) {
    return World::current().Instantiate(original, position, rotation);
}
GameObject* Instantiate(GameObject* original) { return World::current().Instantiate(original); }
void Destroy(GameObject* object) { World::current().Destroy(object); }
void Destroy(Component* component) { World::current().Destroy(component); }

} // namespace eng
