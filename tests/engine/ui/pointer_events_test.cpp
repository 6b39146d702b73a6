// Tests of pointer events: press, click, drag, drop, enter and leave.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_trigger.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

// Writes every pointer event it gets into a shared journal as "<object>.<event>".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // Not owned, and Note() uses it without a check, so it has to be set before the first event
    // arrives. Recorded() does that; a recorder added by hand must be given it.
    std::vector<std::string>* journal = nullptr;
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

private:
    // Uses the object's name at the time of the event, giving entries such as "A.enter".
    void Note(const std::string& what) { journal->push_back(name() + "." + what); }
};

// Kept apart from Recorder so that an object can take drags without taking presses. That lets a
// test see a press go to a child while the drag goes to its parent.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void OnBeginDrag(PointerEventData&) override { journal->push_back(name() + ".begin"); }
    void OnDrag(PointerEventData&) override { journal->push_back(name() + ".drag"); }
    void OnEndDrag(PointerEventData&) override { journal->push_back(name() + ".end"); }
    void OnDrop(PointerEventData&) override { journal->push_back(name() + ".drop"); }
};

class PointerEventsTest : public UiFixture {
protected:
    // R can be any behaviour with a public journal pointer of this type; the image gives the
    // object its area on the canvas.
    template <typename R = Recorder>
    R& Recorded(const std::string& name, Transform& parent, Vector2 center, Vector2 size = {200, 200}) {
        Image& img = ImageBox(name, parent, center, size);
        auto& r = img.gameObject().AddComponent<R>();
        r.journal = &journal;
        return r;
    }
    // The listener keeps the pointer to the counter, so the counter must stay alive as long as the
    // button can be clicked.
    Button& MakeButton(const std::string& name, Vector2 center, int* clicks) {
        Image& img = ImageBox(name, canvasRect(), center, {200, 100});
        auto& b = img.gameObject().AddComponent<Button>();
        b.onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Runs a frame after the move so that its events are in the journal on return. A held button
    // stays held, so this also serves for dragging.
    void MoveTo(Vector2 canvasPoint) {
        platform.PointerMove(ScreenAt(canvasPoint));
        platform.Frames(1);
    }
    // Empties the journal as it returns it, so each check sees only what happened since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    using Names = std::vector<std::string>;
    std::vector<std::string> journal;
};

TEST_F(PointerEventsTest, UpGoesToThePressedObjectAndNoClickElsewhere) {
    Recorded("A", canvasRect(), {-300, 0});
    Recorded("B", canvasRect(), {300, 0});

    MoveTo({-300, 0});
    EXPECT_EQ(Take(), (Names{"A.enter"}));
    platform.PointerDown(ScreenAt({-300, 0}));
    platform.Frames(1);
    EXPECT_EQ(Take(), (Names{"A.down"}));
    MoveTo({300, 0});  // still pressed
    // Enter and exit follow the pointer even while the button is held, and the old object's exit
    // comes before the new one's enter.
    EXPECT_EQ(Take(), (Names{"A.exit", "B.enter"}));
    platform.PointerUp(ScreenAt({300, 0}));
    platform.Frames(1);
    // A was pressed, so A gets the release although the pointer is over B. Neither gets a click,
    // because press and release were on different objects.
    EXPECT_EQ(Take(), (Names{"A.up"}));
    MoveTo({0, 400});
    EXPECT_EQ(Take(), (Names{"B.exit"}));
}

TEST_F(PointerEventsTest, PressAndReleaseOnTheSameObjectClicksOnce) {
    Recorded("A", canvasRect(), {0, 0});
    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(Take(), (Names{"A.enter", "A.down", "A.up", "A.click"}));
    // Further frames with a resting pointer must not repeat any event.
    platform.Frames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerEventsTest, EventsGoToTheNearestHandlerAbove) {
    Recorder& card = Recorded("Card", canvasRect(), {0, 0}, {400, 400});
    auto& label = ImageBox("Label", card.transform(), {0, 0}, {100, 100});
    platform.Tap(ScreenAt({0, 0}));
    // Enter reaches both (the label has no handler, the card gets it as the parent of the hit).
    EXPECT_EQ(Take(), (Names{"Card.enter", "Card.down", "Card.up", "Card.click"}));
    // Moving from the label onto the card itself neither exits nor re-enters the card.
    MoveTo({150, 0});
    // The point (150, 0) is outside the label, which ends at 50, but inside the card, which ends
    // at 200.
    EXPECT_TRUE(Take().empty());
    (void)label;
}

TEST_F(PointerEventsTest, ButtonClicksOnlyWhenInteractable) {
    int clicks = 0, other = 0;
    Button& button = MakeButton("Play", {0, 0}, &clicks);
    MakeButton("Quit", {0, 300}, &other);

    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
    // Pressed on Play and released on Quit, so neither counter may change.
    platform.Drag(ScreenAt({0, 0}), ScreenAt({0, 300}), 0.2f);  // released over another button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 0);

    button.interactable = false;
    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);

    button.interactable = true;
    // The group sits on the canvas, above the button, and blocks it although the button's own
    // interactable is true again.
    auto& group = canvas->gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
    group.interactable = true;
    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, ButtonTintsItsGraphicWhenNotInteractable) {
    int clicks = 0;
    Button& button = MakeButton("Next", {0, 0}, &clicks);
    auto* image = button.GetComponent<Image>();
    image->color = Color{1, 0, 0, 1};
    platform.Frames(1);
    // The tint is kept apart from the image's color, so white here means that the red is drawn
    // unchanged.
    EXPECT_EQ(image->tintColor, Color::white());
    button.interactable = false;
    // The tint is brought up to date by a frame, not by the assignment itself.
    platform.Frames(1);
    EXPECT_EQ(image->tintColor, button.colors.disabledColor);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));  // the authored colour stays
    DrawList list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // The drawn color is the authored one times the tint: red 1 * 0.78 and alpha 1 * 0.5.
    EXPECT_FLOAT_EQ(list.commands[0].triangles[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.commands[0].triangles[0].color.r, 0.78f);
    button.interactable = true;
    platform.Frames(1);
    EXPECT_EQ(image->tintColor, Color::white());
}

TEST_F(PointerEventsTest, TouchActsAsThePrimaryPointer) {
    int clicks = 0;
    MakeButton("Play", {0, 0}, &clicks);
    Recorded("Pad", canvasRect(), {0, 300});
    platform.TouchBegin(0, ScreenAt({0, 300}));
    platform.Frames(1);
    platform.TouchEnd(0, ScreenAt({0, 300}));
    platform.Frames(1);
    // A lifted finger hovers over nothing.
    EXPECT_EQ(Take(), (Names{"Pad.enter", "Pad.down", "Pad.up", "Pad.click", "Pad.exit"}));

    platform.TouchBegin(0, ScreenAt({0, 0}));
    platform.Frames(1);
    platform.TouchEnd(0, ScreenAt({0, 0}));
    platform.Frames(1);
    EXPECT_EQ(clicks, 1);
    // A second finger does not press anything.
    platform.TouchBegin(0, ScreenAt({500, 500}));
    // The first finger rests on an empty spot and holds the primary role, so the second one's
    // press and release over Play must leave the count at 1.
    platform.Frames(1);
    platform.TouchBegin(1, ScreenAt({0, 0}));
    platform.Frames(1);
    platform.TouchEnd(1, ScreenAt({0, 0}));
    platform.TouchEnd(0, ScreenAt({500, 500}));
    platform.Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, DragBeginsPastTheThresholdAndTakesThePressAway) {
    // Item lies inside List and handles only presses, List handles only drags, and Target is a
    // separate place to drop on, spanning x from 500 to 700.
    auto& list = Recorded<DragRecorder>("List", canvasRect(), {0, 0}, {800, 800});
    auto& item = ImageBox("Item", list.transform(), {0, 0}, {200, 200}).gameObject().AddComponent<Recorder>();
    item.journal = &journal;
    auto& target = Recorded<DragRecorder>("Target", canvasRect(), {600, 0});

    platform.PointerDown(ScreenAt({0, 0}));
    platform.Frames(1);
    // The journal is not taken after the press, so the check that follows covers the press and
    // this small move together.
    MoveTo({5, 0});  // below the threshold: no drag yet
    EXPECT_EQ(Take(), (Names{"Item.enter", "Item.down"}));
    MoveTo({40, 0});
    // Item has no drag handler, so the drag goes to List above it. Item gets its up early, while
    // the button is still held, which ends its press; the pointer is still over it, so there is no
    // exit yet.
    EXPECT_EQ(Take(), (Names{"List.begin", "Item.up", "List.drag"}));
    MoveTo({600, 0});
    // List keeps getting the drag although the pointer has left its rectangle, which ends at x =
    // 400.
    EXPECT_EQ(Take(), (Names{"Item.exit", "List.drag"}));
    platform.PointerUp(ScreenAt({600, 0}));
    platform.Frames(1);
    // No click after a drag; the object under the release gets the drop.
    EXPECT_EQ(Take(), (Names{"Target.drop", "List.end"}));
    (void)target;
}

TEST_F(PointerEventsTest, EventTriggerTakesOnlyTheKindsItListensFor) {
    auto& list = Recorded<DragRecorder>("List", canvasRect(), {0, 0}, {800, 800});
    auto& trigger = ImageBox("Letter", list.transform(), {0, 0}, {200, 200}).gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> fired;
    // The listeners write to a local vector by reference, so the trigger must not fire after the
    // test body ends.
    trigger.AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { fired.push_back("down"); });
    trigger.AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { fired.push_back("click"); });
    trigger.AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { fired.push_back("click2"); });

    platform.Tap(ScreenAt({0, 0}));
    // Listeners of one kind run in the order they were added, and a second one does not replace
    // the first.
    EXPECT_EQ(fired, (Names{"down", "click", "click2"}));
    platform.Drag(ScreenAt({0, 0}), ScreenAt({300, 0}), 0.1f);
    EXPECT_EQ(Take().front(), "List.begin");  // the drag still reaches the list
}

TEST_F(PointerEventsTest, DisabledHandlersAreSkippedForTheNextOneAbove) {
    auto& card = Recorded("Card", canvasRect(), {0, 0}, {600, 600});
    Recorder& a = Recorded("A", card.transform(), {0, 0});
    // Only the recorder is disabled. A's image is still there to be hit, so the events have to
    // pass over A and go up to Card.
    a.set_enabled(false);
    platform.Tap(ScreenAt({0, 0}));
    EXPECT_EQ(Take(), (Names{"Card.enter", "Card.down", "Card.up", "Card.click"}));
    a.set_enabled(true);
    a.gameObject().SetActive(false);
    platform.Tap(ScreenAt({0, 0}));
    // With A inactive the pointer hits Card directly. It has stayed over Card since the first tap,
    // so there is no second enter.
    EXPECT_EQ(Take(), (Names{"Card.down", "Card.up", "Card.click"}));
}

}  // namespace
