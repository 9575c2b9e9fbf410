#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace eng {

struct Texture;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Behaviour<Image, Graphic> {
public:
    std::shared_ptr<Texture> texture;  // null: plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0 left/bottom/top, 1 right/top/...

    float fillAmount() const { return fill_; }
    // Kept within [0, 1]: a value above 1 becomes exactly 1, below 0 exactly 0.
    void setFillAmount(float v) { fill_ = v > 1.0f ? 1.0f : (v < 0.0f ? 0.0f : (v == v ? v : 0.0f)); }

private:
    float fill_ = 1.0f;
};

} // namespace eng
