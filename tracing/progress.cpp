// The time bar and its star rating.
#include "tracing/progress.h"

#include "core/instance_slot.h"
#include "tracing/colors.h"
#include "tracing/game_manager.h"
#include "tracing/shape.h"
#include "tracing/shapes_manager.h"

// Turns elapsed time into a bar length, a bar colour and a rating of one to three stars, with the
// current letter's star period as the unit. The first bar to wake becomes the shared instance.
// SetProgress derives the rating from the time, while ShowRating puts a given one in its place
// until the next SetProgress.
Progress* Progress::instance() { return app::InstanceOf<Progress>().get(); }

void Progress::Awake() {
    auto& live = app::InstanceOf<Progress>();
    if (!live) live = this;
}

void Progress::Start() {
    if (!progressImage) progressImage = GetComponent<engine::Image>();
}

void Progress::SetStar(std::size_t index, const engine::SpritePtr& picture) {
    if (index < levelStars.size() && levelStars[index]) levelStars[index]->sprite = picture;
}

void Progress::SetProgress(float currentTime) {
    GameManager* game = GameManager::instance();
    if (!game || !game->shape) return;
    float period = 15;
    if (ShapesManager* catalogue = ShapesManager::instance())
        if (ShapesManager::Shape* record = catalogue->GetCurrentShape())
            period = static_cast<float>(record->starsTimePeriod);

    // A catalogue period of 0 would divide by zero: the bar then reads empty.
    if (progressImage) progressImage->set_fillAmount(period > 0 ? 1 - currentTime / (3 * period) : 0);
    // A limit belongs to the better rating: with a period of 15, second 15 still earns three stars
    // and second 30 two. The bar then stands at 2/3 and 1/3, and it is empty at 45.
    if (0 <= currentTime && currentTime <= period) {
        for (std::size_t i = 0; i < 3; ++i) SetStar(i, starOn);
        if (progressImage) progressImage->color = Colors::greenColor;
        starsNumber = StarsNumber::THREE;
    } else if (period < currentTime && currentTime <= 2 * period) {
        // Only the third star goes out here; the other two stay as the first period lit them.
        SetStar(2, starOff);
        if (progressImage) progressImage->color = Colors::yellowColor;
        starsNumber = StarsNumber::TWO;
    } else {
        SetStar(1, starOff);
        SetStar(2, starOff);
        if (progressImage) progressImage->color = Colors::redColor;
        starsNumber = StarsNumber::ONE;
    }
}

void Progress::ShowRating(StarsNumber stars) {
    starsNumber = stars;
    // The rating doubles as the count of lit stars, so the enum's values must equal their star
    // counts.
    const int lit = static_cast<int>(stars);
    for (std::size_t i = 0; i < 3; ++i) SetStar(i, static_cast<int>(i) < lit ? starOn : starOff);
}
