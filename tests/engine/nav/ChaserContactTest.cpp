/*
 * Plays a whole chase between a navigation agent and a player's capsule, with a trigger box on the
 * agent as the link between them. The test sets a new destination every frame, the physics step
 * reports contact to Bite, and Bite stops or resumes the agent. The counters on Bite then show
 * whether each contact began, lasted and ended the expected number of times.
 */
#include <gtest/gtest.h>

#include "NavTestKit.h"
#include "engine/physics/CharacterController.h"

using namespace eng;
using namespace nav_test;

namespace {

// An enemy's bite zone rides on its agent and meets the player's capsule.
struct Bite : Behaviour<Bite> {
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter(Collider* other) override {
        if (other->gameObject()->tag == "Player1") ++enters;
    }
    void OnTriggerStay(Collider* other) override {
        // The tag filter keeps other colliders, such as the floor, from stopping the agent.
        if (other->gameObject()->tag != "Player1") return;
        ++stays;
        auto* nav = GetComponent<NavMeshAgent>();
        // Repeated on each stay, so the agent is held for as long as the contact lasts, even
        // though the test keeps setting destinations. Only the exit lets it go.
        nav->setVelocity({});
        nav->Stop();
    }
    void OnTriggerExit(Collider* other) override {
        if (other->gameObject()->tag != "Player1") return;
        ++exits;
        GetComponent<NavMeshAgent>()->Resume();
    }
};

TEST(ChaserContactTest, ChaserReachesThePlayerBitesWhileTouchingAndFollowsWhenLeft) {
    World w;
    floor(w);
    GameObject* player = w.create("player");
    player->tag = "Player1";
    player->transform.localPosition = {0, 0.02f, 5};
    auto* cc = player->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};

    NavMeshAgent* enemy = agent(w, "enemy", {0, 0, -8}, 5.0f);
    auto* zone = enemy->gameObject()->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->size = {1.5f, 2, 1.5f};
    zone->center = {0, 1, 0};
    auto* bite = enemy->gameObject()->AddComponent<Bite>();

    // The enemy starts 13 m away and moves at 5 m/s, so it arrives in under 3 s; the rest of the 6
    // s is spent touching.
    for (int i = 0; i < 6 * 60; ++i) {
        enemy->SetDestination(player->transform.position());
        w.step(kFrame);
    }
    // One unbroken contact counts as one enter; an agent jittering at the edge of the zone would
    // raise this number.
    EXPECT_EQ(bite->enters, 1);
    EXPECT_GT(bite->stays, 20);
    EXPECT_TRUE(enemy->isStopped());
    EXPECT_LT(flatDistance(enemy->transform().position(), player->transform.position()), 2.0f);

    // The player runs off; the enemy is let go and catches up again.
    for (int i = 0; i < 60; ++i) {
        // At 8 m/s the player outruns the 5 m/s enemy, which guarantees that the contact breaks.
        // One second takes the player from z = 5 to about z = 13, still on the floor that ends at
        // 15.
        cc->Move({0, -0.01f, 8.0f / 60.0f});
        enemy->SetDestination(player->transform.position());
        w.step(kFrame);
    }
    EXPECT_EQ(bite->exits, 1);
    for (int i = 0; i < 5 * 60; ++i) {
        enemy->SetDestination(player->transform.position());
        w.step(kFrame);
    }
    EXPECT_EQ(bite->enters, 2);
    EXPECT_LT(flatDistance(enemy->transform().position(), player->transform.position()), 2.0f);
}

} // namespace
