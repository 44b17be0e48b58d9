#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class LToolsHint_Book_Page;

// The open book: its pages, left page first, and the two arrows that turn a spread.
class LToolsHint_Book : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<LToolsHint_Book_Page>> pages;
    eng::Ref<eng::Button> left_Btn;
    eng::Ref<eng::Button> right_Btn;

    void Start() override;
    void ChangePage(int step);

    static void Reflect(eng::FieldTable<LToolsHint_Book>&) {}
};
