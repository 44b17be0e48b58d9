#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// Press and release each play an animation of the object's own armature: state[0] on the press,
// state[1] on the release (a squeaky toy). With fewer than two names it does nothing.
class Dragtoplay : public eng::MonoBehaviour {
public:
    std::vector<std::string> state;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<Dragtoplay>& t);

private:
    void PlayState(size_t index);
};
