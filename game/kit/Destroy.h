#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

// Ends its own object once `tiem` seconds have run out (a sign that is only there for a while).
class Destroy : public eng::MonoBehaviour {
public:
    float tiem = 0;

    void Update() override;

    static void Reflect(eng::FieldTable<Destroy>& t) { t.Field("tiem", &Destroy::tiem); }
};
