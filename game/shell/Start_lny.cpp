/*
 * Moves the wand object to the position of the bone "wand" once per frame, in a loop that starts
 * when the component is enabled.
 */
#include "game/shell/Start_lny.h"

#include "engine/anim/Bone.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"

void Start_lny::Awake() { UAC.Reset(GetComponentInChildren<eng::Armature>(true)); }

void Start_lny::OnEnable() { StartCoroutine(FollowWand()); }

eng::Routine Start_lny::FollowWand() {
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    while (true) {
        // Checked anew in each pass, so a missing armature, wand or bone skips the frame without
        // ending the loop.
        if (UAC && wandTf)
            if (eng::Bone* bone = UAC->GetBone("wand")) {
                eng::Transform* anim = UAC->transform();
                // The bone supplies x and y in the armature's space; TransformPoint turns the
                // point into a world position.
                const eng::Vector3 inAnim{bone->x(), bone->y(), anim->localPosition().z};
                wandTf->set_position(anim->TransformPoint(inAnim));
            }
        co_await eng::NextFrame();
    }
}

void Start_lny::Reflect(eng::FieldTable<Start_lny>& t) { t.Field("wandTf", &Start_lny::wandTf); }
