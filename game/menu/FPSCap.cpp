/*
 * Turns vertical sync off and asks the renderer for 120 frames a second on Awake.
 */
#include "game/menu/FPSCap.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace {

constexpr int kTargetFrameRate = 120;

} // namespace

void FPSCap::Awake() {
    eng::RenderSettings& rs = world().renderSettings();
    rs.targetFrameRate = kTargetFrameRate;
    rs.vSyncCount = 0;
}
