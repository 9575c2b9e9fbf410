#include "engine/render/gl/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/gl/UnitQuad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/TextMarkup.h"
#include "engine/render/gl/TextureCache.h"

namespace eng {

namespace {

float groupAlpha(const GameObject* o) {
    float a = 1.0f;
    for (; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

} // namespace

UiRenderer::UiRenderer() : text_(kRegularFontFile, kBoldFontFile) {}

bool UiRenderer::init(std::string& error) {
    if (!ui_.build(shaders::kUiVertex, shaders::kUiFragment, error)) return false;
    makeUnitQuad(vao_, vbo_);
    locRect_ = ui_.uniform("uRect");
    locUv_ = ui_.uniform("uUvRect");
    locColor_ = ui_.uniform("uColor");
    locRadial_ = ui_.uniform("uRadial");
    return true;
}

void UiRenderer::forgetGpu() {
    ui_.forget();
    vao_ = vbo_ = 0;
    text_.forgetGpu();
}

void UiRenderer::releaseGpu() {
    ui_.release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    vao_ = vbo_ = 0;
    text_.releaseGpu();
}

void UiRenderer::quad(const Rect& r, Color c, unsigned texture, Vec2 uv0, Vec2 uv1) {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0.0f) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform4f(locRect_, r.x, r.y, r.w, r.h);
    glUniform4f(locUv_, uv0.x, uv0.y, uv1.x, uv1.y);
    glUniform4f(locColor_, c.r, c.g, c.b, c.a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++elements_;
}

void UiRenderer::drawObject(World& world, GameObject* o, TextureCache& textures, const void* hovered, std::uint64_t frame) {
    auto* rt = o->GetComponent<RectTransform>();
    const Canvas* canvas = o->GetComponentInParent<Canvas>();
    if (!rt || !canvas) return;
    float alpha = groupAlpha(o);
    if (alpha <= 0.0f) return;
    Rect r = rt->screenRect();
    // Fonts shrink with a reference layout above, as the rectangles do.
    const float textScale = canvas->scale() * rt->contentScale();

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
        if (auto* img = dynamic_cast<Image*>(comp.get())) {
            Color c = withAlpha(img->color * tintOf(img), alpha);
            unsigned tex = img->texture ? textures.get(img->texture) : white_;
            glUniform3f(locRadial_, 0, 0, 0);
            if (img->type != ImageType::Filled) {
                quad(r, c, tex);
                continue;
            }
            float f = img->fillAmount();
            if (f <= 0.0f) continue;
            Rect part = r;
            Vec2 uv0{0, 0}, uv1{1, 1};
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
                glUniform3f(locRadial_, 1.0f, f, starts[std::clamp(img->fillOrigin, 0, 3)]);
                break;
            }
            }
            quad(part, c, tex, uv0, uv1);
            glUniform3f(locRadial_, 0, 0, 0);
        } else if (auto* t = dynamic_cast<Text*>(comp.get())) {
            if (t->text.empty()) continue;
            Color c = withAlpha(t->color * tintOf(t), alpha);
            TextRun run;
            run.text = t->text;
            run.bold = t->bold;
            run.size = static_cast<float>(t->fontSize);
            run.color = Color::white();
            for (const PlacedText& p : TextLayout::layout({run}, textScale, r, t->alignment, t->wrap, text_)) {
                auto piece = text_.piece(p.text, p.font, frame);
                if (piece.texture)
                    quad({p.x, p.top - static_cast<float>(piece.height), static_cast<float>(piece.width), static_cast<float>(piece.height)},
                         c, piece.texture, {0, 1}, {1, 0});
            }
        } else if (auto* rtx = dynamic_cast<RichText*>(comp.get())) {
            if (rtx->text.empty()) continue;
            Color tint = withAlpha(rtx->color * tintOf(rtx), alpha);
            auto runs = TextMarkup::parse(rtx->text, Color::white(), static_cast<float>(rtx->fontSize), false);
            for (const PlacedText& p : TextLayout::layout(runs, textScale, r, rtx->alignment, rtx->wrap, text_)) {
                auto piece = text_.piece(p.text, p.font, frame);
                if (piece.texture)
                    quad({p.x, p.top - static_cast<float>(piece.height), static_cast<float>(piece.width), static_cast<float>(piece.height)},
                         p.color * tint, piece.texture, {0, 1}, {1, 0});
            }
        } else if (auto* s = dynamic_cast<Slider*>(comp.get())) {
            // A track, the filled part and a handle, drawn from the value.
            float v = s->normalizedValue();
            float dim = s->interactable && PointerRouter::groupsAllowInteraction(o) ? 1.0f : 0.5f;
            Rect track{r.x, r.y + r.h * 0.35f, r.w, r.h * 0.3f};
            quad(track, withAlpha({0.22f, 0.22f, 0.24f, 1}, alpha * dim), white_);
            quad({track.x, track.y, track.w * v, track.h}, withAlpha({0.85f, 0.85f, 0.85f, 1}, alpha * dim), white_);
            float hw = std::max(4.0f, r.h * 0.6f);
            quad({r.x + r.w * v - hw * 0.5f, r.y + (r.h - r.h * 0.9f) * 0.5f, hw, r.h * 0.9f},
                 withAlpha({1, 1, 1, 1}, alpha * dim), white_);
        }
    }
}

void UiRenderer::draw(World& world, int width, int height, TextureCache& textures, std::optional<Vec2> hover,
                      std::uint64_t frame) {
    elements_ = 0;
    white_ = textures.white();
    struct Entry {
        int order;
        GameObject* object;
    };
    std::vector<Entry> entries;
    world.forEachObject([&](GameObject* o) {
        if (o->destroyed() || !o->activeInHierarchy() || !o->GetComponent<RectTransform>()) return;
        const Canvas* c = o->GetComponentInParent<Canvas>();
        if (!c || !c->enabled()) return;
        entries.push_back({c->sortingOrder, o});
    });
    if (!entries.empty()) {
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });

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
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        ui_.use();
        glUniform1i(ui_.uniform("uTex"), 0);
        glUniform2f(ui_.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
        glUniform3f(locRadial_, 0, 0, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao_);
        for (const Entry& e : entries) drawObject(world, e.object, textures, hovered, frame);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }
    text_.endFrame(frame);
}

} // namespace eng
