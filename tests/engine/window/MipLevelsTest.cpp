// The mipmap levels made on the CPU match what the driver's own generator makes, so the
// picture of a minified texture is the same as when the driver built them.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/TextureFactory.h"
#include "engine/render/gl/MipChain.h"
#include "tests/engine/window/WindowFixture.h"

namespace {

// The few GL calls the test makes itself, from the window's context.
struct Gl {
    // These initialisers run whenever a Gl is constructed, so one may only be made once the
    // window's context exists, inside a test body.
    PFNGLGENTEXTURESPROC genTextures = load<PFNGLGENTEXTURESPROC>("glGenTextures");
    PFNGLDELETETEXTURESPROC deleteTextures = load<PFNGLDELETETEXTURESPROC>("glDeleteTextures");
    PFNGLBINDTEXTUREPROC bindTexture = load<PFNGLBINDTEXTUREPROC>("glBindTexture");
    PFNGLPIXELSTOREIPROC pixelStorei = load<PFNGLPIXELSTOREIPROC>("glPixelStorei");
    PFNGLTEXIMAGE2DPROC texImage2D = load<PFNGLTEXIMAGE2DPROC>("glTexImage2D");
    PFNGLGENERATEMIPMAPPROC generateMipmap = load<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = load<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = load<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers");
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = load<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = load<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D");
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = load<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
    PFNGLREADPIXELSPROC readPixels = load<PFNGLREADPIXELSPROC>("glReadPixels");
    template <class F>
    static F load(const char* name) {
        // SDL returns null for a function it cannot find, so pointers need a check before they are
        // called.
        return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    }
};

using WindowMipLevels = testsupport::WindowTest;

// Uploads the same pixels once, lets the driver make the smaller levels, then compares each with
// the level MipChain made, byte by byte.
TEST_F(WindowMipLevels, MatchTheDriversOwnWithinOneStep) {
    const Gl gl;
    ASSERT_TRUE(gl.genTextures && gl.generateMipmap && gl.framebufferTexture2D && gl.readPixels);
    // A noisy texture of even sides and the monitor's odd-sized one.
    const struct {
        int w, h;
    } sizes[] = {{64, 64}, {192, 108}, {37, 11}};
    for (const auto& size : sizes) {
        auto tex = eng::TextureFactory::noise(size.w, size.h, {0.1f, 0.2f, 0.3f}, {0.9f, 0.7f, 0.5f}, 11);
        GLuint id = 0, fbo = 0;
        gl.genTextures(1, &id);
        gl.bindTexture(GL_TEXTURE_2D, id);
        // Alignment 1 means rows follow each other without padding, which is how both the source
        // pixels and the read-back buffer are laid out.
        gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.pixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width, tex->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, tex->pixels.data());
        gl.generateMipmap(GL_TEXTURE_2D);
        gl.genFramebuffers(1, &fbo);
        // OpenGL ES has no call to read a texture directly, so each level is attached to this
        // framebuffer and read from there.
        gl.bindFramebuffer(GL_FRAMEBUFFER, fbo);

        eng::MipChain chain;
        chain.build(tex->width, tex->height, tex->pixels.data());
        // Without a level the loop below would compare nothing and still pass.
        ASSERT_GT(chain.levels(), 0);
        for (int i = 0; i < chain.levels(); ++i) {
            const eng::MipChain::Level l = chain.level(i);
            // The chain leaves out the full-size picture, so its level 0 is the driver's level 1.
            // For 37x11 that is 18x5, since halves are rounded down.
            gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, i + 1);
            ASSERT_EQ(gl.checkFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
            // Sized from the chain's own level, four bytes a pixel; the comparison reads as many
            // bytes from l.pixels.
            std::vector<std::uint8_t> driver(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height) * 4);
            gl.readPixels(0, 0, l.width, l.height, GL_RGBA, GL_UNSIGNED_BYTE, driver.data());
            int worst = 0;
            // Bytes are widened to int before the subtraction, so a difference below zero does not
            // wrap around.
            for (std::size_t k = 0; k < driver.size(); ++k) worst = std::max(worst, std::abs(driver[k] - l.pixels[k]));
            // One step of 255 is allowed, since drivers may round the averages differently.
            EXPECT_LE(worst, 1) << size.w << "x" << size.h << " level " << i + 1 << " (" << l.width << "x" << l.height << ")";
        }
        gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.deleteFramebuffers(1, &fbo);
        gl.deleteTextures(1, &id);
    }
}

} // namespace
