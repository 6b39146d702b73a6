// Fuzzes the script command parser on the real app: each input is a few lines of commands, run on
// one engine that lives across inputs. Frames past a few per input are counted, not run, so that a
// "wait 3600" costs nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "core/scene_names.h"
#include "engine/core/all.h"
#include "engine/platform/script/script_runner.h"
#include "scenes/all_scenes.h"

namespace {

class FuzzHost : public engine::ScriptHost {
public:
    engine::Engine& engine() override { return *engine_; }
    float step() const override { return 1.0f / 60.0f; }
    void RunFrame() override {
        if (framesLeft_ > 0 && !engine_->quitRequested()) {
            --framesLeft_;
            engine_->Frame(step());
        }
    }
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "no screenshots while fuzzing";
        return false;
    }
    void NewInput() {
        framesLeft_ = 8;
        // The exit question may have closed the app: start it again.
        if (!engine_ || engine_->quitRequested()) Reboot();
    }

private:
    void Reboot() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        RegisterAllScenes(engine_->registry());
        engine_->prefs().SetInt("GDPR", 123);
        engine_->Boot(scenes::kMenu);
        engine_->Frame(step());
    }
    std::unique_ptr<engine::Engine> engine_;
    int framesLeft_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Debug::SetEcho(false), true);
    (void)quiet;
    static FuzzHost host;
    host.NewInput();
    engine::ScriptRunner runner(host);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    runner.Run(in, out);
    return 0;
}
