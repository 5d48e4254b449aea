/*
 * Holds the current pose of one figure and derives world transforms, placements and bounds from
 * it. A pose arrives as a recipe through DeferPose and is evaluated only when something needs it:
 * Settle then writes the channels into parts and slots and recomputes the world transforms.
 * Methods that read or overwrite the pose settle it first. Settle is const, so even const calls
 * may update the pose. Changing parts directly leaves the world transforms as they were until
 * UpdateWorldTransforms runs.
 */
#include "engine/figure/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/figure/FigureErrors.h"

namespace Engine {
namespace {

struct Extent {
  // Starts inside out, so the first point added sets all four sides and Empty stays true until
  // then.
  float minX = std::numeric_limits<float>::infinity(), minY = minX;
  float maxX = -std::numeric_limits<float>::infinity(), maxY = maxX;
  void Add(Vec2 p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  bool Empty() const { return minX > maxX; }
};

// An affine transform turns the box into a parallelogram, whose extremes lie at its corners, so
// four points are enough.
void AddBox(Extent& e, const Affine2D& t, float halfW, float halfH) {
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) e.Add(t.Apply({sx * halfW, sy * halfH}));
}

// The exact box of an ellipse with half axes (rx, ry) under an affine transform.
void AddEllipse(Extent& e, const Affine2D& t, float rx, float ry) {
  // The half width is the length of (a * rx, b * ry). For rx = 3, ry = 1 and a quarter turn, a is
  // 0 and b is 1 or -1, so hx is 1 and hy is 3.
  const float hx = std::sqrt(t.a * t.a * rx * rx + t.b * t.b * ry * ry);
  const float hy = std::sqrt(t.c * t.c * rx * rx + t.d * t.d * ry * ry);
  e.Add({t.x - hx, t.y - hy});
  e.Add({t.x + hx, t.y + hy});
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const FigureData> data) : data_(std::move(data)) {
  if (!data_) throw std::invalid_argument("A skeleton needs figure data.");
  parts_.resize(data_->Parts().size());
  world_.resize(data_->Parts().size());
  slots_.resize(data_->Slots().size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].data = &data_->Slots()[i];
    slots_[i].index = static_cast<int>(i);
  }
  SetToSetupPose();
  UpdateWorldTransforms();
}

Slot* Skeleton::FindSlot(const std::string& name) {
  const int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(Hold(i))];
}

const Slot* Skeleton::FindSlot(const std::string& name) const {
  const int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(Hold(i))];
}

// The caller is about to get a pointer to a slot, through which the colour can be read without any
// call here. Setting held_ makes DeferPose settle at once from then on, so the pointer does not
// show an outdated pose.
int Skeleton::Hold(int index) const {
  held_ = true;
  Settle();
  return index;
}

void Skeleton::Settle() const {
  if (!posePending_) return;
  posePending_ = false;
  pending_.Evaluate(*data_, channels_, base_, own_);
  WriteChannels(channels_);
  ComputeWorldTransforms();
}

void Skeleton::DeferPose(PoseRecipe& recipe) {
  // A recipe still pending is replaced without being evaluated, so poses nobody reads cost
  // nothing. The swap also hands its storage back to the caller.
  pending_.Swap(recipe);
  posePending_ = true;
  if (held_) Settle();
}

// Attachments are never deferred, so swapping one needs no settled pose.
void Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
  const int slotIndex = data_->FindSlot(slot);
  if (slotIndex < 0) throw FigureNameError("Slot not found: " + slot);
  Slot* s = &slots_[static_cast<std::size_t>(slotIndex)];
  if (attachment.empty()) {
    s->attachment = -1;
    return;
  }
  const int index = s->data->FindAttachment(attachment);
  if (index < 0) throw FigureNameError("Attachment not found: " + attachment + " (slot " + slot + ")");
  s->attachment = index;
}

void Skeleton::SetAttachmentIndex(int slot, int attachment) {
  // at() throws std::out_of_range for a bad slot; a negative one becomes a huge index and is
  // caught too.
  slots_.at(static_cast<std::size_t>(slot)).attachment = attachment;
}

// A pose still deferred is carried out before anything overwrites part of it, so that
// the rest (the world transforms above all) is what it would have been.
void Skeleton::SetToSetupPose() {
  SetPartsToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetPartsToSetupPose() {
  Settle();
  for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i] = data_->Parts()[i].setup;
}

void Skeleton::SetSlotsToSetupPose() {
  Settle();
  for (Slot& s : slots_) {
    s.color = s.data->color;
    s.attachment = s.data->defaultAttachment;
  }
}

void Skeleton::ReadChannels(const std::vector<float>& channels) {
  Settle();
  WriteChannels(channels);
}

// Expects all the parts' channels first, then all the slots' colours. Attachments are not channels
// and stay untouched.
void Skeleton::WriteChannels(const std::vector<float>& channels) const {
  const float* c = channels.data();
  for (PartPose& p : parts_) {
    p = {c[0], c[1], c[2], c[3], c[4]};
    c += kPartChannels;
  }
  for (Slot& s : slots_) {
    s.color = {c[0], c[1], c[2], c[3]};
    c += kSlotChannels;
  }
}

void Skeleton::UpdateWorldTransforms() {
  Settle();
  ComputeWorldTransforms();
}

void Skeleton::ComputeWorldTransforms() const {
  const auto& parts = data_->Parts();
  // One pass is enough because the loader puts parents before their children, so world_[parent] is
  // already up to date.
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const PartPose& p = parts_[i];
    const Affine2D local = Affine2D::FromPose(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
    const int parent = parts[i].parent;
    world_[i] = parent < 0 ? local : world_[static_cast<std::size_t>(parent)] * local;
  }
}

void Skeleton::CollectPlacements(std::vector<AttachmentPlacement>& out) const {
  Settle();
  out.clear();
  placed_.resize(slots_.size());
  for (const Slot& s : slots_) {
    const Attachment* a = s.GetAttachment();
    if (!a || s.color.a <= 0) continue;
    Placed& placed = placed_[static_cast<std::size_t>(s.index)];
    // The local transform is recomputed only when the slot shows a different attachment than last
    // time; figure data are const, so the pointer identifies it.
    if (placed.attachment != a) placed = {a, a->LocalTransform()};
    out.push_back({s.index, a, world_[static_cast<std::size_t>(s.data->part)] * placed.local, s.color});
  }
}

std::vector<AttachmentPlacement> Skeleton::Placements() const {
  std::vector<AttachmentPlacement> out;
  CollectPlacements(out);
  return out;
}

Rect Skeleton::Bounds() const {
  Extent e;
  CollectPlacements(bounded_);
  for (const AttachmentPlacement& p : bounded_) {
    const Attachment& a = *p.attachment;
    const float outline = a.hasOutline ? a.outlineWidth : 0;
    switch (a.type) {
      case AttachmentType::Image:
        AddBox(e, p.transform, a.width / 2, a.height / 2);
        break;
      case AttachmentType::Rectangle:
        // The outline is centred on the edge, so half its width lies outside on each side: a width
        // of 10 with an outline of 2 gives a half width of 6.
        AddBox(e, p.transform, (a.width + outline) / 2, (a.height + outline) / 2);
        break;
      case AttachmentType::Ellipse:
        AddEllipse(e, p.transform, (a.width + outline) / 2, (a.height + outline) / 2);
        break;
      case AttachmentType::Polygon:
        for (Vec2 q : a.points) e.Add(p.transform.Apply(q));
        break;
    }
  }
  // With nothing visible the extent still holds infinities, so a default Rect is returned instead.
  if (e.Empty()) return {};
  return {e.minX, e.minY, e.maxX - e.minX, e.maxY - e.minY};
}

}  // namespace Engine
