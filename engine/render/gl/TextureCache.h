#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/MipChain.h"

namespace eng {

// GL copies of the engine's textures, uploaded on first use and again after a version bump.
// The pixels stay on the CPU side, so a lost context only costs a re-upload.
class TextureCache {
public:
    // A shared texture (a material's or an image's); the white texture for null.
    unsigned get(const std::shared_ptr<Texture>& texture);
    unsigned white();
    void sweep();         // drop copies of textures that no longer exist
    void forgetGpu();     // the context is gone
    void releaseGpu();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        unsigned id = 0;
        std::uint64_t version = 0;
    };
    unsigned upload(const Texture& t, unsigned existing);
    std::unordered_map<const Texture*, Entry> entries_;
    MipChain mips_;
    unsigned white_ = 0;
};

} // namespace eng
