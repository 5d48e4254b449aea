/*
 * Builds the main menu scene in code and gives the splash tests their way into it.
 * RegisterSplashScenes hands BuildSplash to the engine under the scene's name, OpenSplash later
 * opens that scene, and the lookups find objects by the names in the header. The lookups need an
 * open splash scene, and what they return belongs to that scene, so look an object up again after
 * reopening.
 */
#include "SplashRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/ClickableObjectScript.h"
#include "menus/splash/ActivityMenuScript.h"
#include "menus/splash/DeviceRemindersScript.h"
#include "menus/splash/VolumeButtonScript.h"
#include "shell/SceneManager.h"
#include "shell/SceneObjectName.h"
#include "support/UiTree.h"

namespace MenusTest {
namespace {

using Engine::GameObject;
using namespace Tarnvale;
using namespace Tarnvale::Splash;

void BuildSplash() {
  BuildMenuServices();
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");

  GameObject* dragonObject = TestSupport::MakeBox(kDragonName, canvas, {960, 600}, {500, 500}, false);
  // The size test expects this same scale on screens near 16:9 and other values elsewhere, such as
  // 1.0 at 4:3.
  dragonObject->transform.localScale = {kSceneDragonScale, kSceneDragonScale, kSceneDragonScale};
  AddFigure(dragonObject, "splash-dragon");
  auto* dragon = dragonObject->AddComponent<DragonScript>();
  dragon->myClickable =
      TestSupport::MakeBox(kDragonTapArea, dragonObject, {250, 250}, {300, 300})->AddComponent<ClickableObjectScript>();

  GameObject* menuObject = TestSupport::MakeBox(kActivityMenuName, canvas, {960, 150}, {1500, 200}, false);
  AddFigure(menuObject, "activity-menu");
  auto* menu = menuObject->AddComponent<ActivityMenuScript>();
  // Pointers to the fields let one loop fill them by index. Index 0 pairs FreeModeButton with
  // FreeModeLabel, and the tests expect button i to show "tap" followed by i + 1.
  Engine::Ref<ClickableObjectScript>* buttons[] = {&menu->firstButton, &menu->secondButton, &menu->thirdButton};
  Engine::Ref<Engine::Text>* labels[] = {&menu->firstText, &menu->secondText, &menu->thirdText};
  for (std::size_t i = 0; i < kActivityButtons.size(); ++i) {
    // x becomes 250, 750 and 1250, so buttons 300 wide leave 200 between neighbours.
    const float x = 250 + 500 * static_cast<float>(i);
    *buttons[i] = TestSupport::MakeBox(kActivityButtons[i], menuObject, {x, 100}, {300, 150})
                      ->AddComponent<ClickableObjectScript>();
    auto* label =
        TestSupport::MakeBox(kActivityLabels[i], menuObject, {x, 30}, {300, 40}, false)->AddComponent<Engine::Text>();
    // A label takes no touches, so it cannot catch a press meant for its button.
    label->raycastTarget = false;
    *labels[i] = label;
  }

  GameObject* volume = TestSupport::MakeBox(kVolumeButtonName, canvas, {1800, 1000}, {120, 120});
  volume->AddComponent<ClickableObjectScript>();
  auto* volumeButton = volume->AddComponent<VolumeButtonScript>();
  volumeButton->volumeOnSprite = kVolumeOnSprite;
  volumeButton->volumeOffSprite = kVolumeOffSprite;

  auto* controller = GameObject::Create("GameController");
  controller->SetTag(SceneManager::GAME_CONTROLLER_TAG);
  controller->AddComponent<GameControllerScript>();
  // Added for readable devices too; the tests tell the two cases apart by Due().
  controller->AddComponent<DeviceRemindersScript>();
}

}  // namespace

void RegisterSplashScenes() {
  Engine::Scenes::Register(SceneObjectName::SPLASH_SCENE_NAME, BuildSplash);
  // Plain scenes are enough here because the menu tests look at which scene becomes active, not at
  // its content.
  for (const char* scene : {SceneObjectName::FREE_MODE_SCENE_NAME, SceneObjectName::SEQUENCE_MODE_SCENE_NAME,
                            SceneObjectName::PUZZLE_LEVEL_SCENE_NAME})
    RegisterPlainScene(scene);
}

RoarNotices::RoarNotices() {
  // The handler writes through this, so the recorder must stay in place while it is subscribed.
  subs_.Add(GameControllerScript::StartRoar, [this] { frames.push_back(Frame()); });
}

void SplashFixture::OpenSplash() { Open(SceneObjectName::SPLASH_SCENE_NAME); }

GameControllerScript& SplashFixture::Controller() { return *GameControllerScript::Instance(); }

DragonScript& SplashFixture::Dragon() { return Find<DragonScript>(kDragonName); }

Engine::Figure& SplashFixture::DragonFigure() { return Find<Engine::Figure>(kDragonName); }

}  // namespace MenusTest
