/*
 * Gives each object the next id from one counter and a life token, cleared on destruction.
 */
#include "engine/core/Object.h"

namespace eng {

namespace {
uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++), life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace eng
