/*
 * Keeps the hub's object across scene loads, starting at Awake.
 */
#include "game/framework/MyEvent.h"

void MyEvent::Awake() { eng::DontDestroyOnLoad(gameObject()); }
