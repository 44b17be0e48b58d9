/*
 * Reads the name from TypeInfo here because the header only forward-declares that class.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace eng {

std::string_view Component::typeName() const { return typeInfo_ ? std::string_view(typeInfo_->name) : ""; }

}  // namespace eng
