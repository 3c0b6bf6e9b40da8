#pragma once
// The nine input events, broadcast once per frame by Input::DispatchEvents: all key events first, then
// mouse-button events, then controller-button events, each table in ascending code order.
#include "core/Event.h"

struct KeyTriggered : Event {
    explicit KeyTriggered(int key = 0) : mKey(key) {}
    int mKey;
};
struct KeyHeld : Event {
    explicit KeyHeld(int key = 0) : mKey(key) {}
    int mKey;
};
struct KeyReleased : Event {
    explicit KeyReleased(int key = 0) : mKey(key) {}
    int mKey;
};

// Mouse events carry the cursor position in window pixels, y growing downwards.
struct MouseButtonTriggered : Event {
    MouseButtonTriggered(int button = 0, float x = 0, float y = 0) : mButton(button), mX(x), mY(y) {}
    int mButton;
    float mX, mY;
};
struct MouseButtonHeld : Event {
    MouseButtonHeld(int button = 0, float x = 0, float y = 0) : mButton(button), mX(x), mY(y) {}
    int mButton;
    float mX, mY;
};
struct MouseButtonReleased : Event {
    MouseButtonReleased(int button = 0, float x = 0, float y = 0) : mButton(button), mX(x), mY(y) {}
    int mButton;
    float mX, mY;
};

struct ControllerButtonTriggered : Event {
    explicit ControllerButtonTriggered(int button = 0) : mButton(button) {}
    int mButton;
};
struct ControllerButtonHeld : Event {
    explicit ControllerButtonHeld(int button = 0) : mButton(button) {}
    int mButton;
};
struct ControllerButtonReleased : Event {
    explicit ControllerButtonReleased(int button = 0) : mButton(button) {}
    int mButton;
};
