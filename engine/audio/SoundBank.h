#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

// One sound of the bank and the length it is made to.
struct SoundInfo {
    std::string name;
    float length = 0.0f;  // seconds
    bool loops = false;   // made to repeat without a seam
};

// Every sound of the game, synthesised from fixed seeds when its samples are first read: the
// same samples on every run and every device, no recorded files to ship, and no start-up
// wait for sounds a run never plays.
class SoundBank {
public:
    static constexpr int kSampleRate = 22050;

    SoundBank();

    // The bank made once for the whole run.
    static const SoundBank& shared();
    // The catalogue, in a fixed order.
    static const std::vector<SoundInfo>& sounds();

    // An unknown name gets one log line and a short silent clip.
    std::shared_ptr<const AudioClip> get(std::string_view name) const;
    bool has(std::string_view name) const;
    // How many times this bank has synthesised the sound: never more than once, and not
    // before its samples were read.
    int timesMade(std::string_view name) const;

private:
    mutable std::mutex lock_;
    mutable std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    mutable std::map<std::string, std::shared_ptr<std::atomic<int>>, std::less<>> made_;
    std::shared_ptr<const AudioClip> silence_;
};

} // namespace eng
