#pragma once
#include <functional>

// The game's callbacks without a result, for completion and report hooks.
template <class... Args>
using CallBack = std::function<void(Args...)>;
