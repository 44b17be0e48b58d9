/*
 * Provides a scene's object under MyGlobal, loading its template by enum name when there is none
 * yet. Begin either finds the object and sets ready_ at once or starts a load that ends in Finish,
 * which sets ready_ or failed_.
 */
#include "game/shell/SceneObjectLoad.h"

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/MyGlobal.h"

void SceneObjectLoad::Begin() {
    MyGlobal* global = MyGlobal::Instance();
    // An entry whose object is null counts as missing and is loaded again.
    if (auto it = global->allSceneObj.find(scene_); it != global->allSceneObj.end() && it->second) {
        ready_ = true;
        return;
    }
    request_ = eng::Resources::LoadAsync<eng::GameObject>("SceneObjs/" + eng::EnumName(scene_));
    // The load runs on the shared host so that it finishes even if the loading screen goes away.
    auto self = shared_from_this();
    // self keeps this object alive until Finish has run, so it must already be owned by a
    // shared_ptr when Begin is called.
    CoroutineUtils::StartCoroutine_z(
        DelayToInvoke::DelayToInvokeUntil([self] { self->Finish(); }, [self] { return self->request_->isDone; }));
}

void SceneObjectLoad::Finish() {
    const std::string name = eng::EnumName(scene_);
    eng::GameObject* tpl = request_->asset<eng::GameObject>();
    // Loading is not enough: the template must also carry the scene's enum name.
    if (!tpl || tpl->name() != name) {
        eng::Debug::LogError("Scene switch: SceneObjs/" + name + (tpl ? " is not a scene object named " + name : " cannot be loaded") +
                             "; staying in the scene that was left");
        failed_ = true;
        return;
    }
    MyGlobal* global = MyGlobal::Instance();
    const eng::Vector3 origin{0, 0, 0};
    const eng::Quaternion unrotated{1, 0, 0, 0};
    eng::GameObject* obj = eng::World::Current().Instantiate(tpl, global->transform(), false, &origin, &unrotated);
    obj->set_name(name);
    obj->SetActive(false);
    // The object is registered before ready_ is set, so whoever sees ready_ can find it in the
    // map.
    global->allSceneObj[scene_].Reset(obj);
    ready_ = true;
}
