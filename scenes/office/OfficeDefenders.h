#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class OboronaPelkoVexo;

namespace scenes::office {

struct NightManagers;

// The two defenders inside the doors, Pelko at the left and Vexo at the right, who kick a
// gift out of the doorway to send the Vorlan off: their figures in the room (gone with it in
// a power-out), the gift controls in the two door views, the launch points and the pie and
// cup that fly. Their sounds go under `sounds`.
OboronaPelkoVexo* buildDefenders(eng::World& world, const NightManagers& night, eng::GameObject* sounds);

} // namespace scenes::office
