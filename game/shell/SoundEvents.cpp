#include "SoundEvents.h"

#include <algorithm>

namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::vector<clsEventEntry> BuildList() {
  // Theme names come from the sound naming specification; a theme that
  // lacks a specific name (message-new-email) plays its more general one
  // (message) by the theme's fallback rule.
  const clsEventEntry all[] = {
      {".Default", "Default Beep", "bell"},
      {"SystemAsterisk", "Asterisk", "dialog-information"},
      {"SystemExclamation", "Exclamation", "dialog-warning"},
      {"SystemHand", "Critical Stop", "dialog-error"},
      {"SystemQuestion", "Question", "window-question"},
      {"SystemNotification", "System Notification", "dialog-information"},
      {"WindowAttention", "Window Needs Attention", "window-attention"},
      {"MailBeep", "New Mail Notification", "message-new-email"},
      {"Notification.IM", "Instant Message Notification", "message-new-instant"},
      {"Notification.Reminder", "Reminder", "alarm-clock-elapsed"},
      {"Complete", "Task Complete", "complete"},
      {"DeviceConnect", "Device Connect", "device-added"},
      {"DeviceDisconnect", "Device Disconnect", "device-removed"},
      {"DeviceFail", "Device Failed to Connect", "dialog-error"},
      {"NetworkConnect", "Network Connected", "network-connectivity-established"},
      {"NetworkDisconnect", "Network Disconnected", "network-connectivity-lost"},
      {"PowerPlug", "Power Plugged In", "power-plug"},
      {"PowerUnplug", "Power Unplugged", "power-unplug"},
      {"PhoneRing", "Incoming Call", "phone-incoming-call"},
      {"CameraShutter", "Camera Shutter", "camera-shutter"},
      {"ScreenCapture", "Screen Capture", "screen-capture"},
      {"EmptyRecycleBin", "Empty Recycle Bin", "trash-empty"},
      {"VolumeChange", "Volume Change", "audio-volume-change"},
      {"WindowsLogon", "Log On", "service-login"},
      {"WindowsLogoff", "Log Off", "service-logout"},
  };
  std::vector<clsEventEntry> list;
  for (const auto& e : all)
    if (!Blank(e.EventDescription)) list.push_back(e);
  return list;
}

}  // namespace

const std::vector<clsEventEntry>& ListSoundEvents() {
  static const std::vector<clsEventEntry> list = BuildList();
  return list;
}

int FindSoundEvent(const std::vector<clsEventEntry>& events, const std::string& label) {
  if (label.empty()) return -1;
  auto it = std::find_if(events.begin(), events.end(),
                         [&](const clsEventEntry& e) { return e.EventLabel == label; });
  return it == events.end() ? -1 : static_cast<int>(it - events.begin());
}

std::string ThemeSoundName(const std::string& label) {
  const auto& events = ListSoundEvents();
  int i = FindSoundEvent(events, label);
  return i < 0 ? std::string() : events[i].ThemeName;
}
