#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "engine/Runtime.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/UiTree.h"

namespace {

using Engine::EventSystem;
using Engine::GameObject;
using Engine::Vec2;
using TestSupport::MakeBox;
using TestSupport::MakeCanvas;

std::string TopAt(Vec2 point) {
  GameObject* top = EventSystem::TopmostAt(point);
  return top ? top->Name() : "none";
}

TEST(HitTest, CanvasesBySortingOrderThenSiblingOrderThenChildren) {
  Engine::Headless::Harness harness;
  // Made first but sorted above the other canvas.
  GameObject* overlay = MakeCanvas("Overlay", 10);
  GameObject* main = MakeCanvas("Main", 0);
  MakeBox("Background", main, {960, 540}, {1920, 1080});
  GameObject* panel = MakeBox("Panel", main, {500, 500}, {400, 400});
  MakeBox("PanelChild", panel, {200, 200}, {100, 100});
  MakeBox("Later", main, {600, 500}, {200, 200});
  MakeBox("Popup", overlay, {1500, 500}, {200, 200});

  EXPECT_EQ(TopAt({100, 1000}), "Background");
  EXPECT_EQ(TopAt({400, 400}), "Panel");
  EXPECT_EQ(TopAt({460, 500}), "PanelChild");  // children draw over their parent
  EXPECT_EQ(TopAt({650, 500}), "Later");       // a later sibling draws over the panel
  EXPECT_EQ(TopAt({1500, 500}), "Popup");

  // What a renderer draws, back to front: the overlay canvas last despite being made first.
  std::vector<std::string> drawn;
  for (const Engine::Graphic* g : Engine::Canvas::GraphicsInDrawOrder()) drawn.push_back(g->Name());
  EXPECT_EQ(drawn, (std::vector<std::string>{"Background", "Panel", "PanelChild", "Later", "Popup"}));

  // Every hit under a point, frontmost first.
  std::vector<std::string> names;
  for (const auto& hit : EventSystem::RaycastAll({520, 500})) names.push_back(hit.gameObject->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Later", "PanelChild", "Panel", "Background"}));

  // Sorting order decides across canvases, not creation or scene order.
  overlay->GetComponent<Engine::Canvas>()->sortingOrder = -1;
  MakeBox("Cover", overlay, {100, 1000}, {50, 50});
  EXPECT_EQ(TopAt({100, 1000}), "Background");
  overlay->GetComponent<Engine::Canvas>()->sortingOrder = 1;
  EXPECT_EQ(TopAt({100, 1000}), "Cover");

  // Moving a sibling to the end brings it to the front.
  panel->SetAsLastSibling();
  EXPECT_EQ(TopAt({650, 500}), "Panel");

  // A disabled canvas takes no hits; a text takes hits over its rectangle like any graphic.
  main->GetComponent<Engine::Canvas>()->SetEnabled(false);
  EXPECT_EQ(TopAt({100, 100}), "none");
  GameObject* label = MakeBox("Label", overlay, {100, 100}, {80, 30}, false);
  label->AddComponent<Engine::Text>()->text = "hi";
  EXPECT_EQ(TopAt({100, 100}), "Label");
}

TEST(HitTest, TheUiIsHitTestedOnceTheRuntimeHasStarted) {
  // A bare reset, outside a harness (which installs its platform, and so the runtime, on
  // every reset): nothing has started.
  Engine::Application::Reset();
  MakeBox("Box", MakeCanvas("Main", 0), {960, 540}, {200, 200});
  EXPECT_EQ(TopAt({960, 540}), "none");
  Engine::InstallRuntime();
  EXPECT_EQ(TopAt({960, 540}), "Box");
  Engine::InstallRuntime();  // a second start registers nothing twice
  EXPECT_EQ(EventSystem::RaycastAll({960, 540}).size(), 1u);
  Engine::Application::Reset();
}

struct PassCase {
  const char* what;
  std::function<void(GameObject& front)> apply;
  const char* expected;
  friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.what; }
};

class HitTestPassThrough : public testing::TestWithParam<PassCase> {};

// The front box is drawn over the back box; each case changes the front box (or a group
// above it) and says which box the point then hits.
TEST_P(HitTestPassThrough, WhatTheFrontBoxLetsThrough) {
  Engine::Headless::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
  MakeBox("Back", canvas, {500, 500}, {400, 400});
  GameObject* group = MakeBox("Group", canvas, {500, 500}, {400, 400}, false);
  MakeBox("Front", group, {200, 200}, {100, 100});
  GetParam().apply(*group->FindChild("Front"));
  EXPECT_EQ(TopAt({500, 500}), GetParam().expected) << GetParam().what;
}

Engine::CanvasGroup& GroupAbove(GameObject& front) {
  auto* g = front.Parent()->GetComponent<Engine::CanvasGroup>();
  return g ? *g : *front.Parent()->AddComponent<Engine::CanvasGroup>();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestPassThrough,
    testing::Values(
        PassCase{"unchanged", [](GameObject&) {}, "Front"},
        PassCase{"inactive", [](GameObject& f) { f.SetActive(false); }, "Back"},
        PassCase{"parent inactive", [](GameObject& f) { f.Parent()->SetActive(false); }, "Back"},
        PassCase{"graphic disabled", [](GameObject& f) { f.GetComponent<Engine::Image>()->SetEnabled(false); }, "Back"},
        PassCase{"not a raycast target", [](GameObject& f) { f.GetComponent<Engine::Image>()->raycastTarget = false; },
                 "Back"},
        PassCase{"transparent but a raycast target",
                 [](GameObject& f) { f.GetComponent<Engine::Image>()->color = Engine::Color::Clear(); }, "Front"},
        PassCase{"group does not block raycasts", [](GameObject& f) { GroupAbove(f).blocksRaycasts = false; }, "Back"},
        PassCase{"group not interactable", [](GameObject& f) { GroupAbove(f).interactable = false; }, "Front"},
        PassCase{"group with alpha 0", [](GameObject& f) { GroupAbove(f).alpha = 0; }, "Front"},
        PassCase{"non-blocking group disabled",
                 [](GameObject& f) {
                   GroupAbove(f).blocksRaycasts = false;
                   GroupAbove(f).SetEnabled(false);
                 },
                 "Front"},
        PassCase{"own group ignores the non-blocking parent group",
                 [](GameObject& f) {
                   GroupAbove(f).blocksRaycasts = false;
                   f.AddComponent<Engine::CanvasGroup>()->ignoreParentGroups = true;
                 },
                 "Front"},
        PassCase{"scaled to nothing",
                 [](GameObject& f) {
                   f.transform.localScale = {0, 0, 1};
                 },
                 "Back"},
        PassCase{"moved away",
                 [](GameObject& f) {
                   f.GetComponent<Engine::RectTransform>()->anchoredPosition = {0, 0};
                 },
                 "Back"}),
    [](const testing::TestParamInfo<PassCase>& p) { return "Case" + std::to_string(p.index); });

}  // namespace
