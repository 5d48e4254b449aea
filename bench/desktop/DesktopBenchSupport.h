// Helpers of the desktop benchmarks: an offscreen app's options, the peak memory of the
// process, and small scene pieces (a canvas, a placed box).
#pragma once

#include <fstream>
#include <string>

#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace DesktopBench {

inline constexpr Engine::Ticks kFrame = Engine::kTicksPerSecond / 60;

// Peak resident memory of the process in MiB, from the kernel's own account.
inline double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Drawn by the software renderer into memory, so the same on every machine.
inline Engine::Sdl::DesktopOptions Offscreen(int width, int height) {
  Engine::Sdl::DesktopOptions options;
  options.width = width;
  options.height = height;
  options.offscreen = true;
  return options;
}

inline Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, Engine::Vec2 centre,
                               Engine::Vec2 size) {
  auto* o = Engine::GameObject::Create(name, parent);
  auto* rt = o->AddComponent<Engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return o;
}

inline Engine::GameObject* MakeCanvas() {
  auto* canvas = Engine::GameObject::Create("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>();
  return canvas;
}

}  // namespace DesktopBench
