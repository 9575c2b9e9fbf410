#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/TextRenderer.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class World;
class GameObject;
class TextureCache;
struct Rect;

// The canvases over the 3D view: images (plain, textured, filled), labels, rich labels,
// sliders, in hierarchy order within each canvas's sorting order; canvas-group alpha applies.
class UiRenderer {
public:
    UiRenderer();
    bool init(std::string& error);
    void forgetGpu();
    void releaseGpu();
    // hover: where the mouse is, when there is a mouse (buttons under it look highlighted).
    void draw(World& world, int width, int height, TextureCache& textures, std::optional<Vec2> hover,
              std::uint64_t frame);
    int lastElements() const { return elements_; }
    TextRenderer& text() { return text_; }

private:
    // A radial fill: amount and start angle (radians clockwise from the bottom).
    struct Radial {
        float amount, start;
    };
    // One program per kind of quad: plain colour, textured, radially filled.
    struct Program {
        ShaderProgram shader;
        int locRect = -1, locUv = -1, locColor = -1, locRadial = -1;
    };
    enum Kind { kPlain, kTextured, kRadial, kKinds };
    void quad(const Rect& r, Color c, unsigned texture, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1},
              const Radial* radial = nullptr);
    void drawObject(World& world, GameObject* o, TextureCache& textures, const void* hovered, std::uint64_t frame);
    // What a label laid out into, kept while its text, style and place stay the same.
    struct Label {
        std::string text;
        bool rich = false, bold = false;
        int fontSize = 0;
        Rect box;
        float scale = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = false;
        std::vector<PlacedText> placed;
        std::uint64_t used = 0;
        bool same(const std::string& t, bool r, bool b, int size, const Rect& at, float s, TextAnchor a, bool w) const {
            return text == t && rich == r && bold == b && fontSize == size && box.x == at.x && box.y == at.y &&
                   box.w == at.w && box.h == at.h && scale == s && alignment == a && wrap == w;
        }
    };
    const std::vector<PlacedText>& laidOut(const void* owner, const std::string& text, bool rich, bool bold, int fontSize,
                                           const Rect& box, float scale, TextAnchor alignment, bool wrap,
                                           std::uint64_t frame);
    void drawLabel(const std::vector<PlacedText>& placed, Color tint, bool runColours, std::uint64_t frame);

    struct Entry {
        int order;
        std::size_t index;  // hierarchy order
        GameObject* object;
    };
    std::vector<Entry> entries_;  // kept, so a steady frame allocates nothing here
    std::unordered_map<const void*, Label> labels_;
    std::vector<TextRun> runs_;
    Program programs_[kKinds];
    bool radialFailed_ = false;
    bool buildProgram(int kind, std::string& error);
    // Uses `p` with the frame's settings (its texture unit, the window's size in screen_).
    void useForFrame(Program& p);
    int current_ = -1;
    Vec2 screen_{1, 1};  // the window being drawn
    unsigned vao_ = 0, vbo_ = 0;
    unsigned white_ = 0;
    int elements_ = 0;
    TextRenderer text_;
};

} // namespace eng
