#pragma once
#include <memory>

namespace eng {
class Device;
}

namespace app {

class Session;

// The window device of this build, or null when it was built without one.
std::unique_ptr<eng::Device> makeDevice();
// Plays in real time until the window closes (or --seconds of play have passed).
int runWindowLoop(Session& session);

} // namespace app
