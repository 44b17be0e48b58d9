#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UI_Control_ScrollFlow;
class UI_Control_ScrollFlow_Item;

// The big frame over a photo album: whenever the album comes to rest, it shows the picture that
// stopped in the middle.
class AlbumFrame : public eng::MonoBehaviour {
public:
    eng::Ref<UI_Control_ScrollFlow> flow;
    eng::Ref<eng::Image> picture;

    void Awake() override;

    static void Reflect(eng::FieldTable<AlbumFrame>& t);

private:
    void Show(UI_Control_ScrollFlow_Item* item);
};
