/*
 * Gives the wand one fixed startScale once Toys::InitAll has run.
 */
#include "game/magic/WandToys.h"

#include "engine/core/FieldTable.h"

void WandToys::Reflect(eng::FieldTable<WandToys>& t) { t.Inherit<Toys>(); }

void WandToys::InitAll() {
    Toys::InitAll();
    startScale = kRestingScale;
}
