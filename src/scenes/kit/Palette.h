// The colours of the app, by what they are for. Scenes take their colours from here, so
// that the buttons that act, the texts and the grounds look the same wherever they are.
// A "deep" shade is the one for texts and outlines on a light ground.
#pragma once

#include "engine/core/Math.h"

namespace Tarnvale::Scenes::Palette {

// The background family: the sky behind every scene, lighter for panels and bars laid
// over it, deeper for what must stand out against it.
inline constexpr Engine::Color SKY{0.55f, 0.80f, 0.96f};
inline constexpr Engine::Color SKY_LIGHT{0.80f, 0.92f, 0.99f};
inline constexpr Engine::Color SKY_DEEP{0.27f, 0.60f, 0.86f};

// The strips of the activities' top and bottom bars and their rims, as the bar figures
// draw them; bands of these colours carry the strips across screens wider than 16:9.
inline constexpr Engine::Color BAR{0.165f, 0.498f, 0.788f};
inline constexpr Engine::Color BAR_RIM{0.486f, 0.769f, 0.961f};

// Texts.
inline constexpr Engine::Color INK{0.05f, 0.23f, 0.40f};
inline constexpr Engine::Color INK_SOFT{0.11f, 0.31f, 0.50f};   // longer texts under a title
inline constexpr Engine::Color WHITE = Engine::Color::White();  // texts on a coloured button

// Buttons that act; yellow for what lights up on them (a loading ring, a glow).
inline constexpr Engine::Color ORANGE{0.98f, 0.58f, 0.16f};
inline constexpr Engine::Color ORANGE_DEEP{0.76f, 0.37f, 0.0f};
inline constexpr Engine::Color YELLOW{1.0f, 0.82f, 0.20f};

// Go and play; stop.
inline constexpr Engine::Color GREEN{0.26f, 0.70f, 0.31f};
inline constexpr Engine::Color RED{0.89f, 0.22f, 0.18f};
inline constexpr Engine::Color RED_DEEP{0.75f, 0.10f, 0.10f};

// The grounds of the four puzzle regions, as the ground tiles draw them.
inline constexpr Engine::Color PLATEAU_GRASS{0.49f, 0.76f, 0.42f};
inline constexpr Engine::Color DESERT_SAND{0.93f, 0.83f, 0.57f};
inline constexpr Engine::Color HEATHLAND_EARTH{0.69f, 0.51f, 0.35f};
inline constexpr Engine::Color MOUNTAIN_SNOW{0.96f, 0.97f, 0.99f};

}  // namespace Tarnvale::Scenes::Palette
