// How forgiving the tracing screens are: every capital and small letter traced along its strokes
// with a sideways drift or shift, moved or scaled whole, with a tremor, lifted and pressed again, at
// set speeds, scribbled over, circled round its arcs' centres, stopped short or traced backwards,
// and traced by a calm child for the stars, on the real scenes at a phone's 2340 x 1080; prints the
// share of letters finished per condition, with its goal.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/ui/rect_transform.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/script/scene_query.h"
#include "scenes/all_scenes.h"
#include "tracing/data_manager.h"
#include "tracing/game_manager.h"
#include "tracing/path.h"
#include "tracing/shape.h"
#include "tracing/shapes_manager.h"
#include "tracing/stroke_line.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Run {
    Engine& engine;
    std::string condition;  // named in the reasons printed with TRACING_TOLERANCE_WHY

    void Frame(Vector2 p, InputEvent::Kind extra = InputEvent::Kind::PointerMove) {
        engine.input().Queue({InputEvent::Kind::PointerMove, p, 0, KeyCode::Escape});
        if (extra != InputEvent::Kind::PointerMove) engine.input().Queue({extra, p, 0, KeyCode::Escape});
        engine.Frame(kStep);
    }
    void Press(Vector2 p) { Frame(p, InputEvent::Kind::PointerDown); }
    void Release(Vector2 p) { Frame(p, InputEvent::Kind::PointerUp); }

    static GameManager& game() { return *GameManager::instance(); }

    // A fresh copy of letter `id`, whatever is saved.
    void GoTo(int id) {
        for (int i = 0; i < 26; ++i) DataManager::SaveShapeLockedStatus(i, false);
        if (id == 0) {
            ShapesManager::Shape::selectedShapeID() = 1;
            game().PreviousShape();
        } else {
            ShapesManager::Shape::selectedShapeID() = id - 1;
            game().NextShape();
        }
        for (int i = 0; i < 3; ++i) Frame({5, 5});
    }
};

float CanvasUnitPixels() { return SceneQuery::CanvasToScreen({1, 0}).x - SceneQuery::CanvasToScreen({0, 0}).x; }

// The centre line in screen pixels, about `spacing` pixels apart.
std::vector<Vector2> Centre(const TracingPackage::Path& path, float spacing) {
    const auto* line = path.GetComponent<app::StrokeLine>();
    std::vector<Vector2> coarse;
    for (Vector2 w : line->CentreLinePoints(200)) coarse.push_back(SceneQuery::WorldToScreen(w));
    float length = 0;
    for (std::size_t i = 1; i < coarse.size(); ++i) length += Vector2::Distance(coarse[i - 1], coarse[i]);
    int n = std::max(2, static_cast<int>(length / std::max(spacing, 0.5f)) + 1);
    std::vector<Vector2> out;
    for (Vector2 w : line->CentreLinePoints(n)) out.push_back(SceneQuery::WorldToScreen(w));
    return out;
}

// Each point moved sideways (to the left of the way of travel) by `offset(i)` pixels.
std::vector<Vector2> Sideways(const std::vector<Vector2>& line, const std::function<float(std::size_t)>& offset) {
    std::vector<Vector2> out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        Vector2 a = line[i == 0 ? 0 : i - 1], b = line[std::min(i + 1, line.size() - 1)];
        Vector2 d = b - a;
        d = d.sqrMagnitude() > 0 ? d.normalized() : Vector2{1, 0};
        out.push_back(line[i] + Vector2{-d.y, d.x} * offset(i));
    }
    return out;
}

// The first `share` of the line's length, its last point exactly there.
std::vector<Vector2> Cut(const std::vector<Vector2>& line, float share) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += Vector2::Distance(line[i - 1], line[i]);
    float left = share * length;
    std::vector<Vector2> out{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float d = Vector2::Distance(line[i - 1], line[i]);
        if (d >= left) {
            if (d > 0) out.push_back(Vector2::Lerp(line[i - 1], line[i], left / d));
            break;
        }
        out.push_back(line[i]);
        left -= d;
    }
    return out;
}

bool Chains(const TracingPackage::Path& a, const TracingPackage::Path& b) {
    return a.GetComponent<app::StrokeLine>()->stroke.to == b.GetComponent<app::StrokeLine>()->stroke.from;
}

using Way = std::function<std::vector<Vector2>(const TracingPackage::Path&, std::size_t stroke)>;

// A lift part-way along each stroke: after `share` of its points the finger lifts, waits `wait`
// seconds and is pressed again `shift` pixels further along the line (back when negative).
struct Lift {
    float share = -1;  // no lift
    float shift = 0;
    float wait = 0.3f;
};

// Traces the strokes in order along `way`: pressed at its first point unless the screen went on
// with it from the stroke before; lifted before the next stroke that does not chain. `pause`
// seconds pass before each press after a lift.
bool TraceInOrder(Run& run, const Way& way, Lift lift = {}, float pause = 0) {
    Shape* shape = Run::game().shape.get();
    std::vector<TracingPackage::Path*> strokes;
    for (auto& p : shape->paths) strokes.push_back(p.get());
    bool held = false;
    Vector2 at{5, 5};
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        std::vector<Vector2> points = way(*strokes[k], k);
        std::size_t first = 0;
        if (!held || Run::game().path.get() != strokes[k]) {
            if (held) run.Release(at);
            for (int f = 0; f < static_cast<int>(pause / kStep); ++f) run.Frame(points.front());
            run.Press(points.front());
            held = true;
            first = 1;
        }
        const std::size_t liftAt = lift.share < 0 ? points.size() : static_cast<std::size_t>(lift.share * points.size());
        bool lifted = false;
        for (std::size_t i = first; i < points.size(); ++i) {
            if (i == liftAt && i > 0 && !lifted) {
                lifted = true;
                run.Release(points[i - 1]);
                for (int f = 0; f < static_cast<int>(lift.wait / kStep); ++f) run.Frame(points[i - 1]);
                // Pressed again along the way, as far on (or back) as `shift`.
                float left = lift.shift;
                std::size_t j = i - 1;
                while (left > 0 && j + 1 < points.size()) left -= Vector2::Distance(points[j], points[j + 1]), ++j;
                while (left < 0 && j > 0) left += Vector2::Distance(points[j], points[j - 1]), --j;
                run.Press(points[j]);
                i = j;
                continue;
            }
            run.Frame(points[i]);
        }
        at = points.back();
        if (!strokes[k]->completed) {
            if (std::getenv("TRACING_TOLERANCE_WHY"))
                std::fprintf(stderr, "%s: %s %s stopped at fill %.3f of %.3f, %s\n", run.condition.c_str(),
                             shape->GetTitle().c_str(),
                             strokes[k]->gameObject().name.c_str(), strokes[k]->FillImage()->fillAmount(),
                             strokes[k]->completeOffset, Run::game().path ? "held" : "let go");
            break;
        }
        if (!(k + 1 < strokes.size() && Chains(*strokes[k], *strokes[k + 1]))) {
            run.Release(at);
            held = false;
        }
    }
    if (held) run.Release(at);
    for (int i = 0; i < 2; ++i) run.Frame({5, 5});
    return shape->completed;
}

// Every stroke pressed, followed along `way` and lifted on its own.
bool TraceEach(Run& run, const Way& way) {
    Shape* shape = Run::game().shape.get();
    std::vector<TracingPackage::Path*> strokes;
    for (auto& p : shape->paths) strokes.push_back(p.get());
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        std::vector<Vector2> points = way(*strokes[k], k);
        run.Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) run.Frame(points[i]);
        run.Release(points.back());
    }
    for (int i = 0; i < 2; ++i) run.Frame({5, 5});
    return shape->completed;
}

// A smooth wobble along a stroke: three waves of random phase, scaled so its peak is `peak`.
std::function<float(std::size_t)> Drift(std::size_t count, float peak, float pixelsPerPoint, float wave,
                                        std::mt19937& rng) {
    std::uniform_real_distribution<float> phase(0, 6.2831853f);
    std::vector<float> values(count);
    float p1 = phase(rng), p2 = phase(rng), p3 = phase(rng);
    float most = 1e-6f;
    for (std::size_t i = 0; i < count; ++i) {
        float s = static_cast<float>(i) * pixelsPerPoint / wave * 6.2831853f;
        values[i] = std::sin(s + p1) + 0.6f * std::sin(1.7f * s + p2) + 0.4f * std::sin(2.9f * s + p3);
        most = std::max(most, std::fabs(values[i]));
    }
    return [values, peak, most](std::size_t i) { return values[i] / most * peak; };
}

// Six seconds of quick zigzags over the letter's ink box or, with `cell`, over the box as wide as
// its guide lines; lifted and pressed elsewhere each second.
bool Scribble(Run& run, int trial, bool cell) {
    Shape* shape = Run::game().shape.get();
    auto* rect = dynamic_cast<RectTransform*>(&shape->transform());
    Vector2 size = rect ? rect->sizeDelta : Vector2{600, 600};
    if (cell)
        if (auto* top = dynamic_cast<RectTransform*>(shape->transform().Find("Guides/Top")))
            size.x = std::max(size.x, top->sizeDelta.x);
    const Vector2 centre = SceneQuery::WorldToScreen(shape->transform().position());
    const Vector2 half = size * 0.5f * CanvasUnitPixels();
    std::mt19937 rng(99u + static_cast<unsigned>(trial) * 131u +
                     static_cast<unsigned>(ShapesManager::Shape::selectedShapeID()) * 17u);
    std::uniform_real_distribution<float> u(-1, 1);
    for (int lift = 0; lift < 6; ++lift) {
        Vector2 p = centre + Vector2{u(rng) * half.x, u(rng) * half.y};
        Vector2 v{u(rng) * 40, u(rng) * 40};
        run.Press(p);
        for (int f = 0; f < 60; ++f) {
            if (f % 8 == 0) v = {u(rng) * 40, u(rng) * 40};
            p = p + v;
            if (std::fabs(p.x - centre.x) > half.x) v.x = -v.x;
            if (std::fabs(p.y - centre.y) > half.y) v.y = -v.y;
            run.Frame(p);
        }
        run.Release(p);
    }
    run.Frame({5, 5});
    return shape->completed;
}

// How many of the letters' arcs a finger completes that presses on the arc's start and then
// circles three times `radius` canvas units round its centre; `arcs` counts those tried.
int CirclesRoundArcCentres(Run& run, float radius, int& arcs) {
    int completed = 0;
    const int strokes = static_cast<int>(Run::game().shape->paths.size());
    for (int k = 0; k < strokes; ++k) {
        run.GoTo(ShapesManager::Shape::selectedShapeID());
        Shape* shape = Run::game().shape.get();
        TracingPackage::Path& arc = *shape->paths[static_cast<std::size_t>(k)];
        if (arc.fillMethod != TracingPackage::Path::FillMethod::Radial) continue;
        ++arcs;
        for (int i = 0; i < k; ++i) shape->paths[static_cast<std::size_t>(i)]->completed = true;
        shape->ShowPathNumbers(k);
        const Vector2 start = Centre(arc, 4).front();
        const Vector2 centre = SceneQuery::WorldToScreen(arc.transform().position());
        const float r = radius * CanvasUnitPixels();
        const Vector2 onCircle = centre + (start - centre).normalized() * r;
        run.Press(start);
        for (int f = 1; f <= 20; ++f) run.Frame(Vector2::Lerp(start, onCircle, f / 20.0f));
        const float from = std::atan2(onCircle.y - centre.y, onCircle.x - centre.x);
        for (int f = 1; f <= 3 * 72; ++f) {
            // Both ways round: a child's circle has no direction.
            const float a = from + (k % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(f) * 5 / 57.29578f;
            run.Frame(centre + Vector2{std::cos(a), std::sin(a)} * r);
        }
        if (arc.completed) ++completed;
        run.Release(onCircle);
    }
    return completed;
}

struct Condition {
    std::string name;
    // One attempt at the current letter; `trial` numbers the attempts of a letter.
    std::function<bool(Run&, int trial)> attempt;
    int trials = 1;
    bool shouldFinish = true;  // false: a finished letter is the fault
};

}  // namespace

int main() {
    Debug::SetEcho(false);
    std::vector<Condition> conditions;
    // Distances in canvas units of the 1920 x 1080 reference; a finger's pace on the centre line is
    // a fifth of a stroke width a frame unless the condition sets the time.
    auto pace = [] {
        auto* line = Run::game().shape->paths.front()->GetComponent<app::StrokeLine>();
        return line->frame.Length(14) * CanvasUnitPixels() * 0.2f;
    };
    for (float peak : {60.0f, 90.0f, 120.0f, 150.0f})
        conditions.push_back({"drift up to " + std::to_string(static_cast<int>(peak)),
                              [peak, pace](Run& run, int trial) {
                                  std::mt19937 rng(1234u + static_cast<unsigned>(trial) * 7919u +
                                                   static_cast<unsigned>(ShapesManager::Shape::selectedShapeID()) * 31u);
                                  const float step = pace();
                                  return TraceInOrder(run, [&](const TracingPackage::Path& p, std::size_t) {
                                      auto line = Centre(p, step);
                                      auto drift = Drift(line.size(), peak * CanvasUnitPixels(), step,
                                                         step * 5 * 6, rng);
                                      return Sideways(line, drift);
                                  });
                              },
                              4});
    for (float shift : {60.0f, 90.0f, 110.0f, 130.0f})
        conditions.push_back({"shift by " + std::to_string(static_cast<int>(shift)),
                              [shift, pace](Run& run, int trial) {
                                  const float side = trial % 2 == 0 ? 1.0f : -1.0f;
                                  const float step = pace();
                                  return TraceInOrder(run, [&](const TracingPackage::Path& p, std::size_t) {
                                      return Sideways(Centre(p, step),
                                                      [&](std::size_t) { return side * shift * CanvasUnitPixels(); });
                                  });
                              },
                              2});
    for (float seconds : {0.2f, 0.5f, 2.0f})
        conditions.push_back({std::to_string(seconds).substr(0, 3) + " s a stroke", [seconds](Run& run, int) {
                                  return TraceInOrder(run, [&](const TracingPackage::Path& p, std::size_t) {
                                      const auto* line = p.GetComponent<app::StrokeLine>();
                                      int frames = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
                                      std::vector<Vector2> out;
                                      for (Vector2 w : line->CentreLinePoints(frames + 1))
                                          out.push_back(SceneQuery::WorldToScreen(w));
                                      return out;
                                  });
                              }});
    auto width = [] {
        auto* line = Run::game().shape->paths.front()->GetComponent<app::StrokeLine>();
        return line->frame.Length(14) * CanvasUnitPixels();
    };
    for (float share : {0.05f, 0.075f, 0.1f})
        conditions.push_back({"stopped " + std::to_string(share * 100).substr(0, 3) + " % short",
                              [share, pace](Run& run, int) {
                                  const float step = pace();
                                  return TraceInOrder(run, [&](const TracingPackage::Path& p, std::size_t) {
                                      return Cut(Centre(p, step), 1 - share);
                                  });
                              }});
    for (float share : {0.3f, 0.5f, 0.7f})
        for (float shift : {0.0f, -30.0f, 30.0f})
            conditions.push_back({"lift at " + std::to_string(static_cast<int>(share * 100)) + " %, " +
                                      (shift == 0 ? "again there" : shift < 0 ? "30 back" : "30 ahead"),
                                  [share, shift, pace](Run& run, int) {
                                      const float step = pace();
                                      return TraceInOrder(run,
                                                          [&](const TracingPackage::Path& p, std::size_t) {
                                                              return Centre(p, step);
                                                          },
                                                          Lift{share, shift * CanvasUnitPixels()});
                                  }});
    const std::pair<const char*, Vector2> moves[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
    for (const auto& [name, d] : moves)
        conditions.push_back({std::string("moved a width ") + name, [d, pace, width](Run& run, int) {
                                  const float step = pace();
                                  const Vector2 by = d * width();
                                  return TraceInOrder(run, [&](const TracingPackage::Path& p, std::size_t) {
                                      auto line = Centre(p, step);
                                      for (Vector2& q : line) q = q + by;
                                      return line;
                                  });
                              }});
    for (float scale : {0.9f, 1.1f})
        conditions.push_back({"scaled to " + std::to_string(static_cast<int>(scale * 100)) + " %",
                              [scale, pace](Run& run, int) {
                                  const float step = pace();
                                  const Vector2 centre = SceneQuery::WorldToScreen(Run::game().shape->transform().position());
                                  return TraceInOrder(run, [&](const TracingPackage::Path& p, std::size_t) {
                                      auto line = Centre(p, step);
                                      for (Vector2& q : line) q = centre + (q - centre) * scale;
                                      return line;
                                  });
                              }});
    // A tremor: the finger shakes sideways at 4 to 8 Hz while it goes 2 s a stroke.
    for (float peak : {1.0f, 1.3f})
        conditions.push_back({"tremor " + std::to_string(peak).substr(0, 3) + " widths",
                              [peak, width](Run& run, int trial) {
                                  std::mt19937 rng(777u + static_cast<unsigned>(trial) * 13u +
                                                   static_cast<unsigned>(ShapesManager::Shape::selectedShapeID()) * 7u);
                                  std::uniform_real_distribution<float> hz(4, 8), phase(0, 6.2831853f);
                                  const float amplitude = peak * width();
                                  return TraceInOrder(run, [&](const TracingPackage::Path& p, std::size_t) {
                                      const auto* line = p.GetComponent<app::StrokeLine>();
                                      const int frames = static_cast<int>(2.0f / kStep);
                                      std::vector<Vector2> centre;
                                      for (Vector2 w : line->CentreLinePoints(frames + 1))
                                          centre.push_back(SceneQuery::WorldToScreen(w));
                                      const float f = hz(rng), ph = phase(rng);
                                      return Sideways(centre, [&](std::size_t i) {
                                          // Still on the line where it starts: a tremor begins once the finger is down.
                                          return i == 0 ? 0.0f
                                                        : amplitude * std::sin(6.2831853f * f * static_cast<float>(i) * kStep + ph);
                                      });
                                  });
                              },
                              2});
    // A calm child: 3 s before the first stroke, `seconds` a stroke and a second between two.
    for (const auto& [seconds, stars] : {std::pair{3.0f, 3}, std::pair{5.0f, 2}})
        conditions.push_back({std::to_string(static_cast<int>(seconds)) + " s a stroke: " + std::to_string(stars) +
                                  " stars or more",
                              [seconds, stars](Run& run, int) {
                                  for (int f = 0; f < static_cast<int>(2.0f / kStep); ++f) run.Frame({5, 5});
                                  const bool done = TraceInOrder(
                                      run,
                                      [&](const TracingPackage::Path& p, std::size_t) {
                                          const auto* line = p.GetComponent<app::StrokeLine>();
                                          const int frames = std::max(1, static_cast<int>(seconds / kStep));
                                          std::vector<Vector2> out;
                                          for (Vector2 w : line->CentreLinePoints(frames + 1))
                                              out.push_back(SceneQuery::WorldToScreen(w));
                                          return out;
                                      },
                                      {}, 1.0f);
                                  return done && DataManager::GetShapeStars(ShapesManager::Shape::selectedShapeID()) >=
                                                     static_cast<StarsNumber>(stars);
                              }});
    // Over the ink box a narrow letter (i, l) leaves the scribble no room beside its stem: a zigzag
    // inside the stem's own ink that goes down it is a messy trace. A child scribbles over the
    // letter as it is shown, between the ends of its guide lines.
    // A scribble finishes a letter rarely: 20 a letter show the rate, 2 only whether it happens.
    const char* scribbles = std::getenv("TRACING_TOLERANCE_SCRIBBLES");
    const int scribbleTrials = std::clamp(scribbles ? std::atoi(scribbles) : 20, 1, 100);
    for (const bool cell : {false, true})
        conditions.push_back({cell ? "scribble over the cell" : "scribble over the ink",
                              [cell](Run& run, int trial) { return Scribble(run, trial, cell); }, scribbleTrials,
                              false});
    conditions.push_back({"80 % of each stroke", [pace](Run& run, int) {
                              const float step = pace();
                              return TraceEach(run, [&](const TracingPackage::Path& p, std::size_t) {
                                  return Cut(Centre(p, step), 0.8f);
                              });
                          },
                          1, false});
    conditions.push_back({"each stroke backwards", [pace](Run& run, int) {
                              const float step = pace();
                              return TraceEach(run, [&](const TracingPackage::Path& p, std::size_t) {
                                  auto line = Centre(p, step);
                                  std::reverse(line.begin(), line.end());
                                  return line;
                              });
                          },
                          1, false});

    std::vector<std::vector<int>> done(conditions.size(), std::vector<int>(2, 0));
    std::vector<std::vector<std::string>> failed(conditions.size());
    int tried[2] = {0, 0};
    int circles = 0, arcsTried = 0;
    const char* scenes[2] = {"MenulisHurufBesar", "MenulisHurufKecil"};
    for (int set = 0; set < 2; ++set) {
        Engine engine;
        engine.SetScreenSize(2340, 1080);
        RegisterAllScenes(engine.registry());
        engine.prefs().SetInt("GDPR", 123);
        engine.Boot(scenes[set]);
        HeadlessPlatform(engine).Frames(5);
        Run run{engine, {}};
        for (std::size_t c = 0; c < conditions.size(); ++c) {
            run.condition = conditions[c].name;
            for (int id = 0; id < 26; ++id) {
                int ok = 0;
                for (int trial = 0; trial < conditions[c].trials; ++trial) {
                    run.GoTo(id);
                    if (std::getenv("DIAG")) std::fprintf(stderr, "COND %s %s\n", conditions[c].name.c_str(), Run::game().shape->GetTitle().c_str());
                    if (conditions[c].attempt(run, trial)) ++ok;
                }
                done[c][set] += ok;
                const bool odd = conditions[c].shouldFinish ? ok < conditions[c].trials : ok > 0;
                if (odd && failed[c].size() < 12)
                    failed[c].push_back(Run::game().shape->GetTitle() + std::to_string(ok) + "/" +
                                        std::to_string(conditions[c].trials));
            }
        }
        tried[set] = 26;
        for (int id = 0; id < 26; ++id) {
            run.GoTo(id);
            circles += CirclesRoundArcCentres(run, 12, arcsTried);
        }
    }
    std::printf("%-24s %10s %10s %8s  %s\n", "condition", "capitals", "small", "all", "letters not always finished (finished, where that is the fault)");
    for (std::size_t c = 0; c < conditions.size(); ++c) {
        const int trials = conditions[c].trials;
        const double all = 100.0 * (done[c][0] + done[c][1]) / (trials * (tried[0] + tried[1]));
        std::string names;
        for (const std::string& n : failed[c]) names += n + " ";
        std::printf("%-24s %6d/%-3d %6d/%-3d %7.1f%%  %s\n", conditions[c].name.c_str(), done[c][0], trials * tried[0],
                    done[c][1], trials * tried[1], all, names.c_str());
    }
    std::printf("%-24s %d of %d arcs completed (each pressed on its start, then circled 12 units round its centre)\n",
                "12-unit circles", circles, arcsTried);
    std::printf("\ngoals: 52 of 52 stopped 7.5 %% short, every lift, tremor 1.0, scaled to 110 %%; at least 50 of 52\n"
                "stopped 10 %% short, moved a width each way, scaled to 90 %%; 0 arcs by the 12-unit circles;\n"
                "scribbles under 0.5 %% of tries; 3 stars on 52 at 3 s a stroke, at least 2 on 52 at 5 s.\n");
    return 0;
}
