// Tests of the scene tree: parents, siblings, finding, persistent objects.
#include <gtest/gtest.h>

#include "engine/core/all.h"

using namespace engine;

namespace {

// Builds small trees of objects and checks how they are searched, moved and ordered. Markers carry
// an id, so a test can tell which object a search came back with. Objects are made through static
// calls that name no engine, so each test creates its Engine first and keeps it alive to the end.
class Marker : public Behaviour {
public:
    int id = 0;
};

Marker& Mark(GameObject& go, int id) {
    auto& m = go.AddComponent<Marker>();
    m.id = id;
    return m;
}

}  // namespace

TEST(Hierarchy, ComponentSearchOrderInChildrenAndParents) {
    Engine e;
    auto& root = GameObject::Create("Root");
    auto& a = GameObject::Create("A", &root.transform());
    auto& a1 = GameObject::Create("A1", &a.transform());
    auto& b = GameObject::Create("B", &root.transform());
    Mark(a1, 2);
    Mark(b, 3);
    // Depth-first: A's subtree comes before its later sibling B.
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 2);
    // Only A is switched off, yet A1 below it drops out of the search as well. Passing true brings
    // it back.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 3);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->id, 2);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    Mark(root, 1);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 1);  // self first
    EXPECT_EQ(a1.GetComponentInParent<Marker>()->id, 2);      // self, then ancestors
    // A has no marker of its own, so the search climbs to Root. It works although A is still
    // switched off.
    EXPECT_EQ(a.GetComponentInParent<Marker>()->id, 1);
}

TEST(Hierarchy, FindSeesActiveObjectsOnlyAndChildrenByPath) {
    Engine e;
    auto& menu = GameObject::Create("Menu");
    auto& box = GameObject::Create("ExitBox", &menu.transform());
    GameObject::Create("Ya", &box.transform()).tag = "Answer";
    // Ya itself is not touched; its parent being inactive is enough to hide it from the global
    // searches.
    box.SetActive(false);
    EXPECT_EQ(GameObject::Find("Ya"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Answer"), nullptr);
    EXPECT_NE(menu.transform().Find("ExitBox/Ya"), nullptr);  // child lookup sees inactive ones
    box.SetActive(true);
    EXPECT_NE(GameObject::Find("Ya"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Answer").size(), 1u);
    // One Transform each for Menu, ExitBox and Ya.
    EXPECT_EQ(FindObjectsOfType<Transform>().size(), 3u);
}

TEST(Hierarchy, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    Engine e;
    auto& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localScale = {2, 2, 1};
    parent.transform().localEulerAngles = {0, 0, 90};
    auto& child = GameObject::Create("Child");
    child.transform().localPosition = {1, 1, 0};

    // With true the local values are recalculated, so the child stays at (1, 1) with a world scale
    // of 1 under a parent that is moved, turned and doubled.
    child.transform().SetParent(&parent.transform(), true);
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(child.transform().lossyScale().x, 1, 1e-4);

    // Detaching with true brings the local position back to (1, 1). Attaching with false then
    // keeps those local numbers and lets the parent move the child.
    child.transform().SetParent(nullptr, true);
    child.transform().SetParent(&parent.transform(), false);
    p = child.transform().position();
    // (1, 1) scaled by 2, turned a quarter left, moved by (10, 0).
    EXPECT_NEAR(p.x, 8, 1e-4);
    // Scaling gives (2, 2), the quarter turn (-2, 2), and the parent's position (8, 2).
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-4);
    // The inverse undoes the three steps and returns the local (1, 1).
    Vector3 back = parent.transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
}

TEST(Hierarchy, SiblingOrder) {
    Engine e;
    auto& parent = GameObject::Create("P");
    auto& a = GameObject::Create("a", &parent.transform());
    auto& b = GameObject::Create("b", &parent.transform());
    auto& c = GameObject::Create("c", &parent.transform());
    // The order is now b, c, a, and moving c to index 0 below makes it c, b, a.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
    c.transform().SetSiblingIndex(0);
    EXPECT_EQ(parent.transform().GetChild(0)->gameObject().name, "c");
    // There are three children; an index past the end gives null.
    EXPECT_EQ(parent.transform().GetChild(5), nullptr);
}
