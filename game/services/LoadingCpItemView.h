#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class LoadingCPDataItem;

// One app button of the loading screen's promotion: it shows its entry's icon once it arrives
// and opens the entry's store page (through the parents' gate) when tapped.
class LoadingCpItemView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Button> btn;
    std::string link;

    void SetData(LoadingCPDataItem* dataSource);
    LoadingCPDataItem* dataSource() const { return dataSource_; }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<LoadingCpItemView>& t);

private:
    void OnIconLoaded(const std::shared_ptr<eng::Sprite>& sprite);
    void Unsubscribe();

    LoadingCPDataItem* dataSource_ = nullptr;
    uint64_t listener_ = 0;
};
