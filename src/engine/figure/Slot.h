// A slot of a figure instance: which attachment it shows now (none: nothing) and its
// colour, on top of the shared slot data (name, part, setup colour, attachments).
#pragma once

#include "engine/core/Math.h"
#include "engine/figure/FigureData.h"

namespace Engine {

struct Slot {
  const SlotData* data = nullptr;
  int index = 0;
  Color color;
  int attachment = -1;  // index in data->attachments, -1 = none

  const std::string& Name() const { return data->name; }
  // The attachment shown, or none.
  const Attachment* GetAttachment() const {
    return attachment < 0 ? nullptr : &data->attachments[static_cast<std::size_t>(attachment)];
  }
};

}  // namespace Engine
