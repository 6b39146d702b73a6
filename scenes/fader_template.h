// FaderTemplate and CanvasFadeTemplate: the two persistent overlays.
#pragma once
#include "engine/core/template.h"

// The scene fader with its full-screen fade panel ("FadeIn" / "FadeOut").
engine::Template FaderTemplate();

// The canvas-fade loader's overlay: transparent and letting input through until it is used.
engine::Template CanvasFadeTemplate();
