#pragma once
#include "game/framework/CallBack.h"

// The tracking-permission step. The desktop has no such prompt: the answer is yes, at once.
class ATT {
public:
    static void OnReady(const CallBack<bool>& callback);
};
