#pragma once
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

struct PostLook;

// The film look laid over the 3D view already in the window's framebuffer, before the UI:
// the grade (lift and gain per channel) with the vignette and grain in one blended pass, the
// monitor's scanlines when a monitor camera drew, and at High a soft glow from a
// sixteenth-size copy screened over it.
class PostPass {
public:
    bool init(std::string& error);
    void forgetGpu();
    void releaseGpu();

    // Whether the pass can take the view from a texture of the window's size instead of the
    // window's own picture (then the view need not be copied into the window first).
    bool readsPicture(const PostLook& look, bool glow);
    // Builds the pass that reads the view from a texture; false when the driver refused it.
    bool pictureShadeReady();
    // `quadVao` is the unit quad; `glow` asks for the bright parts' glow. With `picture`, a
    // texture of the window's size holding the whole view, the pass reads the view from it
    // and overwrites the window. With `part`, only that part of the window.
    void draw(const PostLook& look, int width, int height, float time, bool monitor, bool glow, unsigned quadVao,
              unsigned picture = 0, const PixelRect* part = nullptr);

private:
    void ensureGlow(int w, int h);
    void dropGlow();
    bool glowReady();

    ShaderProgram shade_, blur_, screen_, shadeFromPicture_;
    enum class Build { Unbuilt, Built, Failed };
    Build fromPicture_ = Build::Unbuilt;
    Build glow_ = Build::Unbuilt;
    // The picture halved twice over: a quarter, then a sixteenth of each side.
    unsigned quarterFbo_ = 0, quarterTex_ = 0, smallFbo_ = 0, smallTex_ = 0;
    unsigned blurFbo_ = 0, blurTex_ = 0;  // the small copy's bright parts, blurred
    int glowW_ = 0, glowH_ = 0;
};

} // namespace eng
