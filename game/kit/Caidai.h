#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class MyCollButton;

// Party streamers: each tap pops the next streamer with a cheer; after the last, one tap pops them
// all and the round starts again.
class Caidai : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::ParticleSystem>> allpartic;
    int index = 0;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void Pop();

    static void Reflect(eng::FieldTable<Caidai>& t) { t.Field("allpartic", &Caidai::allpartic); }
};
