// Figures for the benchmarks: a chain of shape parts with two keyed animations, as a
// busy screen of the app would show.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"

namespace BenchSupport {

// Also the factor from iterations to items in FigureBench.cpp, so it must stay the number of
// figures MakeFigures creates.
constexpr int kFigures = 100;
constexpr int kParts = 16;

// A chain of parts with one shape slot each and two animations keying every part.
inline std::string BenchFigureJson() {
  // One pass over the parts fills five JSON sections at once, so each has its own stream until
  // they are joined below.
  std::ostringstream parts, slots, attachments, walk, wave;
  for (int i = 0; i < kParts; ++i) {
    const char* sep = i ? "," : "";
    parts << sep << R"({"name": "p)" << i << '"';
    // p0 has no parent and is the root; p15 hangs fifteen levels below it.
    if (i) parts << R"(, "parent": "p)" << i - 1 << '"';
    parts << R"(, "x": 10, "rotation": 5})";
    slots << sep << R"({"name": "p)" << i << R"(", "part": "p)" << i << R"(", "attachment": "a"})";
    attachments << sep << R"("p)" << i << R"(": {"a": {"type": "rectangle", "width": 12, "height": 6}})";
    walk << sep << R"("p)" << i
         << R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 20, "curve": "easeInOut"},)"
         << R"( {"time": 1, "angle": 0}], "translate": [{"time": 0, "x": 0}, {"time": 1, "x": 4}]})";
    // The last key is at 0.5 s, against 1 s in walk, so the two loops differ in length.
    wave << sep << R"("p)" << i << R"(": {"scale": [{"time": 0, "x": 1}, {"time": 0.5, "x": 1.2}]})";
  }
  std::ostringstream json;
  // The four braces at the end close wave's parts, wave, animations and the whole document.
  json << R"({"defaultMix": 0.2, "parts": [)" << parts.str() << R"(], "slots": [)" << slots.str()
       << R"(], "attachments": {)" << attachments.str()
       << R"(}, "animations": {"walk": {"events": [{"name": "step", "time": 0.5}], "parts": {)" << walk.str()
       << R"(}}, "wave": {"parts": {)" << wave.str() << "}}}}";
  return json.str();
}

inline std::vector<Engine::Figure*> MakeFigures() {
  auto data = Engine::FigureData::Parse(BenchFigureJson(), "bench.json");
  std::vector<Engine::Figure*> figures;
  for (int i = 0; i < kFigures; ++i) {
    std::string name = "F";
    name += std::to_string(i);
    auto* f = Engine::GameObject::Create(name)->AddComponent<Engine::Figure>(data);
    // Staggers the walks: figure 0 starts at 0 s, figure 99 at 0.99 s.
    f->GetState().SetAnimation(0, "walk", true)->trackTime = 0.01 * i;
    f->GetState().SetAnimation(1, "wave", true)->alpha = 0.5f;
    // Track 1 loops too, so without the test for track 0 its own completions would also restart
    // the wave.
    f->GetState().complete.Subscribe([f](Engine::TrackEntry& e) {
      if (e.TrackIndex() == 0) f->GetState().SetAnimation(1, "wave", true)->alpha = 0.5f;
    });
    figures.push_back(f);
  }
  return figures;
}

}  // namespace BenchSupport
