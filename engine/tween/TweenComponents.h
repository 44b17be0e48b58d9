#pragma once

namespace eng {

class ComponentRegistry;

// The tween library's component types.
void RegisterTweenComponents(ComponentRegistry& r);

}  // namespace eng
