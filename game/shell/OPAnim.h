#pragma once
#include <string>
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// An opening cartoon of two clips played one after the other; when both have played it is
// marked as watched and the loading screen follows.
class OPAnim : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Armature> lUAC;
    eng::Ref<eng::Armature> rUAC;

    void Start() override;

    static void Reflect(eng::FieldTable<OPAnim>& t);

private:
    void OnLeftComplete(const std::string& animation);
    void OnRightComplete(const std::string& animation);
};
