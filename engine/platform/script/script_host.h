// ScriptHost: what a script runs on (frames, input, screenshots, preferences).
#pragma once
#include <functional>
#include <string>

#include "engine/core/engine.h"

namespace engine {

// What a script runs on: one fixed frame at a time, and a picture of the current frame.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual Engine& engine() = 0;
    // Seconds of one frame.
    virtual float step() const = 0;
    virtual void RunFrame() = 0;
    // Writes the current frame as a PNG; false with a reason when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

// Fixed steps with no window; screenshots only when a painter is given.
class HeadlessScriptHost : public ScriptHost {
public:
    using Painter = std::function<bool(const std::string& path, std::string& error)>;

    explicit HeadlessScriptHost(Engine& engine, float step = 1.0f / 60.0f, Painter painter = {})
        : engine_(engine), step_(step), painter_(std::move(painter)) {}

    Engine& engine() override { return engine_; }
    float step() const override { return step_; }
    void RunFrame() override {
        if (!engine_.quitRequested()) engine_.Frame(step_);
    }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
        if (painter_) return painter_(path, error);
        error = "no renderer to take a screenshot with";
        return false;
    }

private:
    Engine& engine_;
    float step_;
    Painter painter_;
};

}  // namespace engine
