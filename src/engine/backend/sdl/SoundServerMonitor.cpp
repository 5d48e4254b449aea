/*
 * Follows the default output of a PulseAudio server through libpulse and hands its level, mute
 * state and headphone verdict to a listener. Connect opens the connection and blocks until a first
 * query is over, the connection fails or a timer runs out. From then on server events drive it on
 * libpulse's own thread: an event starts a query, which asks for the default sink's name, then for
 * that sink, and ends in QueryDone, which calls the listener. The two threads share the phase and
 * the answer flags under the main loop's lock, which libpulse holds while callbacks run, so the
 * listener runs under it too.
 */
#include "engine/backend/sdl/SoundServerMonitor.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>
#include <utility>

#include "engine/backend/sdl/HeadphoneOutput.h"

namespace Engine::Sdl {
namespace {

// The port's type field exists only in libpulse headers from 14.0 on, so the choice is made when
// compiling; the older branch leaves the parameter unread.
OutputPort::Kind KindOf([[maybe_unused]] const pa_sink_port_info& port) {
#if PA_CHECK_VERSION(14, 0, 0)
  switch (port.type) {
    case PA_DEVICE_PORT_TYPE_UNKNOWN:
      return OutputPort::Kind::Unknown;
    case PA_DEVICE_PORT_TYPE_SPEAKER:
      return OutputPort::Kind::Speaker;
    case PA_DEVICE_PORT_TYPE_HEADPHONES:
      return OutputPort::Kind::Headphones;
    case PA_DEVICE_PORT_TYPE_HEADSET:
      return OutputPort::Kind::Headset;
    case PA_DEVICE_PORT_TYPE_HANDSET:
      return OutputPort::Kind::Handset;
    case PA_DEVICE_PORT_TYPE_EARPIECE:
      return OutputPort::Kind::Earpiece;
    case PA_DEVICE_PORT_TYPE_HANDSFREE:
      return OutputPort::Kind::Handsfree;
    case PA_DEVICE_PORT_TYPE_LINE:
      return OutputPort::Kind::Line;
    case PA_DEVICE_PORT_TYPE_HDMI:
      return OutputPort::Kind::Hdmi;
    default:
      return OutputPort::Kind::Other;
  }
#else
  // Servers before 14.0 give no kinds: the names tell.
  return OutputPort::Kind::Unknown;
#endif
}

OutputPort::Availability AvailabilityOf(int available) {
  switch (available) {
    case PA_PORT_AVAILABLE_NO:
      return OutputPort::Availability::No;
    case PA_PORT_AVAILABLE_YES:
      return OutputPort::Availability::Yes;
    default:
      return OutputPort::Availability::Unknown;
  }
}

// The level is that of the loudest channel as a share of the normal volume: channels at 50% and
// 75% give 0.75, and a sink amplified to 150% is clamped to 1.
OutputReading ReadingOf(const pa_sink_info& sink) {
  OutputDevice device;
  if (const char* formFactor = pa_proplist_gets(sink.proplist, PA_PROP_DEVICE_FORM_FACTOR))
    device.formFactor = formFactor;
  for (uint32_t i = 0; i < sink.n_ports; ++i) {
    const pa_sink_port_info* port = sink.ports[i];
    if (!port || !port->name) continue;
    device.ports.push_back({port->name, KindOf(*port), AvailabilityOf(port->available)});
  }
  if (sink.active_port && sink.active_port->name) device.activePort = sink.active_port->name;

  const double level = static_cast<double>(pa_cvolume_max(&sink.volume)) / PA_VOLUME_NORM;
  return OutputReading{.level = static_cast<float>(std::clamp(level, 0.0, 1.0)),
                       .muted = sink.mute != 0,
                       .headphones = IsHeadphoneOutput(device)};
}

}  // namespace

// The C callbacks of libpulse, each handing over to the monitor they were given.
struct SoundServerCallbacks {
  static SoundServerMonitor& Of(void* self) { return *static_cast<SoundServerMonitor*>(self); }

  static void State(pa_context*, void* self) { Of(self).OnState(); }

  // Neither the event's type nor its index is looked at: whatever changed, the default sink is
  // looked up afresh, since it may now be a different one.
  static void Event(pa_context*, pa_subscription_event_type_t, uint32_t, void* self) { Of(self).Query(); }

  static void FirstWaitOver(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    SoundServerMonitor& monitor = Of(self);
    // The flag is set before the signal because the waiting thread checks its conditions again on
    // waking and would otherwise go back to sleep.
    monitor.waitOver_ = true;
    pa_threaded_mainloop_signal(monitor.loop_, 0);
  }

  static void Server(pa_context* context, const pa_server_info* info, void* self) {
    SoundServerMonitor& monitor = Of(self);
    // No default output (a server without any): nothing plays, and nothing stands
    // between the app and the toy that the app could tell.
    if (!info || !info->default_sink_name || !*info->default_sink_name) return monitor.QueryDone(OutputReading{});
    pa_operation* op = pa_context_get_sink_info_by_name(context, info->default_sink_name, &Sink, self);
    if (!op) return monitor.QueryDone(std::nullopt);
    // Dropping the reference does not cancel the request; Sink is still called with the answer.
    pa_operation_unref(op);
  }

  static void Sink(pa_context*, const pa_sink_info* info, int eol, void* self) {
    SoundServerMonitor& monitor = Of(self);
    // libpulse calls this once with the sink and eol 0, then once more with a positive eol; a
    // negative eol means an error. The reading waits in pending_ until that last call, so a query
    // ends exactly once.
    if (eol == 0 && info) {
      monitor.pending_ = ReadingOf(*info);
      return;
    }
    // The end of the answer; an error (the default output went away meanwhile) leaves
    // no reading, and the change that removed it asks again.
    monitor.QueryDone(eol > 0 ? std::exchange(monitor.pending_, std::nullopt) : std::nullopt);
  }
};

SoundServerMonitor::SoundServerMonitor(Listener listener) : listener_(std::move(listener)) {}

std::unique_ptr<SoundServerMonitor> SoundServerMonitor::Connect(const std::string& clientName, Listener listener,
                                                                std::string& error) {
  std::unique_ptr<SoundServerMonitor> monitor(new SoundServerMonitor(std::move(listener)));
  // On failure the unique_ptr destroys the partly started monitor, and Close releases whatever
  // Start had made by then.
  if (!monitor->Start(clientName, error)) return nullptr;
  return monitor;
}

bool SoundServerMonitor::Start(const std::string& clientName, std::string& error) {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) {
    error = "libpulse cannot make its main loop";
    return false;
  }
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, clientName.c_str());
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), clientName.c_str(), properties);
  pa_proplist_free(properties);
  if (!context_) {
    error = "libpulse cannot make a context";
    return false;
  }
  pa_context_set_state_callback(context_, &SoundServerCallbacks::State, this);
  // This only begins connecting; the outcome arrives in OnState once the loop runs. The flag keeps
  // libpulse from launching a server when none is running.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    error = pa_strerror(pa_context_errno(context_));
    return false;
  }

  // The lock is taken before the thread starts, so no callback can change the flags or signal
  // before the wait below. Waiting releases the lock, which lets the callbacks run.
  pa_threaded_mainloop_lock(loop_);
  if (pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_unlock(loop_);
    error = "libpulse cannot start its thread";
    return false;
  }
  firstWait_ =
      pa_context_rttime_new(context_, pa_rtclock_now() + static_cast<pa_usec_t>(kFirstReadingWait * PA_USEC_PER_SEC),
                            &SoundServerCallbacks::FirstWaitOver, this);
  while (phase_ != Phase::Failed && !answered_ && !waitOver_) pa_threaded_mainloop_wait(loop_);
  if (firstWait_) {
    // Freed while the lock is still held, whether or not it has fired, so it cannot go off later.
    pa_threaded_mainloop_get_api(loop_)->time_free(firstWait_);
    firstWait_ = nullptr;
  }
  // A server that took the connection but has not answered yet is followed all the
  // same: its answer comes in later. One that did not even take it is not there.
  const bool connected = phase_ == Phase::Ready;
  if (!connected)
    error = phase_ == Phase::Failed ? pa_strerror(pa_context_errno(context_)) : "the sound server did not answer";
  pa_threaded_mainloop_unlock(loop_);
  return connected;
}

void SoundServerMonitor::OnState() {
  switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY: {
      phase_ = Phase::Ready;
      pa_context_set_subscribe_callback(context_, &SoundServerCallbacks::Event, this);
      const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_CARD |
                                                            PA_SUBSCRIPTION_MASK_SERVER);
      // Subscribing comes before the first query, so a change made while that query is under way
      // is still reported.
      if (pa_operation* op = pa_context_subscribe(context_, mask, nullptr, nullptr)) pa_operation_unref(op);
      Query();
      break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      // The last reading stands: with the server gone nothing plays anyway.
      phase_ = Phase::Failed;
      pa_threaded_mainloop_signal(loop_, 0);
      break;
    default:
      break;
  }
}

// One query runs at a time, and events arriving meanwhile merge into a single repeat: three events
// during a query cause one more, not three.
void SoundServerMonitor::Query() {
  if (querying_) {
    queryAgain_ = true;
    return;
  }
  pa_operation* op = pa_context_get_server_info(context_, &SoundServerCallbacks::Server, this);
  if (!op) return;
  querying_ = true;
  pa_operation_unref(op);
}

// Without a reading the listener is not called and keeps what it last heard, but the query still
// counts as answered and ends the wait in Start.
void SoundServerMonitor::QueryDone(std::optional<OutputReading> reading) {
  querying_ = false;
  pending_.reset();
  if (reading) listener_(*reading);
  if (!answered_) {
    answered_ = true;
    pa_threaded_mainloop_signal(loop_, 0);
  }
  // querying_ is already false here, so the repeat is not turned away; the exchange clears the
  // request before the new query can collect others.
  if (std::exchange(queryAgain_, false)) Query();
}

void SoundServerMonitor::Close() {
  if (loop_) pa_threaded_mainloop_lock(loop_);
  if (context_) {
    // No callback from here on: the state callback would hear the disconnection.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  if (loop_) {
    // The lock must be released before stopping, because stopping waits for the loop's thread to
    // end and that thread needs the lock. For the same reason this must not run on that thread, so
    // the listener must not destroy the monitor.
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
  }
}

SoundServerMonitor::~SoundServerMonitor() { Close(); }

}  // namespace Engine::Sdl
