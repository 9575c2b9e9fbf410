/*
 * Draws the UI as a run of quads. draw() gathers the living, active objects on enabled canvases,
 * sorts them, sets the GL state once and hands each object to drawObject(), which turns images,
 * labels and sliders into calls of quad(). The draw call itself sits in quad(), which picks one of
 * three programs and tracks the bound one in current_. Text layouts stay in labels_ between
 * frames, while label textures are asked of text_ at each draw. init() has to succeed before the
 * first draw(), and again after forgetGpu() or releaseGpu().
 */
#include "engine/render/gl/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/gl/UnitQuad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/core/Log.h"
#include "engine/render/gl/TextMarkup.h"
#include "engine/render/gl/TextureCache.h"

namespace eng {

namespace {


// Scales alpha alone and leaves the colour unmultiplied, which is what the GL_SRC_ALPHA blend in
// draw() expects.
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

} // namespace

UiRenderer::UiRenderer() : text_(kRegularFontFile, kBoldFontFile) {}

bool UiRenderer::buildProgram(int kind, std::string& error) {
    // Indexed by Kind, so the order here must follow that enum.
    const char* fragments[kKinds] = {shaders::kUiPlainFragment, shaders::kUiTexturedFragment, shaders::kUiFragment};
    Program& p = programs_[kind];
    if (!p.shader.build(shaders::kUiVertex, fragments[kind], error)) return false;
    // Looked up once per build, because quad() sets them for each quad. GL ignores a uniform set
    // at location -1, so quad() can set the UV rectangle without asking which program is bound.
    p.locRect = p.shader.uniform("uRect");
    p.locUv = p.shader.uniform("uUvRect");
    p.locColor = p.shader.uniform("uColor");
    p.locRadial = p.shader.uniform("uRadial");
    return true;
}

bool UiRenderer::init(std::string& error) {
    // The radial fill's program waits for its first image: a software driver keeps about a
    // megabyte per linked program, and most screens have none.
    if (!buildProgram(kPlain, error) || !buildProgram(kTextured, error)) return false;
    // A failed radial build stays off until here; a new init() gives it another try.
    radialFailed_ = false;
    makeUnitQuad(vao_, vbo_);
    return true;
}

// Zeroes the names without any GL delete call, as suits a context that is already gone. labels_
// can stay, since drawLabel() asks for its textures afresh.
void UiRenderer::forgetGpu() {
    for (Program& p : programs_) p.shader.forget();
    vao_ = vbo_ = 0;
    text_.forgetGpu();
}

// Deletes the objects, so the context that made them must be current.
void UiRenderer::releaseGpu() {
    for (Program& p : programs_) p.shader.release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    vao_ = vbo_ = 0;
    text_.releaseGpu();
}

// Uniforms belong to the program in use, hence use() comes first. This changes the bound program,
// so the caller must bring current_ in line. Unit 0 matches the glActiveTexture call in draw().
void UiRenderer::useForFrame(Program& p) {
    p.shader.use();
    glUniform1i(p.shader.uniform("uTex"), 0);
    glUniform2f(p.shader.uniform("uScreen"), screen_.x, screen_.y);
}

void UiRenderer::quad(const Rect& r, Color c, unsigned texture, Vec2 uv0, Vec2 uv1, const Radial* radial) {
    // Empty or fully transparent quads cost no draw call and are not counted in elements_.
    if (r.w <= 0 || r.h <= 0 || c.a <= 0.0f) return;
    // The first radial quad builds the program in the middle of a frame. A failure is remembered,
    // so the build and its log line are not repeated for every later quad.
    if (radial && !programs_[kRadial].shader.id() && !radialFailed_) {
        std::string error;
        radialFailed_ = !buildProgram(kRadial, error);
        if (radialFailed_) {
            Log::line("Radial fills are drawn whole: " + error);
        } else {
            // The frame's settings, which the others got before the first quad.
            useForFrame(programs_[kRadial]);
            current_ = kRadial;
        }
    }
    // Without the radial program the quad falls back to the plain or textured one and shows the
    // whole image, whatever its amount.
    if (radialFailed_) radial = nullptr;
    // The white texture stands for no texture at all, so comparing with white_ is enough to choose
    // the plain program.
    const int kind = radial ? kRadial : (texture == white_ ? kPlain : kTextured);
    Program& p = programs_[kind];
    if (kind != current_) {
        p.shader.use();
        current_ = kind;
    }
    if (kind != kPlain) glBindTexture(GL_TEXTURE_2D, texture);
    glUniform4f(p.locRect, r.x, r.y, r.w, r.h);
    glUniform4f(p.locUv, uv0.x, uv0.y, uv1.x, uv1.y);
    glUniform4f(p.locColor, c.r, c.g, c.b, c.a);
    if (radial) glUniform3f(p.locRadial, 1.0f, radial->amount, radial->start);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++elements_;
}

// Returns the stored layout for `owner`, or makes a new one when any input differs. The reference
// points into labels_ and holds until that label is laid out again or erased. An entry left by a
// dead component at the same address does no harm, because the inputs are compared and not just
// the key.
const std::vector<PlacedText>& UiRenderer::laidOut(const void* owner, const std::string& text, bool rich, bool bold,
                                                  int fontSize, const Rect& box, float scale, TextAnchor alignment,
                                                  bool wrap, std::uint64_t frame) {
    Label& l = labels_[owner];
    // Marks the label as alive for the sweep at the end of draw(). At frame 900 a label last used
    // at 599 is erased (599 + 300 < 900), while one used at 600 stays.
    l.used = frame;
    // A layout that came out empty is not taken as cached and is made again at each call.
    if (!l.placed.empty() && l.same(text, rich, bold, fontSize, box, scale, alignment, wrap)) return l.placed;
    l.text = text;
    l.rich = rich;
    l.bold = bold;
    l.fontSize = fontSize;
    l.box = box;
    l.scale = scale;
    l.alignment = alignment;
    l.wrap = wrap;
    if (rich) {
        // White as the base colour leaves unmarked text to the tint alone when drawLabel()
        // multiplies the two.
        runs_ = TextMarkup::parse(text, Color::white(), static_cast<float>(fontSize), false);
    } else {
        runs_.resize(1);
        // runs_ is shared scratch space, so the first run may still carry the style of an earlier
        // label; resetting it clears that.
        runs_[0] = TextRun{};
        runs_[0].text = text;
        runs_[0].bold = bold;
        runs_[0].size = static_cast<float>(fontSize);
    }
    l.placed = TextLayout::layout(runs_, scale, box, alignment, wrap, text_);
    return l.placed;
}

// Run colours are the rich text's own, times the tint; a plain label is the tint alone.
void UiRenderer::drawLabel(const std::vector<PlacedText>& placed, Color tint, bool runColours, std::uint64_t frame) {
    for (const PlacedText& p : placed) {
        auto piece = text_.piece(p.text, p.font, frame);
        // A piece without a texture is skipped. The y axis points up, so the quad starts at the
        // top less the height, and the V range runs from 1 to 0 to put the texture's first row at
        // the top.
        if (piece.texture)
            quad({p.x, p.top - static_cast<float>(piece.height), static_cast<float>(piece.width), static_cast<float>(piece.height)},
                 runColours ? p.color * tint : tint, piece.texture, {0, 1}, {1, 0});
    }
}

void UiRenderer::drawObject(World& world, GameObject* o, TextureCache& textures, const void* hovered, std::uint64_t frame) {
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) return;
    const Canvas* canvas = rt->groups().canvas(o);
    if (!canvas) return;
    // The product of the enabled groups' alphas; at zero the whole object is skipped before any
    // text is laid out.
    float alpha = rt->groups().alpha(o);
    if (alpha <= 0.0f) return;
    Rect r = rt->screenRect();
    // Fonts shrink with a reference layout above, as the rectangles do.
    const float textScale = canvas->scale() * rt->contentScale();

    // For the hovered graphic, looks for a button on its own object first, then for one elsewhere
    // that targets it, which walks the world's buttons. A pressed or disabled button falls through
    // to g->tint, written by Button::LateUpdate.
    auto tintOf = [&](const Graphic* g) {
        if (g == hovered) {
            // Only a button at rest lights up under the mouse.
            for (Button* b : g->gameObject()->GetComponents<Button>())
                if (b->isInteractable() && !b->pressed()) return b->colors.highlighted;
            for (Button* b : world.findObjectsOfType<Button>())
                if (b->targetGraphic.get() == g && b->isInteractable() && !b->pressed()) return b->colors.highlighted;
        }
        return g->tint;
    };

    for (auto& comp : o->components()) {
        if (!comp->enabled()) continue;
        if (auto* img = componentAs<Image>(comp.get())) {
            Color c = withAlpha(img->color * tintOf(img), alpha);
            unsigned tex = img->texture ? textures.get(img->texture) : white_;
            if (img->type != ImageType::Filled) {
                quad(r, c, tex);
                continue;
            }
            // Linear fills crop the texture along with the rectangle, so the picture is cut off
            // and not squeezed. With a width of 200 and f = 0.25, origin 0 draws 50 pixels with U
            // from 0 to 0.25; origin 1 starts 150 pixels in with U from 0.75 to 1.
            float f = img->fillAmount();
            if (f <= 0.0f) continue;
            Rect part = r;
            Vec2 uv0{0, 0}, uv1{1, 1};
            Radial radial{};
            bool round = false;
            switch (img->fillMethod) {
            case FillMethod::Horizontal:
                part.w = r.w * f;
                if (img->fillOrigin == 1) {
                    part.x = r.x + r.w - part.w;
                    uv0.x = 1 - f;
                } else {
                    uv1.x = f;
                }
                break;
            case FillMethod::Vertical:
                part.h = r.h * f;
                if (img->fillOrigin == 1) {
                    part.y = r.y + r.h - part.h;
                    uv0.y = 1 - f;
                } else {
                    uv1.y = f;
                }
                break;
            case FillMethod::Radial360: {
                // Start at the bottom, right, top or left, then clockwise.
                const float starts[4] = {0.0f, 1.5f * kPi, kPi, 0.5f * kPi};
                // The clamp keeps an out-of-range origin inside the table: 7 is read as 3, the
                // left.
                radial = {f, starts[std::clamp(img->fillOrigin, 0, 3)]};
                round = true;
                break;
            }
            }
            quad(part, c, tex, uv0, uv1, round ? &radial : nullptr);
        } else if (auto* t = componentAs<Text>(comp.get())) {
            if (t->text.empty()) continue;
            drawLabel(laidOut(t, t->text, false, t->bold, t->fontSize, r, textScale, t->alignment, t->wrap, frame),
                      withAlpha(t->color * tintOf(t), alpha), false, frame);
        } else if (auto* rtx = componentAs<RichText>(comp.get())) {
            if (rtx->text.empty()) continue;
            drawLabel(laidOut(rtx, rtx->text, true, false, rtx->fontSize, r, textScale, rtx->alignment, rtx->wrap, frame),
                      withAlpha(rtx->color * tintOf(rtx), alpha), true, frame);
        } else if (auto* s = componentAs<Slider>(comp.get())) {
            // A track, the filled part and a handle, drawn from the value.
            float v = s->normalizedValue();
            float dim = s->isInteractable() ? 1.0f : 0.5f;
            // With a height of 40 the track is 12 high and starts 14 up, which centres it.
            Rect track{r.x, r.y + r.h * 0.35f, r.w, r.h * 0.3f};
            quad(track, withAlpha({0.22f, 0.22f, 0.24f, 1}, alpha * dim), white_);
            quad({track.x, track.y, track.w * v, track.h}, withAlpha({0.85f, 0.85f, 0.85f, 1}, alpha * dim), white_);
            // At least 4 pixels wide, so the handle stays visible on a very low slider. It is
            // centred on the value, so at 0 and 1 half of it reaches past the rectangle.
            float hw = std::max(4.0f, r.h * 0.6f);
            quad({r.x + r.w * v - hw * 0.5f, r.y + (r.h - r.h * 0.9f) * 0.5f, hw, r.h * 0.9f},
                 withAlpha({1, 1, 1, 1}, alpha * dim), white_);
        }
    }
}

void UiRenderer::draw(World& world, int width, int height, TextureCache& textures, std::optional<Vec2> hover,
                      std::uint64_t frame) {
    elements_ = 0;
    // Fetched before any quad, since both untextured images and the choice of program depend on
    // it.
    white_ = textures.white();
    std::vector<Entry>& entries = entries_;
    entries.clear();
    world.forEachObject([this](GameObject* o) {
        std::vector<Entry>& entries = entries_;
        if (o->destroyed() || !o->activeInHierarchy()) return;
        const auto* rt = o->GetComponent<RectTransform>();
        if (!rt) return;
        const Canvas* c = rt->groups().canvas(o);
        if (!c || !c->enabled()) return;
        entries.push_back({c->sortingOrder, entries.size(), o});
    });
    if (!entries.empty()) {
        // By sorting order, ties in hierarchy order, without the scratch memory of a stable sort.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.index < b.index;
        });

        // The router's hit test decides, so a button covered by another raycast target does not
        // light up. The result is kept as a Graphic pointer, the same type tintOf compares it
        // with.
        const void* hovered = nullptr;
        if (hover) {
            if (GameObject* target = world.pointer().hit(*hover))
                if (auto* b = target->GetComponent<Button>())
                    hovered = b->targetGraphic ? b->targetGraphic.get() : target->GetComponent<Graphic>();
        }

        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own source factor so that the target's coverage stays right: alpha 0.5
        // over an opaque pixel gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 =
        // 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        screen_ = {static_cast<float>(width), static_cast<float>(height)};
        for (Program& p : programs_)
            if (p.shader.id()) useForFrame(p);
        // The loop above leaves some program bound; -1 matches no kind, so the first quad binds
        // its own.
        current_ = -1;
        glActiveTexture(GL_TEXTURE0);
        // Stays bound for the whole loop, because quad() draws from it without binding it.
        glBindVertexArray(vao_);
        for (const Entry& e : entries) drawObject(world, e.object, textures, hovered, frame);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }
    text_.endFrame(frame);
    // Labels not drawn for a while are forgotten (their objects may be gone).
    if (frame % 300 == 0)
        for (auto it = labels_.begin(); it != labels_.end();) it = it->second.used + 300 < frame ? labels_.erase(it) : std::next(it);
}

} // namespace eng
