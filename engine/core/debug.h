// Debug: Log, LogWarning, LogError, and the recorders tests read.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Debug {
void Log(const std::string& text);
void LogWarning(const std::string& text);
void LogError(const std::string& text);

using Sink = std::function<void(const LogLine&)>;
std::uint64_t AddSink(Sink sink);
void RemoveSink(std::uint64_t id);
// Whether lines also go to standard error (on by default).
void SetEcho(bool echo);
// The lowest level that is echoed (Info by default); sinks get every line whatever it is.
void SetEchoLevel(LogLevel lowest);
}  // namespace Debug

// Records every console line while it lives; tests read the lines back.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    int CountLevel(LogLevel level) const;
    std::vector<std::string> Texts() const;
    void Clear() { lines_.clear(); }

private:
    std::uint64_t id_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
