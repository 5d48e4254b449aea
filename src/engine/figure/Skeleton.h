// Skeleton: the pose of one figure instance on top of its shared FigureData: the local
// transform of every part, the colour and attachment of every slot, the world
// transforms of the parts (figure space, y up, the root at the origin), where each
// visible attachment ends up and the bounds of the whole figure.
//
// A pose from the tracks (DeferPose) is carried out when something first reads the
// parts, slot colours, world transforms, placements or bounds, so figures that nobody
// draws cost no posing. Attachments are never deferred. Once a reference into the pose
// has been handed out (LocalPose, WorldTransform, GetSlot, FindSlot) its holder may read
// it at any time, so from then on every pose is carried out at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/figure/Affine2D.h"
#include "engine/figure/FigureData.h"
#include "engine/figure/PoseRecipe.h"
#include "engine/figure/Slot.h"

namespace Engine {

// One visible attachment as it is to be drawn: its shape in its own space, the
// transform from that space to figure space, and the slot colour (the figure's own
// colour multiplies it when drawn).
struct AttachmentPlacement {
  int slot = 0;
  const Attachment* attachment = nullptr;
  Affine2D transform;
  Color color;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const FigureData> data);

  const FigureData& Data() const { return *data_; }
  const std::shared_ptr<const FigureData>& DataPtr() const { return data_; }

  int PartCount() const { return static_cast<int>(parts_.size()); }
  PartPose& LocalPose(int part) { return parts_.at(static_cast<std::size_t>(Hold(part))); }
  const PartPose& LocalPose(int part) const { return parts_.at(static_cast<std::size_t>(Hold(part))); }
  // World transform of a part as of the last UpdateWorldTransforms.
  const Affine2D& WorldTransform(int part) const { return world_.at(static_cast<std::size_t>(Hold(part))); }

  int SlotCount() const { return static_cast<int>(slots_.size()); }
  Slot& GetSlot(int index) { return slots_.at(static_cast<std::size_t>(Hold(index))); }
  const Slot& GetSlot(int index) const { return slots_.at(static_cast<std::size_t>(Hold(index))); }
  // The slot with this name, or none.
  Slot* FindSlot(const std::string& name);
  const Slot* FindSlot(const std::string& name) const;

  // Shows the named attachment in the named slot; an empty name shows nothing. Throws
  // FigureNameError "Slot not found: <slot>" or "Attachment not found: <name> ...".
  void SetAttachment(const std::string& slot, const std::string& attachment);
  // Index form used by attachment timelines; -1 shows nothing.
  void SetAttachmentIndex(int slot, int attachment);

  void SetToSetupPose();
  void SetPartsToSetupPose();
  // Setup colours and default attachments.
  void SetSlotsToSetupPose();

  // Copies pose channels (see Animation.h) into the part poses and slot colours.
  void ReadChannels(const std::vector<float>& channels);
  void UpdateWorldTransforms();
  // Takes the pose that `recipe` describes, with its world transforms, in place of the
  // current one, to be worked out when first read. Swaps buffers with `recipe`, which is
  // left holding something unspecified.
  void DeferPose(PoseRecipe& recipe);

  // Every slot that shows an attachment and is not fully transparent, in draw order.
  void CollectPlacements(std::vector<AttachmentPlacement>& out) const;
  std::vector<AttachmentPlacement> Placements() const;
  // The box around every placed attachment (outlines of rectangles and ellipses
  // included); an empty rectangle at the origin when nothing shows.
  Rect Bounds() const;

 private:
  // Carries out a deferred pose.
  void Settle() const;
  // Settles the pose for a caller that keeps a reference into it; passes `index` through.
  int Hold(int index) const;
  void WriteChannels(const std::vector<float>& channels) const;
  void ComputeWorldTransforms() const;

  std::shared_ptr<const FigureData> data_;
  // Reading settles a deferred pose, so even const readers may fill these in.
  mutable std::vector<PartPose> parts_;
  mutable std::vector<Affine2D> world_;
  mutable std::vector<Slot> slots_;
  PoseRecipe pending_;
  mutable bool posePending_ = false;
  mutable bool held_ = false;  // a reference into the pose went out: pose at once
  mutable std::vector<float> channels_, base_, own_;
  // Per slot: the attachment last placed and its transform on the part, which the
  // shared data fix once and for all.
  struct Placed {
    const Attachment* attachment = nullptr;
    Affine2D local;
  };
  mutable std::vector<Placed> placed_;
  mutable std::vector<AttachmentPlacement> bounded_;  // what Bounds measures, kept to spare allocations
};

}  // namespace Engine
