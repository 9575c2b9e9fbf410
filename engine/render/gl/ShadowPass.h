#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

class Light;

// The depth maps of the lights that cast shadows. A map is drawn again only when its light
// or what it sees has changed, so a still room's shadows cost nothing after their first
// frame; the caller says what each map sees and draws the casters into it.
class ShadowPass {
public:
    static constexpr int kMaxMaps = 3;

    void forgetGpu();
    void releaseGpu();

    // Starts a frame: the first casting lights take the maps, `size` texels a side (0: none).
    void plan(const Light* const* lights, int count, int size);
    int maps() const { return count_; }
    const Light* light(int map) const { return slots_[map].light; }
    // Whether a mesh with this model matrix (its primitive `halfSize` about its centre) can
    // throw a shadow from the map's light: within its reach, and not the fitting round the lamp.
    bool reaches(int map, const Mat4& model, Vec3 halfSize) const;
    // Adds one caster's look to what the map must show: a still one, or one that moves.
    void add(int map, std::uint64_t look, bool moving = false);
    // What every map shows of the still casters, once all are added.
    std::uint64_t key() const;
    // Whether a caster that moves is in the map this frame.
    bool moving(int map) const { return slots_[map].moving; }
    bool stale(int map) const;
    // Binds the map's framebuffer, cleared, with the depth program in use; the caller draws
    // the casters, then calls finish.
    void begin(int map);
    void finish(int map);
    // The maps on texture units from `firstUnit` on, for the lit program in use; `lightIndex`
    // says for each map which of the lit program's lights it darkens (-1: none); `applied`,
    // when given, gets what the program was told (-1 also for a map not drawn).
    void apply(ShaderProgram& lit, int firstUnit, const int* lightIndex, int* applied = nullptr) const;
    // How many of the maps, from the first, the lit program must look up: one past the last
    // drawn map whose light is among the frame's (lightIndex[map] >= 0).
    int mapsUsed(const int* lightIndex) const;
    int redraws() const { return redraws_; }

private:
    struct Slot {
        const Light* light = nullptr;
        Mat4 viewProj;
        Vec3 position, direction;
        float reach = 0, halfCone = 0;
        std::uint64_t stillKey = 0, key = 0;
        bool moving = false;
        std::uint64_t drawnKey = 0;
        bool drawn = false;
        unsigned texture = 0, fbo = 0;
    };
    bool ready();
    void ensure(Slot& s);
    void drop(Slot& s);

    ShaderProgram depth_;
    enum class Program { Unbuilt, Built, Failed } program_ = Program::Unbuilt;
    int locViewProj_ = -1;
    Slot slots_[kMaxMaps];
    int count_ = 0;
    int size_ = 0, madeSize_ = 0;
    int redraws_ = 0;
};

} // namespace eng
