// Transform: placement of a game object relative to its parent.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

// Placement of a game object relative to its parent, and its place among its siblings.
// Rotation is kept as Euler angles; drawing and physics use only z.
class Transform : public Component {
public:
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};

    // The UI walks ask this of every object several times a frame: cheaper than a cast.
    virtual RectTransform* AsRectTransform() { return nullptr; }

    Affine2D localMatrix() const;
    Affine2D localToWorldMatrix() const;
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().Apply(world); }
    Vector3 TransformVector(Vector3 local) const { return localToWorldMatrix().ApplyVector(local); }

    Transform* parent() const;
    Transform& root() const;
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name; "a/b" walks down by names.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& other) const;

    // Called after the parent changed, so specialised transforms can follow their new parent.
    virtual void OnTransformParentChanged() {}
    virtual void CopyPlacementFrom(const Transform& other);
};

}  // namespace engine
