// Buttons, sliders and the UI renderer remember the canvas groups above an element, so
// their answers must follow every change: a group switched, added, removed or disabled,
// and the element moved under other parents.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/CanvasWorld.h"

using namespace eng;

namespace {

// Changes the hierarchy above a UI element step by step and asks the element again after each
// change, so an answer remembered from before shows up as a wrong one. The typed suite runs one
// script for both Button and Slider, asking whether the control is interactable. A separate test
// asks a RectTransform's groups for the combined alpha and the canvas above a label. The steps
// build on one another, so their order matters.
template <class T>
class GroupsAbove : public ::testing::Test {};
using GroupedControls = ::testing::Types<Button, Slider>;
TYPED_TEST_SUITE(GroupsAbove, GroupedControls);

TYPED_TEST(GroupsAbove, InteractableFollowsTheGroupsAboveIt) {
    testsupport::CanvasWorld ui;
    World& w = ui.world;
    GameObject* panel = w.create("panel", ui.canvas);
    GameObject* inner = w.create("inner", panel);
    auto* button = w.create("button", inner)->AddComponent<TypeParam>();
    w.step(1.0 / 60);
    // Asked before any group exists, so there is an early answer that could go stale.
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
    // Here the control keeps its parent and only an ancestor moves, which the control must notice
    // all the same.
    inner->setParent(ui.canvas);
    EXPECT_TRUE(button->isInteractable()) << "its parent moved out";

    // A group that goes stops counting once it is gone.
    GameObject* self = button->gameObject();
    // Going through a plainly typed GameObject pointer avoids the template keyword that a member
    // template call on the dependent button expression would need.
    auto* own = self->AddComponent<CanvasGroup>();
    own->interactable = false;
    EXPECT_FALSE(button->isInteractable()) << "group on the button itself";
    w.Destroy(own);
    w.step(1.0 / 60);
    // The group was destroyed with interactable still false, so a control that kept counting it
    // would go on answering false.
    EXPECT_TRUE(button->isInteractable()) << "group destroyed";

    // A copy answers for its own parents.
    inner->setParent(panel);
    // The original sits under the panel whose group is switched off, while the copy goes straight
    // under the canvas. If the copy reused the original's remembered groups, it would answer false
    // too.
    GameObject* copy = w.Instantiate(button->gameObject(), {}, {}, ui.canvas);
    EXPECT_FALSE(button->isInteractable());
    EXPECT_TRUE(copy->GetComponent<TypeParam>()->isInteractable());
}

TEST(GroupsAbove, AlphaAndCanvasFollowTheParents) {
    testsupport::CanvasWorld ui;
    World& w = ui.world;
    GameObject* panel = w.create("panel", ui.canvas);
    GameObject* label = w.create("label", panel);
    auto* rt = label->AddComponent<RectTransform>();
    EXPECT_EQ(rt->groups().canvas(label), ui.canvas->GetComponent<Canvas>());
    EXPECT_FLOAT_EQ(rt->groups().alpha(label), 1.0f);
    auto* outer = panel->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    EXPECT_FLOAT_EQ(rt->groups().alpha(label), 0.5f) << "group added above";
    label->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // 0.5 from the panel's group times 0.5 from the label's own.
    EXPECT_FLOAT_EQ(rt->groups().alpha(label), 0.25f) << "groups multiply";
    outer->alpha = 0.0f;
    // Only a value changes here, not the hierarchy, so remembering the groups is fine but
    // remembering their product is not.
    EXPECT_FLOAT_EQ(rt->groups().alpha(label), 0.0f) << "value read at the ask";
    outer->setEnabled(false);
    // The disabled group's zero drops out of the product and leaves the label's own 0.5.
    EXPECT_FLOAT_EQ(rt->groups().alpha(label), 0.5f) << "disabled group";

    GameObject* loose = w.create("loose");
    label->setParent(loose);
    // The new parent stands at the root with no canvas above it.
    EXPECT_EQ(rt->groups().canvas(label), nullptr) << "off the canvas";
    label->setParent(panel);
    EXPECT_EQ(rt->groups().canvas(label), ui.canvas->GetComponent<Canvas>()) << "back on it";
}

} // namespace
