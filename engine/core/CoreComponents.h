/*
 * Declares the core registration call, which needs only a forward declaration of the registry.
 */
#pragma once

namespace eng {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& r);

}  // namespace eng
