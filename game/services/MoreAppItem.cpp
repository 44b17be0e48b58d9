/*
 * Takes one icon from a bound view to a picture that can be tapped. Init finds the view's parts,
 * LoadData starts LoadIcon on the strip, and that routine waits for its turn, sets the badge,
 * fetches the picture and ends in ShowIcon. Obj, itemData, serverData and routineFactory must be
 * set beforehand.
 */
#include "game/services/MoreAppItem.h"

#include "engine/time/Waits.h"
#include "game/interaction/DontDestory.h"

void MoreAppItem::Init() {
    if (!Obj) return;
    rectTransform.Reset(Obj->rectTransform());
    eng::Transform* target = Obj->transform()->Find("target");
    eng::Transform* badge = target ? target->Find("moreapp") : nullptr;
    img_icon.Reset(target ? target->gameObject()->GetComponent<eng::Image>() : nullptr);
    btn_icon.Reset(target ? target->gameObject()->GetComponent<eng::Button>() : nullptr);
    img_moreapp.Reset(badge ? badge->gameObject()->GetComponent<eng::Image>() : nullptr);
    eng::Transform* column = Obj->transform()->parent();
    vlg_content.Reset(column ? column->gameObject()->GetComponent<eng::VerticalLayoutGroup>() : nullptr);
    // Both images stay off until they have a sprite, so no blank picture shows during the load.
    if (img_icon) img_icon->set_enabled(false);
    if (img_moreapp) img_moreapp->set_enabled(false);
}

void MoreAppItem::LoadData() {
    if (itemData.icon.empty() || !routineFactory) return;
    // Stopping the earlier routine keeps a repeated call from running two loads for the same view.
    Dispose();
    // The routine owns a share of the item, which therefore lives while the load runs. The item
    // must already belong to a shared_ptr.
    auto self = std::static_pointer_cast<MoreAppItem>(shared_from_this());
    IconRoutine = routineFactory->StartCoroutine(LoadIcon(std::move(self)));
}

void MoreAppItem::Dispose() {
    if (routineFactory && IconRoutine) routineFactory->StopCoroutine(IconRoutine);
    IconRoutine = {};
}

void MoreAppItem::BtnClickHandle() { DontDestory::OpenMarket_Link(itemData.link); }

void MoreAppItem::ShowIcon(const std::shared_ptr<eng::Sprite>& sprite) {
    if (!img_icon) return;
    img_icon->set_sprite(sprite);
    img_icon->SetNativeSize();
    img_icon->transform()->set_localEulerAngles(Tilt());
    img_icon->set_enabled(true);
    // The flag keeps a second ShowIcon from adding another handler, which would open the page
    // twice per tap.
    if (btn_icon && !clickAttached_) {
        btn_icon->onClick.Add([weak = weak_from_this()] {
            if (auto item = weak.lock()) static_cast<MoreAppItem&>(*item).BtnClickHandle();
        });
        clickAttached_ = true;
    }
    ifIconLoaded = true;
}

eng::Routine MoreAppItem::LoadIcon(std::shared_ptr<MoreAppItem> self) {
    co_await eng::NextFrame();
    while (self->Obj && self->WaitsOutOfView()) co_await eng::NextFrame();
    if (!self->Obj || self->ifIconLoaded) co_return;
    if (self->img_moreapp) {
        if (self->ifShowMoreappIcon && MoreAppSprite) {
            self->img_moreapp->set_sprite(MoreAppSprite);
            self->img_moreapp->SetNativeSize();
        }
        self->img_moreapp->set_enabled(self->ifShowMoreappIcon && MoreAppSprite);
    }
    std::shared_ptr<eng::Sprite> icon;
    co_await AppInfo::FetchPictureTrying(self->serverData->baseUrl + self->itemData.icon, &icon,
                                         "The icon of " + self->itemData.link);
    // The view is checked again because it may have gone during the fetch. Without a picture the
    // image stays off and gets no tap handler.
    if (self->Obj && icon) self->ShowIcon(icon);
}
