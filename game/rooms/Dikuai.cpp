/*
 * Plays a random note at each press and steps to the next colour in the list. The note comes first
 * and doesn't depend on the colours, so a tile without any still sounds.
 */
#include "game/rooms/Dikuai.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "game/framework/AudioManager.h"

namespace {
constexpr SoundType kNotes[] = {SoundType::yindiao0, SoundType::yindiao1, SoundType::yindiao2, SoundType::yindiao3,
                                SoundType::yindiao4, SoundType::yindiao5, SoundType::yindiao6, SoundType::yindiao7};
}  // namespace

void Dikuai::Start() {
    spriteRenderer.Reset(GetComponent<eng::SpriteRenderer>());
    collButton.Reset(GetComponent<MyCollButton>());
    if (collButton) collButton->OnPressClick.Add(this, [this] { Changesp(); });
}

void Dikuai::Changesp() {
    // The bound 8 must match the number of entries in kNotes.
    AudioManager::Instance()->PlaySound(kNotes[eng::Random::Range(0, 8)]);
    if (allcolor.empty()) return;
    // Wraps at the end: with three colours, 1 goes to 2 and 2 goes to 0. An index from the data
    // beyond the list also goes to 0.
    index = index + 1 >= static_cast<int>(allcolor.size()) ? 0 : index + 1;
    if (spriteRenderer) spriteRenderer->color = allcolor[index];
}

void Dikuai::Reflect(eng::FieldTable<Dikuai>& t) { t.Field("index", &Dikuai::index).Field("allcolor", &Dikuai::allcolor); }
