// RootTemplate and AddPersistentObjects.
#pragma once
#include "engine/core/template.h"

// The application object with its music channel and every clip of the content. Every scene that
// can be started on its own carries one; copies that meet a live one remove themselves.
engine::Template RootTemplate();

// What every scene that can be started on its own carries: the application object, the scene
// fader and the canvas-fade overlay. In a later scene the copies meet the live ones and go.
void AddPersistentObjects();
