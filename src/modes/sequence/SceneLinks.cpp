/*
 * Finds the scene's objects afresh on each call and keeps none of them; the required ones share a
 * single lookup that throws, while the effect player alone may be absent.
 */
#include "modes/sequence/SceneLinks.h"

#include <stdexcept>

#include "audio/SfxPlayerScript.h"
#include "modes/controls/CategoriesScript.h"
#include "modes/sequence/DraggingParentScript.h"
#include "modes/sequence/GameControllerScript.h"
#include "modes/sequence/SequenceScript.h"
#include "signalling/HFSoundPlayerScript.h"

namespace Tarnvale::SequenceMode::SceneLinks {
namespace {

template <class T>
T& Require(const char* what) {
  T* instance = T::Instance();
  // A null instance ends here, so callers use the returned reference unchecked. `what` brings its
  // own article, as in "The scene doesn't have a Sequence."
  if (!instance) throw std::runtime_error(std::string("The scene doesn't have ") + what + ".");
  return *instance;
}

}  // namespace

GameControllerScript& Controller() { return Require<GameControllerScript>("a Sequence Mode Game Controller"); }

SequenceScript& Program() { return Require<SequenceScript>("a Sequence"); }

DraggingParentScript& DraggingLayer() { return Require<DraggingParentScript>("a Dragging Parent"); }

CategoriesScript& Categories() { return Require<CategoriesScript>("the Categories"); }

HFSoundPlayerScript& SignalPlayer() { return Require<HFSoundPlayerScript>("an HF Sound Player"); }

void PlayEffect(const char* sfxKey) {
  if (SfxPlayerScript* effects = SfxPlayerScript::Instance()) effects->Play(sfxKey);
}

}  // namespace Tarnvale::SequenceMode::SceneLinks
