#pragma once

// What a player and the passing of time do to the running scene, and what can be seen of it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

void step(int frames = 1);
void runFor(float seconds);
/// Steps until the condition holds; false when it does not within `seconds`.
bool runUntil(const std::function<bool()>& condition, float seconds = 30);
/// Moves the wall clock on without any frame.
void skipSeconds(double seconds);

/// Touch down, a frame, up, a frame, through the real dispatcher.
void tap(engine::Vec2 point);
/// Taps its centre; the test fails for null.
void tap(const engine::Node* node);
/// Taps the topmost visible node with that image; the test fails when there is none.
void tap(std::string_view image);
void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
void pressBack();

/// Whether a visible node on screen shows the image.
bool shows(std::string_view image);
/// The texts of all visible labels, in drawing order.
std::vector<std::string> shownTexts();

/// The idle sprites of the pools that grow on demand on the layer of nets: coins and the link beam's glow. A pool
/// keeps what its biggest moment needed, so these are counted apart from the nodes that could leak.
int idlePooledSprites();
