/*
 * Ties each component class to the name by which it can be looked up in a registry passed in by
 * the caller. It keeps no state of its own, and each class must be a complete type here, hence the
 * long include list.
 */
#include "game/framework/FrameworkComponents.h"

#include "game/framework/AudioManager.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/CoroutineHelper.h"
#include "game/framework/DoorType.h"
#include "game/framework/Effect.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/InAppReview.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyFlurry.h"
#include "game/framework/SaveReadInfo.h"
#include "game/framework/SelectRoomMag.h"
#include "game/framework/SpriteDrag.h"

void RegisterFrameworkComponents(eng::ComponentRegistry& r) {
    r.Register<CoroutineHelper>("CoroutineHelper");
    r.Register<GameObjectPool>("GameObjectPool");
    r.Register<InAppReview>("InAppReview");
    r.Register<MyEvent>("MyEvent");
    r.Register<MyFlurry>("MyFlurry");
    r.Register<SaveReadInfo>("SaveReadInfo");
    // The registered name leaves out the Util namespace, so it differs from the qualified C++
    // name.
    r.Register<Util::SpriteDrag>("SpriteDrag");
    r.Register<DoorType>("DoorType");
    r.Register<SelectRoomMag>("SelectRoomMag");
    r.Register<Effect>("Effect");
    r.Register<AudioManager>("AudioManager");
    r.Register<AudioSourceItem>("AudioSourceItem");
}
