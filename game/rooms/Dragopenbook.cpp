/*
 * Swaps the book between two pictures and manages the figure as its only expected child. Start
 * remembers the authored picture as the closed one, Open shows the other and may add a figure, and
 * Close undoes both.
 */
#include "game/rooms/Dragopenbook.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/framework/AudioManager.h"

void Dragopenbook::Start() {
    Toys::Start();
    spriteRenderer.Reset(GetComponent<eng::SpriteRenderer>());
    if (spriteRenderer) now = {spriteRenderer->spriteName(), spriteRenderer->sprite()};
}

void Dragopenbook::MouseDown() {
    AudioManager::Instance()->PlaySound(SoundType::openbook);
    Toys::MouseDown();
    // A book taken back from a doll's hand with its figure still out is not opened again, so no
    // second figure joins the first.
    if (transform()->childCount() == 0) Open();
}

void Dragopenbook::MouseUp() {
    Toys::MouseUp();
    if (!dynamic_cast<CharaHandVessel*>(parentVessel.get())) Close();
}

void Dragopenbook::Open() {
    Show(opened);
    const int r = eng::Random::Range(0, kDraws);
    // A draw of 5 picks jingling[5]; a draw of 12 or more leaves the book open without a figure.
    if (r >= kFigures) return;
    const auto k = static_cast<size_t>(r);
    if (k >= jingling.size() || !jingling[k]) {
        eng::Debug::LogWarning("Dragopenbook on " + gameObject()->name() + ": no figure " + std::to_string(r));
        return;
    }
    eng::GameObject* figure = eng::Instantiate(jingling[k].get(), transform());
    figure->transform()->set_localPosition(kFigurePos);
    figure->SetActive(true);
}

void Dragopenbook::Close() {
    if (transform()->childCount() > 0) eng::DestroyImmediate(transform()->GetChild(0)->gameObject());
    Show(now);
}

void Dragopenbook::Show(const eng::SpriteField& picture) {
    if (spriteRenderer) spriteRenderer->set_sprite(picture.sprite, picture.name);
}

void Dragopenbook::Reflect(eng::FieldTable<Dragopenbook>& t) {
    t.Inherit<Toys>();
    t.Field("jingling", &Dragopenbook::jingling).Field("opened", &Dragopenbook::opened);
}
