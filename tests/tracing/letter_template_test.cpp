// Every letter template of both sets against what the tracing engine and the album rely on: names,
// tags, the animator's parameters, the fill images, start and body colliders, markers.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/all.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"
#include "tracing/common_util.h"
#include "tracing/letter_builder.h"
#include "tracing/letter_library.h"
#include "tracing/path.h"
#include "tracing/shape.h"
#include "tracing/stroke_line.h"

namespace {

using engine::GameObject;
using TracingPackage::Path;

// Brings up an engine on a scene with nothing in it, so the objects a test finds under a letter
// come from that letter's template. The engine base is listed first and is built before the
// constructor body uses it.
struct LetterTemplates : support::EngineFixture, ::testing::Test {
    LetterTemplates() {
        // The scene is registered under the same name that Boot is then given, so the two strings
        // have to change together.
        Register("Empty", [] {});
        engine.Boot("Empty");
    }
};

TEST_F(LetterTemplates, EveryLetterHasThePartsTheTracingEngineLooksFor) {
    int letters = 0;
    for (const char* file : {app::kCapitalLetters, app::kSmallLetters}) {
        const app::LetterSet& set = app::LetterSetFile(file);
        // A fatal check: a set of any other size ends the whole test here, and the total at the
        // bottom is not reached.
        ASSERT_EQ(set.letters.size(), 26u) << file;
        for (const app::Letter& letter : set.letters) {
            ++letters;
            GameObject& root = engine::Instantiate(app::LetterTemplate(letter, set, 6));
            SCOPED_TRACE(root.name);
            EXPECT_EQ(root.name, letter.title + "-" + set.word);
            auto* shape = root.GetComponent<Shape>();
            ASSERT_TRUE(shape);
            EXPECT_EQ(shape->GetTitle(), letter.title);
            // Must hold before the stroke loop, which uses one index for both the shape's paths
            // and the letter's strokes.
            ASSERT_EQ(shape->paths.size(), letter.strokes.size());
            auto* animator = root.GetComponent<engine::Animator>();
            ASSERT_TRUE(animator && animator->controller);
            const auto& controller = *animator->controller;
            EXPECT_TRUE(controller.FindParameter(root.name));
            EXPECT_TRUE(controller.FindParameter("Completed"));

            GameObject* paths = &root.transform().Find("Paths")->gameObject();
            auto strokes = CommonUtil::FindChildrenByTag(paths, "Path");
            // The tagged children, the shape's paths and the data strokes are walked side by side
            // below, so they must agree in order as well as in number.
            ASSERT_EQ(strokes.size(), letter.strokes.size());
            // Made afresh for each letter: two letters may both have a Path-1-2, but one letter
            // may not have it twice.
            std::set<std::string> names;
            for (std::size_t i = 0; i < strokes.size(); ++i) {
                GameObject& stroke = *strokes[i];
                const app::LetterStroke& data = letter.strokes[i];
                // The name is built from the stroke's two numbers, so from 1 to 2 gives Path-1-2.
                EXPECT_EQ(stroke.name, "Path-" + std::to_string(data.from) + "-" + std::to_string(data.to));
                EXPECT_TRUE(names.insert(stroke.name).second) << stroke.name << " twice";
                // Compares addresses, so the shape must list this very stroke at this place; an
                // equal path on another object would fail.
                EXPECT_EQ(shape->paths[i].get(), stroke.GetComponent<Path>());
                EXPECT_TRUE(controller.FindParameter(shape->HintParameter(*shape->paths[i]))) << stroke.name;
                EXPECT_TRUE(stroke.GetComponent<app::StrokeLine>());

                GameObject* fill = CommonUtil::FindChildByTag(&stroke, "Fill");
                ASSERT_TRUE(fill) << stroke.name;
                auto* image = fill->GetComponent<engine::Image>();
                ASSERT_TRUE(image && image->sprite);
                EXPECT_EQ(image->type, engine::Image::Type::Filled);
                EXPECT_EQ(image->fillAmount(), 0);
                const Path* path = shape->paths[i].get();
                // The stroke's kind decides both how the finger is read (the path's method) and
                // how the picture fills (the image's method), and the two have to match.
                switch (data.kind) {
                case app::StrokeKind::Line:
                    EXPECT_EQ(path->fillMethod, Path::FillMethod::Linear);
                    EXPECT_EQ(path->type, Path::ShapeType::Vertical);
                    EXPECT_EQ(image->fillMethod, engine::Image::FillMethod::Vertical);
                    break;
                case app::StrokeKind::Arc:
                    EXPECT_EQ(path->fillMethod, Path::FillMethod::Radial);
                    EXPECT_EQ(image->fillMethod, engine::Image::FillMethod::Radial360);
                    // The direction comes straight from the letter data; an image turning the
                    // other way would fill away from the finger.
                    EXPECT_EQ(image->fillClockwise, data.clockwise);
                    break;
                // For a dot only the path's method is checked, not the image's.
                case app::StrokeKind::Dot: EXPECT_EQ(path->fillMethod, Path::FillMethod::Point); break;
                }

                engine::Transform* start = stroke.transform().Find("Start");
                ASSERT_TRUE(start);
                EXPECT_EQ(start->gameObject().tag, "Start");
                EXPECT_TRUE(start->gameObject().GetComponent<engine::CircleCollider2D>());
                engine::Transform* numbers = stroke.transform().Find("Numbers");
                ASSERT_TRUE(numbers);
                auto markers = CommonUtil::FindChildrenByTag(&numbers->gameObject(), "Number");
                // Without this a stroke with no markers would pass, as the loop below would have
                // nothing to check.
                ASSERT_FALSE(markers.empty());
                for (GameObject* marker : markers) {
                    auto* select = marker->GetComponent<engine::Animator>();
                    ASSERT_TRUE(select && select->controller);
                    EXPECT_TRUE(select->controller->FindParameter("Select"));
                    EXPECT_TRUE(marker->GetComponentInChildren<engine::Image>(true));
                }
            }
            auto bodies = CommonUtil::FindChildrenByTag(&root.transform().Find("Collider")->gameObject(), "Collider");
            // A lower bound: a letter of three strokes passes with three bodies or more.
            EXPECT_GE(bodies.size(), letter.strokes.size());
            EXPECT_TRUE(root.transform().Find("TracingHand"));
            // Comes after the last check because the shape, strokes and markers gathered above
            // belong to this object.
            engine::Destroy(root);
            platform.Frames(1);
        }
    }
    // Two sets of 26 letters, counted as they are visited.
    EXPECT_EQ(letters, 52);
}

}  // namespace
