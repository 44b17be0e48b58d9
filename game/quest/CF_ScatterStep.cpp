/*
 * Throws pieces from the item to their own places, one after another. PutOwn notes the pose of
 * each piece, moves it onto the item, shows it and lets CF_Flight carry it back, each start
 * kPieceGap after the one before. The last flight hides the item as it starts and calls Finish as
 * it ends.
 */
#include "game/quest/CF_ScatterStep.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/quest/CF_Flight.h"
#include "game/quest/CF_Recipe.h"

void CF_ScatterStep::Reflect(eng::FieldTable<CF_ScatterStep>& t) { t.Inherit<CF_PutStep>(); }

void CF_ScatterStep::PutOwn() {
    std::vector<eng::Transform*> pieces;
    for (const auto& p : Pieces())
        if (p) pieces.push_back(p.get());
    // Without pieces no flight would ever end the step, and the recipe would stop here.
    if (pieces.empty()) {
        gameObject()->SetActive(false);
        Finish();
        return;
    }
    const eng::Vector3 from = transform()->localPosition();
    eng::Ref<CF_ScatterStep> self(this);
    for (size_t i = 0; i < pieces.size(); ++i) {
        eng::Transform* piece = pieces[i];
        // Read first, because the lines below overwrite the pose that the flight needs as its
        // destination.
        const CF_Flight::EndPose end = CF_Flight::PoseOf(piece, true);
        // Position and rotation are copied in world space, so the piece starts on the item even
        // under a different parent.
        piece->set_position(transform()->position());
        piece->set_rotation(transform()->rotation());
        piece->set_localScale({1, 1, 1});
        piece->gameObject()->SetActive(true);
        const bool last = i + 1 == pieces.size();
        CF_Flight::Fly(
            piece, from, end, static_cast<float>(i) * kPieceGap,
            [self, last] {
                if (self && last) self->gameObject()->SetActive(false);
            },
            [self, last] {
                if (self && last) self->Finish();
            });
    }
}

void CF_ScatterStep::Finish() {
    CF_Recipe::PlayStepStars(this);
    onFin.Invoke();
}
