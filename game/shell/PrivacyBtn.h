#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// A UI button that opens a web page in the system's browser.
class PrivacyBtn : public eng::MonoBehaviour {
public:
    std::string url;
    eng::Ref<eng::Button> button;

    void Start() override;
    void OpenMarket_Link();

    static void Reflect(eng::FieldTable<PrivacyBtn>& t);
};
