/*
 * Sends each log line to the console and to the registered sinks, with one mutex guarding the
 * shared state. The Log calls go through Write, which runs the sinks while holding that mutex, so
 * a sink must not call back into Debug. LogCapture is such a sink for as long as it lives.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace eng {

namespace {

struct LogState {
    std::mutex mutex;
    bool output = true;
    int nextSink = 1;
    std::vector<std::pair<int, Debug::Sink>> sinks;
};

LogState& State() {
    // Built on first use, so logging works even from static initialisers.
    static LogState s;
    return s;
}

const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Debug::Log(std::string_view m) { Write(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m); }

void Debug::Write(LogType type, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.output) {
        std::FILE* out = type == LogType::Log ? stdout : stderr;
        // The precision bounds the text because a string_view needn't end in a null.
        std::fprintf(out, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
        std::fflush(out);
    }
    if (s.sinks.empty()) return;
    const LogEntry entry{type, std::string(message)};
    for (auto& [id, sink] : s.sinks) sink(entry);
}

void Debug::SetOutputEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().output = on;
}

bool Debug::OutputEnabled() {
    std::lock_guard lock(State().mutex);
    return State().output;
}

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids count up and aren't reused, so removing an old one can't hit a newer sink.
    const int id = State().nextSink++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

// entries_ is declared before sink_, so it exists before the first line can arrive.
LogCapture::LogCapture() : sink_(Debug::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}

// Runs before entries_ is destroyed, so no sink is left pointing at a dead capture.
LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences within them; an empty text matches every line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.type == LogType::Error) ++n;
    return n;
}

}  // namespace eng
