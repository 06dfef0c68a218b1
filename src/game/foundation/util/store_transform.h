#pragma once

#include "game/prelude.h"

namespace vorn {

/// A snapshot of an object's place under its parent.
struct StoreLocalTransform {
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.f};

    StoreLocalTransform() = default;
    explicit StoreLocalTransform(Ref<Object> origin);
    void PasteTo(Ref<Object> destination) const;
};

/// A snapshot of an object's place under its parent and in the world.
struct StoreTransform : StoreLocalTransform {
    Vec3 position;
    Quat rotation;

    void Set(Ref<Object> origin);
    /// The world's position and rotation win over the local ones.
    void Make(Ref<Object> destination) const;
    void SetLocal(Ref<Object> origin);
    void MakeLocal(Ref<Object> destination) const { PasteTo(destination); }
};

}  // namespace vorn
