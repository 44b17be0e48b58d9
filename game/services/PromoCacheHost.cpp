/*
 * Hands out the cache host, made when first asked for.
 */
#include "game/services/PromoCacheHost.h"

#include "game/services/PersistentInstance.h"

PromoCacheHost* PromoCacheHost::Instance() { return PersistentInstance(kObjectName, instance_); }
