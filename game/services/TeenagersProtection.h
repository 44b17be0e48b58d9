#pragma once
#include <functional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace TazuFWK {

// The children's personal-information notice for Chinese-speaking devices. A first refusal shows
// the second notice and unlocks the link to the children's privacy page; a second refusal leaves
// the game; agreeing is remembered.
class TeenagersProtection : public eng::MonoBehaviour {
public:
    static constexpr const char* TEENAGER_KEY = "ruvo_teenager_protection";
    static constexpr const char* LINK = "https://playhouse.example.org/children-privacy.html";
    // Presses closer together than this count once, so a double tap cannot refuse twice.
    static constexpr float kPressInterval = 1.0f;

    eng::Ref<eng::Transform> content;
    eng::Ref<eng::Button> btnNo;
    eng::Ref<eng::Button> btnYes;
    eng::Ref<eng::Image> txtContent;
    eng::SpriteField txt2;
    eng::Ref<eng::Button> btnLink;
    int step = 1;
    std::function<void()> completeCB;
    bool clickable = true;
    float time = 0;

    static TeenagersProtection* Instance() { return instance_.get(); }

    void Show(std::function<void()> completeCallback);
    void GoNext();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<TeenagersProtection>& t);

private:
    // False while a press less than kPressInterval ago blocks presses; an accepted press starts it.
    bool TakePress();
    void PressNo();

    static inline eng::Ref<TeenagersProtection> instance_;
};

}  // namespace TazuFWK
