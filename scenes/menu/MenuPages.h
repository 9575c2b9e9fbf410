#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

// A page of the evening paper: masthead, headline, a dark photograph of the block with
// one lit window, and the advert's text in a column beside it; a page turns as it shows.
// Hidden; named "gzaeta".
eng::GameObject* buildNewspaper(eng::World& world, eng::GameObject* canvas);
// Black, a pulsing word, a hint for the night, and two eyes in the corner, over a low drone.
// Hidden; named "loading".
eng::GameObject* buildLoadingScreen(eng::World& world, eng::GameObject* canvas);

} // namespace scenes::menu
