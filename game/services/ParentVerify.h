#pragma once
#include <functional>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace CPNS {

// The parents' gate: a sum of two two-digit numbers with several answer buttons, which a grown-up
// answers at a glance and a small child who cannot yet add or read numbers cannot.
class ParentVerify : public eng::MonoBehaviour {
public:
    // A container of more buttons than this could never be filled: only 95 wrong answers exist.
    static constexpr int kMaxOptions = 95;

    eng::Ref<eng::Button> btnBack;
    eng::Ref<eng::Text> qTxt;
    eng::Ref<eng::Text> answerTxt;
    eng::Ref<eng::Transform> qContainer;
    eng::Ref<eng::Transform> options;
    int answerIndex = 0;
    std::function<void(bool)> onChecked;
    bool canCheck = false;

    // Opens the gate with a fresh question; `checked` hears true after a right answer and false
    // when the gate is left, once each; a wrong answer only brings a new question.
    void Show(std::function<void(bool)> checked);
    void CreateQ();
    void PressOption(int index);
    void PressBack();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<ParentVerify>& t);

private:
    // The answer buttons in use: the first children of `options`, at most kMaxOptions.
    int OptionCount() const;
    std::vector<int> DrawAnswers(int sum) const;
    void ShakeThenAskAgain();

    eng::Tween shake_;
};

}  // namespace CPNS
