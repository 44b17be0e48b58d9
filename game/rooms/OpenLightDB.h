#pragma once
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A lamp drawn by an armature below it, switched by the MyCollButton on its object: it plays its
// opening or closing animation (forwards or backwards) and then holds the opened or closed pose.
class OpenLightDB : public eng::MonoBehaviour {
public:
    std::string startAnimName;
    bool isOpenBackPlay = false;
    std::string toOpenName;
    std::string openedName;
    bool isCloseBackPlay = false;
    std::string toCloseName;
    // Empty: the first frame of toOpenName, held.
    std::string closedName;
    bool isOpen = true;

    void Start() override;
    void Switch();

    static void Reflect(eng::FieldTable<OpenLightDB>& t);

private:
    void PlayOnce(const std::string& name, bool backwards);
    void OnComplete(const eng::AnimationEvent& e);

    eng::Ref<eng::Armature> armature_;
    // The pose of the current state is being held; its clip is started once per state, since a
    // held clip completes again on every frame it is restarted.
    bool holding_ = false;
};
