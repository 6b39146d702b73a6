/*
 * Compiles against the engine's main header, then constructs and destroys one Engine.
 */
#include <gtest/gtest.h>
#include "engine/core/all.h"
TEST(Smoke, Builds) { engine::Engine e; SUCCEED(); }
