#pragma once
// Where the walk to work lies: one straight way along +z from the bus stop across the road,
// through the entrance and the lobby, down two corridors to the security office's door.
// Everything a builder of this scene places is measured from these lines.
#include "engine/core/Math.h"

namespace scenes::firstnight {

// ---- the way in (z, metres)
constexpr float kSpawnZ = -64.0f;    // the guard steps off the night bus here
constexpr float kRoadNear = -38.0f;  // the road runs across the way between these two
constexpr float kRoadFar = -46.0f;
constexpr float kFacadeZ = 0.0f;      // the building's front wall
constexpr float kInnerDoorsZ = 4.0f;  // the glass doors between the porch and the lobby
constexpr float kLobbyEnd = 28.0f;
constexpr float kCrossWallZ = 60.0f;    // the first corridor ends in a wall with one doorway
constexpr float kOfficeDoorZ = 112.0f;  // the security office's door

// ---- widths and heights (metres)
constexpr float kEntranceHalfWidth = 1.5f;
constexpr float kEntranceHeight = 2.7f;
constexpr float kLobbyHalfWidth = 8.0f;
constexpr float kLobbyHeight = 4.0f;
constexpr float kCorridorHalfWidth = 1.4f;
constexpr float kCorridorHeight = 3.0f;
constexpr float kWallThickness = 0.2f;
constexpr float kFloorThickness = 0.1f;

// The corridors' cold blue-grey, as the corridor's camera shows it; the office door's end wall too.
constexpr eng::Color kCorridorWall{0.2f, 0.21f, 0.25f, 1};

// ---- the body's eye
constexpr float kEyeHeight = 1.6f;

// ---- what happens on the way (z of each zone's middle)
constexpr float kPorchZone = 2.2f;     // the street door swings shut behind the guard
constexpr float kRevealZone = 35.0f;   // he shows near the first corridor's end
constexpr float kCutZone = 44.0f;      // the view cuts to the corridor's camera...
constexpr float kCutBackZone = 49.0f;  // ...and back: he is gone
constexpr float kTrayZ = 82.0f;        // the kitchen nook's tray of pies
constexpr float kLoadZone = 110.6f;    // the office door: the night begins

} // namespace scenes::firstnight
