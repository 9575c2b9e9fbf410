// A button remembers the canvas groups above it, so its answer must follow every change:
// a group switched, added, removed or disabled, and the button moved under other parents.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/CanvasWorld.h"

using namespace eng;

namespace {

TEST(ButtonGroups, InteractableFollowsTheGroupsAboveIt) {
    testsupport::CanvasWorld ui;
    World& w = ui.world;
    GameObject* panel = w.create("panel", ui.canvas);
    GameObject* inner = w.create("inner", panel);
    auto* button = w.create("button", inner)->AddComponent<Button>();
    w.step(1.0 / 60);
    EXPECT_TRUE(button->isInteractable());

    auto* group = panel->AddComponent<CanvasGroup>();
    EXPECT_TRUE(button->isInteractable());
    group->interactable = false;
    EXPECT_FALSE(button->isInteractable()) << "group switched off";
    group->setEnabled(false);
    EXPECT_TRUE(button->isInteractable()) << "group disabled";
    group->setEnabled(true);
    EXPECT_FALSE(button->isInteractable());

    // Out from under the group, and back.
    button->gameObject()->setParent(ui.canvas);
    EXPECT_TRUE(button->isInteractable()) << "moved out";
    button->gameObject()->setParent(inner);
    EXPECT_FALSE(button->isInteractable()) << "moved back";
    inner->setParent(ui.canvas);
    EXPECT_TRUE(button->isInteractable()) << "its parent moved out";

    // A group that goes stops counting once it is gone.
    auto* own = button->gameObject()->AddComponent<CanvasGroup>();
    own->interactable = false;
    EXPECT_FALSE(button->isInteractable()) << "group on the button itself";
    w.Destroy(own);
    w.step(1.0 / 60);
    EXPECT_TRUE(button->isInteractable()) << "group destroyed";

    // A copy answers for its own parents.
    inner->setParent(panel);
    GameObject* copy = w.Instantiate(button->gameObject(), {}, {}, ui.canvas);
    EXPECT_FALSE(button->isInteractable());
    EXPECT_TRUE(copy->GetComponent<Button>()->isInteractable());
}

} // namespace
