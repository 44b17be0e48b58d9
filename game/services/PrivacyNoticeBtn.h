#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// A button that brings the privacy notice up again, for a parent who wants to read it or the
// privacy page it links to; on a Chinese-speaking device the children's notice follows it.
class PrivacyNoticeBtn : public eng::MonoBehaviour {
public:
    void Start() override;

    static void Reflect(eng::FieldTable<PrivacyNoticeBtn>&) {}
};
