// Transform: local and world placement, parents and sibling order.
#include "engine/core/transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Stores only local placement and derives world values on demand by walking up the parents, so
// moving a parent moves its children without any update. Position goes through full matrices,
// while angles are added and scales multiplied axis by axis. Reparenting moves the owning pointer
// between a parent's child list and a scene's root list, and the sibling index is the place in
// that list.
Affine2D Transform::localMatrix() const { return Affine2D::TRS(localPosition, localEulerAngles.z, localScale); }

Affine2D Transform::localToWorldMatrix() const {
    Affine2D m = localMatrix();
    // Each ancestor is multiplied on the left, so a point passes through the object's own matrix
    // first and the topmost parent's last.
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

Vector3 Transform::position() const { return localToWorldMatrix().Apply({0, 0, 0}); }

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEulerAngles;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) e += p->transform().localEulerAngles;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Transform* p = parent();
    // Undoes the sum in eulerAngles: a world z of 50 under parents adding up to 30 is stored as
    // 20.
    localEulerAngles = p ? world - p->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) s = Vector3::Scale(s, p->transform().localScale);
    return s;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform&>(*t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = gameObject();
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop

    // The world values are read before the move, since all three are computed through the old
    // parent chain, which is lost once the object is relinked.
    Vector3 worldPos = position();
    Vector3 worldEuler = eulerAngles();
    Vector3 worldScale = lossyScale();
    Scene* scene = go.scene();

    std::unique_ptr<GameObject> owned;
    if (GameObject* old = go.parent_) {
        auto& siblings = old->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &go; });
        owned = std::move(*it);
        siblings.erase(it);
    } else if (scene) {
        owned = scene->Release(go);
    }
    if (!owned) return;

    bool wasActive = go.activeInHierarchy_;
    if (newParent) {
        GameObject& np = newParent->gameObject();
        owned->parent_ = &np;
        owned->scene_ = nullptr;
        np.children_.push_back(std::move(owned));
    } else {
        Scene* target = scene ? scene : &Engine::current().targetScene();
        target->Adopt(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: world 2 under a parent of 4 gives local 0.5. A zero
        // parent scale cannot be divided out, so the world value itself becomes the local one.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }

    // Active state depends on the ancestors, so it is recomputed after relinking and the tree is
    // activated or deactivated only if it differs from the value saved before. A root counts as
    // having an active parent.
    go.RefreshActiveInHierarchy(go.parent_ ? go.parent_->activeInHierarchy_ : true);
    if (wasActive != go.activeInHierarchy_) {
        if (go.activeInHierarchy_)
            Engine::current().ActivateTree(go);
        else
            Engine::current().DeactivateTree(go);
    }
    OnTransformParentChanged();
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject().children();
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return &ch[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    // Animators look their paths up every frame: the parts are read in place.
    const Transform* t = this;
    std::string_view rest(path);
    // For "a/b" the first pass takes "a" and leaves "b"; the second finds no slash, takes "b"
    // whole and empties the rest. An empty path returns this transform.
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        const Transform* next = nullptr;
        // Among children of the same name the first in sibling order wins, and a later failure
        // does not go back to try the others.
        for (auto& c : t->gameObject().children())
            if (c->name == part) {
                next = &c->transform();
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

namespace {
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& go) {
    if (GameObject* p = go.parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&p->children());
    return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject& go = gameObject();
    const std::vector<std::unique_ptr<GameObject>>* list = SiblingList(go);
    if (!list && go.scene()) list = &go.scene()->roots();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& go = gameObject();
    auto* list = SiblingList(go);
    if (!list && go.scene()) list = const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go.scene()->roots());
    if (!list) return;
    int from = GetSiblingIndex();
    // Clamping is what lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == index) return;
    auto owned = std::move((*list)[static_cast<std::size_t>(from)]);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and inserts
    // at the end, giving B, C, A.
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition = other.localPosition;
    localEulerAngles = other.localEulerAngles;
    localScale = other.localScale;
}

}  // namespace engine
