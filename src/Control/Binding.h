// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_BINDING_H
#define KORVATH_CONTROL_BINDING_H

// One way to give an action: a key, a mouse button, a pad button, a pad
// axis pushed one way past its dead zone, or one way of the pad's cross
// when the pad reports it as a hat.

enum class Device { Key, MouseButton, PadButton, PadAxis, PadHat };

struct Binding {
    Device device = Device::Key;
    // The SDL 1.2 key symbol, the mouse or pad button number, the axis, or
    // the hat's way (SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT).
    int code = 0;
    // For an axis: +1 or -1, the way it is pushed.
    int direction = 0;

    bool operator==(const Binding& other) const {
        return device == other.device && code == other.code && direction == other.direction;
    }
};

inline Binding keyBinding(int key) {
    return Binding{Device::Key, key, 0};
}
inline Binding mouseBinding(int button) {
    return Binding{Device::MouseButton, button, 0};
}
inline Binding padButtonBinding(int button) {
    return Binding{Device::PadButton, button, 0};
}
inline Binding padAxisBinding(int axis, int direction) {
    return Binding{Device::PadAxis, axis, direction};
}
inline Binding padHatBinding(int way) {
    return Binding{Device::PadHat, way, 0};
}

#endif
