/*
 * Translates an action into its attachment name, its signal code for either activity and its text
 * key. The lookups share one table through Find, so an action is described in a single row. An
 * unknown action gives nullopt, an empty key or, in Sequence Mode, the step forward, depending on
 * the method.
 */
#include "signalling/DragonAction.h"

#include <array>

#include "signalling/SignalCodes.h"

namespace Tarnvale {
namespace {
// The order of the fields matters, since the rows are filled by position: swapping the two codes
// would still compile and send Free Mode signals in Sequence Mode.
struct ActionEntry {
  const char* attachment;
  const char* freeModeCode;
  const char* sequenceModeCode;
};

using A = DragonAction;
using S = SignalCodes;

// Indexed by the action's value, Up..Reject. The two activities differ only in the four
// movements: Free Mode moves until it hears the stop, Sequence Mode takes one step.
constexpr std::array<ActionEntry, 21> kActions{{
    {A::UP_ATTACHMENT, S::FM_GO, S::S_GO},
    {A::DOWN_ATTACHMENT, S::FM_REAR, S::S_REAR},
    {A::LEFT_ATTACHMENT, S::FM_LEFT, S::S_LEFT},
    {A::RIGHT_ATTACHMENT, S::FM_RIGHT, S::S_RIGHT},
    {A::WINGS_ATTACHMENT, S::WINGS, S::WINGS},
    {A::FLY_ATTACHMENT, S::FLY, S::FLY},
    {A::FLY_LOW_ATTACHMENT, S::FLY_LOW, S::FLY_LOW},
    {A::WAG_TAIL_ATTACHMENT, S::WAG_TAIL, S::WAG_TAIL},
    {A::TAIL_LEFT_ATTACHMENT, S::TAIL_LEFT, S::TAIL_LEFT},
    {A::TAIL_RIGHT_ATTACHMENT, S::TAIL_RIGHT, S::TAIL_RIGHT},
    {A::LED_FLASHING_ATTACHMENT, S::LED_FLASHING, S::LED_FLASHING},
    {A::ROAR_ATTACHMENT, S::ROAR, S::ROAR},
    {A::SPIT_FIRE_ATTACHMENT, S::SPIT_FIRE, S::SPIT_FIRE},
    {A::ATTACK_ATTACHMENT, S::ATTACK, S::ATTACK},
    {A::CUDDLE_ATTACHMENT, S::CUDDLE, S::CUDDLE},
    {A::FOLLOW_ME_ATTACHMENT, S::FOLLOW_ME, S::FOLLOW_ME},
    {A::ESCAPE_ATTACHMENT, S::ESCAPE, S::ESCAPE},
    {A::AVOID_OBSTACLE_ATTACHMENT, S::AVOID_OBSTACLE, S::AVOID_OBSTACLE},
    {A::FUN_ATTACHMENT, S::FUN, S::FUN},
    {A::SCARY_ATTACHMENT, S::SCARY, S::SCARY},
    {A::REJECT_ATTACHMENT, S::REJECT, S::REJECT},
}};

// The value is used directly as the index, so rows and enumerators must stay in the same order.
// Values 0 to 20 find a row; -1 or 21 gives null. The pointer refers to constant data and stays
// valid.
const ActionEntry* Find(DragonAction::ActionType actionType) {
  const auto value = static_cast<std::int32_t>(actionType);
  if (value < 0 || value >= static_cast<std::int32_t>(kActions.size())) return nullptr;
  return &kActions[static_cast<std::size_t>(value)];
}
}  // namespace

// Works by range, not by a flag in the table: Attack is 13 and Reject 20, so eight actions
// qualify. An action inserted between them becomes a hold action without any change here.
bool DragonAction::IsHoldAction(ActionType actionType) {
  const auto value = static_cast<std::int32_t>(actionType);
  return value >= static_cast<std::int32_t>(ActionType::Attack) &&
         value <= static_cast<std::int32_t>(ActionType::Reject);
}

std::optional<std::string> DragonAction::GetAttachmentFromActionType(ActionType actionType) {
  const ActionEntry* entry = Find(actionType);
  if (entry == nullptr) return std::nullopt;
  return entry->attachment;
}

std::optional<std::string> DragonAction::GetFreeModeCodeFromActionType(ActionType actionType) {
  const ActionEntry* entry = Find(actionType);
  if (entry == nullptr) return std::nullopt;
  return entry->freeModeCode;
}

// Unlike the Free Mode lookup, this cannot report an unknown action: the caller receives a valid
// movement code instead.
std::string DragonAction::GetSequenceModeCodeFromActionType(ActionType actionType) {
  const ActionEntry* entry = Find(actionType);
  return entry == nullptr ? SignalCodes::S_GO : entry->sequenceModeCode;
}

// A Free Mode code of 22 becomes the key A22. The key is the same in both activities, as the
// Sequence Mode code is never used for it.
std::string DragonAction::GetTextKeyFromActionType(ActionType actionType) {
  const auto code = GetFreeModeCodeFromActionType(actionType);
  return code ? "A" + *code : std::string();
}

}  // namespace Tarnvale
