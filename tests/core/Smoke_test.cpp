/*
 * Checks that a runtime holding one object ticks one 1/60 s frame.
 */
#include <gtest/gtest.h>
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
TEST(Smoke, Runs) { engine::Runtime rt; rt.CreateObject("a"); rt.Tick(1.f/60); }
