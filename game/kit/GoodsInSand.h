#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Goods;

// An item lying half buried in sand: below maskY_W it is drawn in the sand colour, with a wavy
// edge, until it is first picked up; from then on it looks plain.
class GoodsInSand : public eng::MonoBehaviour {
public:
    eng::Ref<Goods> goods;
    eng::Color maskColor{0xE8 / 255.0f, 0xD4 / 255.0f, 0xA1 / 255.0f, 1};
    float maskY_W = 0;
    float distortionMagnitude = 0.09f;
    float distortionInverseWaveLength = 3.53f;

    void Start() override;

    static void Reflect(eng::FieldTable<GoodsInSand>& t);

private:
    void Bury();
    void DigOut();
};
