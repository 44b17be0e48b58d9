#pragma once
#include "engine/core/MonoBehaviour.h"

class MyCollButton;

// The collider button on the behaviour's own object; with addWhenMissing one is added when there
// is none, else the result may be null (the prop then does not answer, and says so in the log).
MyCollButton* OwnButton(eng::MonoBehaviour& owner, bool addWhenMissing);
