/*
 * Builds canvases and the labels, images and figures placed under them. Each Add function ends in
 * AddRect, so the object has its rectangle before its drawing component is added, and the style is
 * then copied onto that component. The shorter variants only prepare arguments: boxes and hit
 * areas go through AddImage, localized labels through the plain AddLabel, and figure paths through
 * LoadFigure.
 */
#include "scenes/kit/SceneKit.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/TextControllerScript.h"

namespace Tarnvale::Scenes {

Engine::GameObject* MakeCanvas(const std::string& name, const CanvasOptions& options) {
  auto* canvas = Engine::GameObject::Create(name);
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>()->sortingOrder = options.sortingOrder;
  auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
  scaler->matchWidthOrHeight = options.matchWidthOrHeight;
  // Without expand the scaler keeps its default match mode, and the value set above decides
  // between width and height.
  if (options.expand) scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}

Engine::Text* AddLabel(Engine::GameObject* parent, const std::string& name, const Placement& at,
                       const std::string& text, const LabelStyle& style) {
  auto* label = AddRect(parent, name, at)->AddComponent<Engine::Text>();
  label->text = text;
  label->fontSize = style.fontSize;
  label->color = style.color;
  label->alignment = style.alignment;
  label->upperCase = style.upperCase;
  label->lineSpacing = style.lineSpacing;
  label->raycastTarget = style.raycastTarget;
  // With fontSize 46 and minFontSize 30 the text is fitted between 30 and 46; at 0 it stays at
  // fontSize.
  if (style.minFontSize > 0) {
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = style.minFontSize;
    label->resizeTextMaxSize = style.fontSize;
  }
  return label;
}

Engine::Text* AddLabel(Engine::GameObject* parent, const std::string& name, const Placement& at, const Localized& text,
                       const LabelStyle& style) {
  // The key is looked up once, here; the label keeps the resulting string and not the key.
  return AddLabel(parent, name, at, text.texts.GetTextFromName(text.key), style);
}

Engine::Image* AddImage(Engine::GameObject* parent, const std::string& name, const Placement& at,
                        const ImageStyle& style) {
  auto* image = AddRect(parent, name, at)->AddComponent<Engine::Image>();
  image->sprite = style.sprite;
  image->color = style.color;
  image->raycastTarget = style.raycastTarget;
  image->preserveAspect = style.preserveAspect;
  // The fill settings are written only when a fill is given; otherwise the image keeps its default
  // type.
  if (style.fill) {
    image->type = Engine::Image::Type::Filled;
    image->fillMethod = style.fill->method;
    image->fillAmount = style.fill->amount;
    image->fillOrigin = style.fill->origin;
    image->fillClockwise = style.fill->clockwise;
  }
  return image;
}

Engine::Image* AddBox(Engine::GameObject* parent, const std::string& name, const Placement& at, Engine::Color color) {
  return AddImage(parent, name, at, {.color = color});
}

Engine::Image* AddHitArea(Engine::GameObject* parent, const std::string& name, const Placement& at) {
  // The clear colour hides the rectangle, while raycastTarget still lets it take the touches.
  return AddImage(parent, name, at, {.color = Engine::Color::Clear(), .raycastTarget = true});
}

std::shared_ptr<const Engine::FigureData> LoadFigure(const std::string& path) {
  auto data = Engine::Resources::Load<Engine::FigureData>(path);
  if (!data) throw std::runtime_error("Figure <" + path + "> not found.");
  return data;
}

Engine::Figure* AddFigure(Engine::GameObject* parent, const std::string& name, const Placement& at,
                          const std::string& figurePath, const FigureStyle& style) {
  // The data is loaded before the child is created, so a missing figure throws without leaving an
  // empty object under the parent.
  return AddFigure(parent, name, at, LoadFigure(figurePath), style);
}

Engine::Figure* AddFigure(Engine::GameObject* parent, const std::string& name, const Placement& at,
                          std::shared_ptr<const Engine::FigureData> data, const FigureStyle& style) {
  auto* figure = AddRect(parent, name, at)->AddComponent<Engine::Figure>(std::move(data));
  figure->color = style.color;
  figure->raycastTarget = style.raycastTarget;
  // Only track 0 is used here, so a caller can layer another animation on a higher track of the
  // returned figure, as the activity menu does with its loop on track 1.
  if (!style.animation.empty()) figure->GetState().SetAnimation(0, style.animation, style.loop);
  return figure;
}

}  // namespace Tarnvale::Scenes
