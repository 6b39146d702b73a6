// ChartboostAd2, a stand-in for a third ad network.
#pragma once
#include "engine/core/component.h"

// Stands for a third ad network; it does nothing.
class ChartboostAd2 : public engine::Behaviour {};
