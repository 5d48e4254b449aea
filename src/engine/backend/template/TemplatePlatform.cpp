#include "engine/backend/template/TemplatePlatform.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/device/AdjustableVolume.h"
#include "engine/device/DeviceLocale.h"
#include "engine/device/PlatformBridge.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace Engine::Template {
namespace {

// Platform: the system's locale ("it-IT" from a web page's navigator.language, the
// device's locale on Android), read on every call, since the user may change it.
class TemplateLocale final : public DeviceLocale {
 public:
  std::string Locale() const override { return "en"; }
};

// Platform: calls into the platform's own runtime. The app makes them for one thing, the
// headset detector: FindClass(PLAYER_CLASS), GetStaticObjectField(that class,
// CURRENT_ACTIVITY_FIELD), NewObject(HEADSET_DETECTOR_CLASS, {the activity}),
// CallBooleanMethod(the detector, DETECT_METHOD), releasing every reference after. A
// platform that cannot tell answers false and says so once (backend/sdl/DesktopBridge).
// Until then every call fails as a failing platform call does, and the app reads no
// headphones.
class TemplateBridge final : public PlatformBridge {
 public:
  ObjectRef FindClass(const std::string& className) override { Missing("class " + className); }
  ObjectRef GetStaticObjectField(ObjectRef, const std::string& field) override { Missing("field " + field); }
  ObjectRef NewObject(const std::string& className, const std::vector<ObjectRef>&) override {
    Missing("class " + className);
  }
  bool CallBooleanMethod(ObjectRef, const std::string& method) override { Missing("method " + method); }
  void Release(ObjectRef) override {}

 private:
  [[noreturn]] static void Missing(const std::string& what) {
    throw BridgeError("The template platform has no " + what);
  }
};

// Platform: keep the screen on while the sleep timeout is NEVER_SLEEP, and load
// textures halved as many times as the texture limit says.
class TemplateDisplay final : public DisplaySettings::Applier {
 public:
  void ApplySleepTimeout(int) override {}
  void ApplyTextureLimit(int) override {}
};

// Platform: measure with the fonts the platform draws with (backend/sdl/TtfTextMeasurer),
// so that text laid out fits what is drawn. This one guesses as the runtime's own does.
class TemplateMeasurer final : public TextMeasurer {
 public:
  float Width(const std::string&, std::string_view utf8, int fontSize) const override {
    return static_cast<float>(Utf8::Count(utf8)) * kDefaultAdvance * static_cast<float>(fontSize);
  }
  float LineHeight(const std::string&, int fontSize) const override {
    return kDefaultLineHeight * static_cast<float>(fontSize);
  }
};

}  // namespace

TemplatePlatform::TemplatePlatform()
    : mixer_(std::make_shared<SoftwareMixer>(SoftwareMixer::Format{.sampleRate = 48000, .channels = 2})) {}

TemplatePlatform::~TemplatePlatform() { Application::Reset(); }

PlatformServices TemplatePlatform::Services() {
  return PlatformServices{
      // Platform: mobile where the app really sounds, editor for a preview run that does
      // not, development for a debug build or when asked for.
      .flags = Platform::Flags{.mobile = true, .editor = false, .development = false},
      // The software mixer renders whatever the audio callback asks for (FillAudio). A
      // platform that mixes by itself writes a Mixer of its own.
      .mixer = mixer_,
      // Platform: a SystemVolume of its own that answers with the device's levels and
      // reports their changes (NotifyVolume, NotifyMute). AdjustableVolume is for a
      // platform that cannot read them: every stream stays full.
      .volume = std::make_shared<AdjustableVolume>(),
      .bridge = std::make_shared<TemplateBridge>(),
      .locale = std::make_shared<TemplateLocale>(),
      // Platform: FileStore::Owned in the app's data folder, with a StoreFileSystem of
      // its own where the platform has no POSIX files. A MemoryStore forgets the child's
      // progress when the app ends.
      .store = std::make_shared<MemoryStore>(),
      // Platform: where the platform keeps the assets (packed into the page, an
      // application package's assets).
      .assetRoots = Resources::DefaultRoots(),
      .display = std::make_shared<TemplateDisplay>(),
      .textMeasurer = std::make_shared<TemplateMeasurer>(),
      .render = [this] { Draw(); },
  };
}

void TemplatePlatform::Frame(Ticks delta) {
  // Platform: hand the events that came since the last frame to InputFeed (see
  // backend/sdl/InputTranslator), and call Platform::Quit when the app is to end.
  Application::RunFrame(delta);
  // Lets go of the clips of voices the audio callback is done with.
  mixer_->Collect();
}

void TemplatePlatform::Draw() {
  // Platform: draw every canvas and show the frame (backend/sdl/CanvasRenderer).
  ++framesDrawn_;
}

}  // namespace Engine::Template
