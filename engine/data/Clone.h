#pragma once

namespace eng {

class EngineScene;
class GameObject;

// Copies an object tree into a scene as a root, without waking it: names, active flags, layers,
// tags, local poses, and every registered component with its serialised fields. References that
// point inside the original tree are remapped to the copy.
GameObject* CloneHierarchy(const GameObject& original, EngineScene* into);

}  // namespace eng
