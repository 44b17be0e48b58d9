#pragma once

namespace eng {

class EngineScene;
class GameObject;
class Transform;

// Copies an object tree: names, active flags, layers, tags, local poses, and every registered
// component with its serialised fields and enabled flag. References that point inside the original
// tree are remapped to the copy. The copy is built switched off and takes the original's active
// flag only once every field is copied, so it wakes (if its place is awake) with its data in place.
// As a root of a scene:
GameObject* CloneHierarchy(const GameObject& original, EngineScene* into);
// As the last child of a parent:
GameObject* CloneHierarchy(const GameObject& original, Transform* parent);

}  // namespace eng
