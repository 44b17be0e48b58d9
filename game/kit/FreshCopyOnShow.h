#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Gives a place a new copy of its content every time it is shown, and throws the copy away when
// it is hidden: whatever was played there last time starts over, and nothing keeps pointing at
// the old copy's behaviours.
class FreshCopyOnShow : public eng::MonoBehaviour {
public:
    std::string templatePath;  // the content's template, a resource path

    void OnEnable() override;
    void OnDisable() override;
    eng::GameObject* copy() const { return copy_.get(); }

    static void Reflect(eng::FieldTable<FreshCopyOnShow>& t);

private:
    eng::Ref<eng::GameObject> copy_;
};
