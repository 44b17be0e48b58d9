/*
 * Asks an addition question and judges the reader by the button pressed. Show stores the callback
 * and calls CreateQ, which draws the sum, labels the buttons and notes the right one in
 * answerIndex. PressOption then closes the gate with true, or shakes the answer row and asks anew.
 * canCheck is true only between a finished question and the first press on it.
 */
#include "game/services/ParentVerify.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

namespace CPNS {

namespace {

constexpr int kWrongAnswerValues = 95;  // wrong answers are drawn from 0..94
constexpr float kShakeDelay = 0.5f;
constexpr float kShakeSeconds = 1.0f;
constexpr int kShakeVibrato = 8;
constexpr float kShakeStrengthX = 20.0f;

eng::Text* OptionLabel(eng::Transform* option) {
    if (option->childCount() == 0) return nullptr;
    return option->GetChild(0)->gameObject()->GetComponent<eng::Text>();
}

}  // namespace

void ParentVerify::Reflect(eng::FieldTable<ParentVerify>& t) {
    t.Field("btnBack", &ParentVerify::btnBack)
        .Field("qTxt", &ParentVerify::qTxt)
        .Field("answerTxt", &ParentVerify::answerTxt)
        .Field("qContainer", &ParentVerify::qContainer)
        .Field("options", &ParentVerify::options);
}

void ParentVerify::Start() {
    if (btnBack) btnBack->onClick.Add(this, [this] { PressBack(); });
    if (!options) return;
    if (options->childCount() > kMaxOptions)
        eng::Debug::LogWarning("ParentVerify: " + std::to_string(options->childCount()) +
                               " answer buttons, only the first " + std::to_string(kMaxOptions) + " are used");
    for (int i = 0; i < options->childCount(); ++i) {
        eng::GameObject* option = options->GetChild(i)->gameObject();
        if (i >= kMaxOptions) {
            // Surplus buttons are hidden because OptionCount leaves them out, so they would have
            // neither a label nor a handler.
            option->SetActive(false);
            continue;
        }
        if (auto* button = option->GetComponent<eng::Button>()) button->onClick.Add(this, [this, i] { PressOption(i); });
    }
}

// The shake's completion captures this component, so it must not outlive it.
void ParentVerify::OnDestroy() { shake_.Kill(); }

void ParentVerify::Show(std::function<void(bool)> checked) {
    // A shake left running from an earlier visit would swap the question under the new reader.
    shake_.Kill();
    onChecked = std::move(checked);
    gameObject()->SetActive(true);
    CreateQ();
}

int ParentVerify::OptionCount() const { return options ? std::min(options->childCount(), kMaxOptions) : 0; }

// Returns the sum and distinct wrong answers, one per button, in random order. The loop can end
// even at 95 buttons: the sum itself is one of the 95 drawable values, which leaves exactly the 94
// wrong ones needed.
std::vector<int> ParentVerify::DrawAnswers(int sum) const {
    std::vector<int> answers{sum};
    while (static_cast<int>(answers.size()) < OptionCount()) {
        const int wrong = eng::Random::Range(0, kWrongAnswerValues);
        if (std::find(answers.begin(), answers.end(), wrong) == answers.end()) answers.push_back(wrong);
    }
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(answers.size());
    // Each answer gets a random key and the sort on keys does the shuffling. Keys 200, 13, 90 for
    // 57, 12, 80 give 12, 80, 57.
    for (int a : answers) keyed.emplace_back(eng::Random::Range(0, 256), a);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (size_t i = 0; i < keyed.size(); ++i) answers[i] = keyed[i].second;
    return answers;
}

void ParentVerify::CreateQ() {
    if (answerTxt) answerTxt->set_text("");
    canCheck = false;
    const int sum = eng::Random::Range(40, 80);
    // Range excludes its upper end, so sum is 40 to 79 and first at most sum - 11. Both numbers
    // keep two digits: a sum of 40 goes no further than 29 + 11.
    const int first = eng::Random::Range(10, sum - 10);
    if (qTxt) qTxt->set_text(std::to_string(first) + " + " + std::to_string(sum - first) + " = ");
    if (OptionCount() == 0) {
        eng::Debug::LogError("ParentVerify on " + gameObject()->name() + " has no answer buttons: only back leaves it");
        return;
    }
    const std::vector<int> answers = DrawAnswers(sum);
    for (int i = 0; i < static_cast<int>(answers.size()); ++i) {
        if (answers[i] == sum) answerIndex = i;
        if (eng::Text* label = OptionLabel(options->GetChild(i))) label->set_text(std::to_string(answers[i]));
    }
    canCheck = true;
}

void ParentVerify::PressOption(int index) {
    if (!canCheck) return;
    // Closed before anything else, so further presses during the delay and the shake do nothing
    // until CreateQ opens it again.
    canCheck = false;
    if (answerTxt) {
        const eng::Text* label = OptionLabel(options->GetChild(index));
        answerTxt->set_text(label ? label->text() : "");
    }
    if (index != answerIndex) {
        ShakeThenAskAgain();
        return;
    }
    // Hidden before the callback runs, so a callback that shows the gate again is not undone.
    gameObject()->SetActive(false);
    if (onChecked) onChecked(true);
}

void ParentVerify::ShakeThenAskAgain() {
    eng::Transform* row = answerTxt ? answerTxt->transform()->parent() : nullptr;
    if (!row) {
        CreateQ();
        return;
    }
    // The wrong answer stays readable for half a second, then shakes for one; the new question
    // comes about 1.5 seconds after the press.
    shake_ = eng::DOShakePosition(row, kShakeSeconds, eng::Vector3(kShakeStrengthX, 0, 0), kShakeVibrato, true)
                 .SetDelay(kShakeDelay)
                 .SetTarget(this)
                 .OnComplete([this] { CreateQ(); });
}

void ParentVerify::PressBack() {
    gameObject()->SetActive(false);
    if (onChecked) onChecked(false);
}

}  // namespace CPNS
