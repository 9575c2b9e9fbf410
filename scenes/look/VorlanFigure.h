#pragma once
#include <string>

namespace eng {
class Animator;
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

struct VorlanLook {
    float height = 2.45f;       // metres, feet to crown
    bool eyeLight = false;      // a faint light of the eyes' own on the face and what is close by
    float hunch = 10.0f;        // degrees the upper body leans towards what it watches
};

// The Vorlan: a tall, thin, near-black figure with long arms and two glowing eyes, made of
// primitives. Its origin is between the feet and it faces its local +z. The parts hang
// under "body" (legs, torso, arms, head); the eyes are "body/head/eyeLeft" and
// "body/head/eyeRight", so animations can move the whole figure, its upper body or its head.
eng::GameObject* buildVorlanFigure(eng::World& world, eng::GameObject* parent, const std::string& name = "Vorlan",
                                   const VorlanLook& look = {});

// His four walks on an animator of the figure: he stands until one of the switches "walk1"
// to "walk4" is set, then keeps that walk, each with a pose of its own (a swinging shamble,
// a deep stoop, arms spread wide, a head-tilted lurch) so a glance tells them apart.
eng::Animator* addVorlanWalks(eng::GameObject* figure);

} // namespace scenes::look
