#pragma once
#include <string>
#include <vector>

namespace eng {

class Transform;

// An engine scene: a named set of root objects ("Start", "Loading", "Main", ...).
class EngineScene {
public:
    explicit EngineScene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<Transform*>& rootTransforms() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace eng
