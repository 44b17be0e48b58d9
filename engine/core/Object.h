#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// Shared with every Ref to an object; flips once when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of game objects and components: a name, an id and a life token that weak handles watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void set_name(std::string n) { name_ = std::move(n); }
    uint64_t GetInstanceID() const { return id_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

    // Marks the object dead for every Ref; memory is released by its owner.
    void Kill() { life_->alive = false; }
    // Destroy was called and the end of the frame has not come yet; frame passes skip it.
    bool destroyRequested() const { return destroyRequested_; }

protected:
    std::string name_;

private:
    friend class World;
    bool destroyRequested_ = false;
    uint64_t id_;
    std::shared_ptr<LifeToken> life_;
};

// True when the pointer is non-null and its object has not been destroyed.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace eng
