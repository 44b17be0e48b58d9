#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "game/interaction/Vessel.h"

// A soup pot: food dropped in sinks and dissolves (and comes back at its place like anything
// thrown away), and a coloured food gives the soup and its steam its colour.
class ColorSoupVessel : public Vessel {
public:
    static constexpr float kSinkAfter = 0.3f;
    static constexpr float kSinkSeconds = 1;
    static constexpr float kSteamAfter = 1;

    eng::Ref<eng::ParticleSystem> hotSmokePart;
    eng::Ref<eng::SpriteRenderer> soup_SR;
    eng::Color soupColor = eng::Color::White();

    ColorSoupVessel();
    void Start() override;

    static void Reflect(eng::FieldTable<ColorSoupVessel>& t);

private:
    void Dissolve(Goods* item);
    void TakeColour(const eng::Color& colour);
    static eng::Routine Steam(eng::Ref<eng::ParticleSystem> steam, eng::Color colour);
};
