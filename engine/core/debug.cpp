// Debug: the log, its sinks, recorders and the console echo.
#include "engine/core/debug.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Passes each log line to standard error and then to the registered sinks, all through one console
// shared by the whole process. The echo settings filter only standard error. LogRecorder is a sink
// that registers itself on construction, collects lines for later queries and unregisters on
// destruction.
struct SinkEntry {
    std::uint64_t id;
    Debug::Sink sink;
};
struct Console {
    std::vector<SinkEntry> sinks;
    std::uint64_t lastId = 0;
    bool echo = true;
    LogLevel echoFrom = LogLevel::Info;
};
Console& console() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static Console c;
    return c;
}

void Emit(LogLevel level, const std::string& text) {
    Console& c = console();
    if (c.echo && level >= c.echoFrom) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
    LogLine line{level, text};
    // Looping over a copy lets a sink add or remove sinks while it runs. One removed midway still
    // gets this line, and one added waits for the next.
    auto sinks = c.sinks;
    for (auto& s : sinks) s.sink(line);
}
}  // namespace

namespace Debug {
void Log(const std::string& text) { Emit(LogLevel::Info, text); }
void LogWarning(const std::string& text) { Emit(LogLevel::Warning, text); }
void LogError(const std::string& text) { Emit(LogLevel::Error, text); }

std::uint64_t AddSink(Sink sink) {
    Console& c = console();
    // Ids count up from 1 and are not reused after a removal.
    c.sinks.push_back({++c.lastId, std::move(sink)});
    return c.lastId;
}
void RemoveSink(std::uint64_t id) {
    std::erase_if(console().sinks, [id](const SinkEntry& e) { return e.id == id; });
}
void SetEcho(bool echo) { console().echo = echo; }
void SetEchoLevel(LogLevel lowest) { console().echoFrom = lowest; }
}  // namespace Debug

LogRecorder::LogRecorder() : id_(Debug::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}
// The sink captured this, so it must be gone before the recorder is.
LogRecorder::~LogRecorder() { Debug::RemoveSink(id_); }

bool LogRecorder::Contains(const std::string& text) const { return Count(text) > 0; }

int LogRecorder::Count(const std::string& text) const {
    // Compares whole lines, so "clip" does not match "no clip"; Contains inherits this.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

int LogRecorder::CountLevel(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::vector<std::string> LogRecorder::Texts() const {
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

}  // namespace engine
