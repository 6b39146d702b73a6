// The time bar and its star rating.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "tracing/stars_number.h"

// The time bar with its row of three stars: it empties over three star periods and holds the
// rating the time earns now.
class Progress : public engine::Behaviour {
public:
    engine::SpritePtr starOff, starOn;
    std::vector<engine::Ref<engine::Image>> levelStars;
    engine::Ref<engine::Image> progressImage;
    StarsNumber starsNumber = StarsNumber::ZERO;

    // The live bar of this engine, or null.
    static Progress* instance();

    void SetProgress(float currentTime);
    // The row shows `stars` lit and the rest unlit, and the bar holds that rating: the letter's
    // saved result, so the row and the completion dialog agree.
    void ShowRating(StarsNumber stars);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetStar(std::size_t index, const engine::SpritePtr& picture);
};
