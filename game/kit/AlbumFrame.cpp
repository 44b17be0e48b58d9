/*
 * Subscribes to the flow's MoveEnd on Awake and puts the reported item's sprite on the frame; an
 * unset flow, picture or item image leaves the frame as it is.
 */
#include "game/kit/AlbumFrame.h"

#include "game/kit/UI_Control_ScrollFlow.h"
#include "game/kit/UI_Control_ScrollFlow_Item.h"

void AlbumFrame::Awake() {
    if (flow) flow->MoveEnd.Add(this, [this](UI_Control_ScrollFlow_Item* item) { Show(item); });
}

void AlbumFrame::Show(UI_Control_ScrollFlow_Item* item) {
    if (picture && item->img) picture->set_sprite(item->img->sprite());
}

void AlbumFrame::Reflect(eng::FieldTable<AlbumFrame>& t) {
    t.Field("flow", &AlbumFrame::flow).Field("picture", &AlbumFrame::picture);
}
