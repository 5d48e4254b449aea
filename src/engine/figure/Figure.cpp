#include "engine/figure/Figure.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

// Figures that are active and enabled, in the order they became so.
struct Registry {
  std::vector<Ref<Figure>> figures;
  // The figures as the running pass found them: a handler may enable or disable figures,
  // which changes the list above. A figure that goes away meanwhile takes itself out.
  std::vector<Figure*> pass;
  bool passing = false;
};

Registry& R() {
  static Registry r;
  static const bool registered = [] {
    Statics::OnReset([] { R().figures.clear(); });
    return true;
  }();
  (void)registered;
  return r;
}

void AdvanceAll() {
  auto& r = R();
  const double seconds = TicksToSeconds(Time::DeltaTicks());
  r.pass.clear();
  for (const Ref<Figure>& ref : r.figures) r.pass.push_back(ref.Get());
  r.passing = true;
  for (std::size_t i = 0; i < r.pass.size(); ++i) {
    Figure* f = r.pass[i];
    if (f && f->IsActiveAndEnabled()) Lifecycle::Guard([&] { f->Advance(seconds); });
  }
  r.passing = false;
}

std::shared_ptr<const FigureData> Checked(std::shared_ptr<const FigureData> data) {
  if (!data) throw std::invalid_argument("A figure needs figure data.");
  return data;
}

}  // namespace

Figure::Figure(std::shared_ptr<const FigureData> data)
    : data_(Checked(std::move(data))), skeleton_(data_), state_(std::make_unique<AnimationState>(data_)) {}

Figure::~Figure() {
  auto& r = R();
  if (r.passing) std::replace(r.pass.begin(), r.pass.end(), this, static_cast<Figure*>(nullptr));
}

void Figure::Install() {
  Application::SetHook(Phase::Figures, "figures", AdvanceAll);
  // Figure data is read-only once loaded; the cache shares one copy among all figures.
  Resources::RegisterLoader<FigureData>({".json"}, [](const ResourceFile& file) {
    return std::const_pointer_cast<FigureData>(FigureData::Parse(file.ReadBytes(), file.path));
  });
}

void Figure::SetAttachment(const std::string& slot, const std::string& attachment) {
  skeleton_.SetAttachment(slot, attachment);
}

void Figure::SetToSetupPose() {
  skeleton_.SetToSetupPose();
  skeleton_.UpdateWorldTransforms();
}

void Figure::Advance(double seconds) {
  state_->Update(seconds * timeScale);
  state_->Apply(skeleton_);
}

void Figure::OnEnable() { R().figures.emplace_back(this); }

void Figure::OnDisable() {
  auto& list = R().figures;
  std::erase_if(list, [this](const Ref<Figure>& r) { return r.Get() == this || !r; });
}

}  // namespace Engine
