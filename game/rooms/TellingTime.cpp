/*
 * A tap runs a coroutine that reads the clock once, turns hour and minute into a list of clip
 * names and plays them one after another. isFinished is the gate: it is lowered when the coroutine
 * begins and raised after the last word, and TellTime starts nothing while it is down. Disabling
 * the object ends the sentence and raises the gate again.
 */
#include "game/rooms/TellingTime.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/data/Resources.h"
#include "engine/platform/Clock.h"
#include "engine/time/Waits.h"
#include "game/framework/AudioManager.h"

void TellingTime::Start() { OnPressClick.Add(this, [this] { TellTime(); }); }

void TellingTime::TellTime() {
    if (isFinished) StartCoroutine(TellTime_Ienumer());
}

void TellingTime::OnDisable() {
    MyCollButton::OnDisable();
    StopAllCoroutines();
    // The stopped coroutine never reaches its own last line, so without this later taps would stay
    // ignored.
    isFinished = true;
}

std::vector<std::string> TellingTime::GetSayNumber(int n) {
    if (n <= 20) return {std::to_string(n)};
    // 47 becomes "40" and "7"; 30 stays a single "30", since a zero digit adds no word.
    std::vector<std::string> words{std::to_string(n / 10) + "0"};
    if (n % 10 != 0) words.push_back(std::to_string(n % 10));
    return words;
}

std::vector<std::string> TellingTime::SpeakTime(int hour, int minute) {
    std::vector<std::string> words{"now"};
    // 13:45 yields "now", "1", "40", "5", "pm"; noon keeps its 12.
    for (auto& w : GetSayNumber(hour > 12 ? hour - 12 : hour)) words.push_back(std::move(w));
    for (auto& w : GetSayNumber(minute)) words.push_back(std::move(w));
    words.emplace_back(hour < 12 ? "am" : "pm");
    return words;
}

eng::Routine TellingTime::TellTime_Ienumer() {
    isFinished = false;
    // Read once: a sentence that crosses a minute still tells the time of the tap.
    const eng::LocalDateTime now = eng::Clock::Now();
    for (const std::string& word : SpeakTime(now.hour, now.minute)) {
        const std::string path = kClipPrefix + word;
        std::shared_ptr<eng::AudioClip> clip = eng::Resources::LoadShared<eng::AudioClip>(path);
        if (!clip) {
            eng::Debug::LogWarning("TellingTime: no voice clip " + path + "; the word is skipped");
            continue;
        }
        AudioManager::Instance()->PlaySound(clip, true, false);
        co_await eng::WaitForSeconds(clip->length());
    }
    isFinished = true;
}

void TellingTime::Reflect(eng::FieldTable<TellingTime>& t) { t.Inherit<MyCollButton>(); }
