#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class GameObject;
class Component;

// Shared by an object or component for its lifetime; references watch it so that a
// reference to something destroyed reads as null instead of dangling.
struct LifeToken {};

// Old-to-new pointers of one deep copy.
struct CloneMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

// While a template is being copied, every reference copied is noted here so it can be
// pointed into the copy once the whole copy exists.
class CloneContext {
public:
    using Fixup = void (*)(void* ref, const CloneMap& map);
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;
    static void note(void* ref, Fixup fix);
    void apply(const CloneMap& map);

private:
    std::vector<std::pair<void*, Fixup>> refs_;
    CloneContext* previous_;
};

// A component holding Ref<T> fields must include T's header (not just declare T): copying
// the component for a template copy re-points its references, which needs the full type.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->lifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { CloneContext::note(this, &fixup); }
    Ref& operator=(const Ref& o) {
        ptr_ = o.ptr_;
        life_ = o.life_;
        CloneContext::note(this, &fixup);
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    static void fixup(void* self, const CloneMap& map) {
        auto* r = static_cast<Ref*>(self);
        if (!r->ptr_) return;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) {
            auto it = map.objects.find(r->ptr_);
            if (it != map.objects.end()) *r = Ref(it->second);
        } else {
            auto it = map.components.find(static_cast<const Component*>(r->ptr_));
            if (it != map.components.end()) {
                T* mapped = static_cast<T*>(it->second);
                r->ptr_ = mapped;
                r->life_ = mapped->lifeToken();
            }
        }
    }

    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

} // namespace eng
