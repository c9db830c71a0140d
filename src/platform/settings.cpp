#include "platform/settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "engine/base/files.h"
#include "platform/number_text.h"
#include "platform/quoted_text.h"
#include "platform/text_checks.h"
#include "platform/utf8.h"

namespace kvo {
namespace {

using Text = std::string Settings::*;
using Port = int Settings::*;
using Switch = bool Settings::*;

const std::map<std::string, std::variant<Text, Port, Switch>>& fields() {
  static const std::map<std::string, std::variant<Text, Port, Switch>> kFields = {
      {"account_host", &Settings::accountHost},
      {"server_list_host", &Settings::serverListHost},
      {"update_host", &Settings::updateHost},
      {"payment_host", &Settings::paymentHost},
      {"statistics_host", &Settings::statisticsHost},
      {"site_host", &Settings::siteHost},
      {"account_port", &Settings::accountPort},
      {"server_list_port", &Settings::serverListPort},
      {"update_port", &Settings::updatePort},
      {"payment_port", &Settings::paymentPort},
      {"statistics_port", &Settings::statisticsPort},
      {"signing_key", &Settings::signingKey},
      {"home", &Settings::home},
      {"content_root", &Settings::contentRoot},
      {"config_folder", &Settings::configFolder},
      {"writable_folder", &Settings::writableFolder},
      {"download_root", &Settings::downloadRoot},
      {"additional_effect_info_digest", &Settings::additionalEffectInfoDigest},
      {"skill_info_digest", &Settings::skillInfoDigest},
      {"fight_global_state_info_digest", &Settings::fightGlobalStateInfoDigest},
      {"operator_zones", &Settings::operatorZones},
      {"operator_sequence", &Settings::operatorSequence},
      {"headless", &Settings::headless},
      {"fullscreen", &Settings::fullscreen},
      {"mute", &Settings::mute},
      {"test_fight", &Settings::testFight},
  };
  return kFields;
}

int parsePort(const std::string& name, const std::string& value) {
  constexpr int kLastPort = 65535;
  const int port = is_ascii_numeric(value) ? from_string<int>(value) : 0;
  if (port >= 1 && port <= kLastPort) return port;
  throw std::invalid_argument(name + " must be a port from 1 to 65535, not \"" + value + '"');
}

bool parseSwitch(const std::string& name, const std::string& value) {
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  throw std::invalid_argument(name + " must be true or false, not \"" + value + '"');
}

std::string trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// People edit these files by hand, so the strict format of the data tables is not asked of them.
Settings::Values readValues(const std::string& path) {
  std::string text = engine::files::readPath(path).value_or("");
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  Settings::Values values;
  int lineNumber = 0;
  for (const std::string& rawLine : split(text, '\n')) {
    ++lineNumber;
    const std::string line = trimmed(rawLine);
    if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') continue;
    const auto equals = line.find('=');
    if (equals == line.npos) {
      throw std::invalid_argument(path + ":" + to_string(lineNumber) + ": expected name=value");
    }
    values[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
  }
  return values;
}

void applyValues(Settings& settings, const Settings::Values& values) {
  for (const auto& [name, value] : values) settings.set(name, value);
}

void applyFile(Settings& settings, const std::string& path) {
  const Settings::Values values = readValues(path);
  try {
    applyValues(settings, values);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(path + ": " + error.what());
  }
}

std::string environmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

Settings::Values environmentValues() {
  Settings::Values values;
  for (const auto& [name, field] : fields()) {
    std::string variable = "TOLVAR_";
    for (const char c : name) variable += is_ascii_alpha_lower(c) ? char(c - 'a' + 'A') : c;
    if (std::string value = environmentVariable(variable); !value.empty()) values[name] = value;
  }
  return values;
}

std::string xdgFolder(const char* variable, const char* underHome) {
  const std::string base = environmentVariable(variable);
  return (base.empty() ? environmentVariable("HOME") + underHome : base) + "/tolvar";
}

Settings desktopDefaults(const std::string& home) {
  Settings settings;
  settings.contentRoot = TOLVAR_CONTENT_DIR;
  settings.configFolder = home.empty() ? xdgFolder("XDG_CONFIG_HOME", "/.config") : home;
  settings.writableFolder = home.empty() ? xdgFolder("XDG_DATA_HOME", "/.local/share") : home;
  settings.downloadRoot = settings.writableFolder + "/downloads";
  return settings;
}

}  // namespace

Settings& Settings::current() {
  // Never destroyed: request workers may still read it while the process ends.
  static Settings& settings = *new Settings;
  return settings;
}

Settings Settings::load(const Values& overrides) {
  Values top = overrides;
  top.merge(environmentValues());
  Settings defaults = desktopDefaults(top["home"]);
  applyFile(defaults, TOLVAR_DEFAULT_SETTINGS);

  // The upper layers say where the files of the lower ones are, so they are read twice.
  Settings places = defaults;
  applyValues(places, top);
  const std::string playerFile = places.configFolder + "/settings.ini";
  applyFile(places, playerFile);
  applyValues(places, top);

  Settings settings = defaults;
  Values digests = readValues(places.contentRoot + "/digests.ini");
  settings.additionalEffectInfoDigest = digests["AdditionalEffectInfo"];
  settings.skillInfoDigest = digests["SkillInfo"];
  settings.fightGlobalStateInfoDigest = digests["FightGlobalStateInfo"];
  applyFile(settings, playerFile);
  applyValues(settings, top);
  // The file search takes any other path for the name of a content file.
  for (std::string* folder : {&settings.contentRoot, &settings.writableFolder, &settings.downloadRoot}) {
    if (!folder->empty()) *folder = std::filesystem::absolute(*folder);
  }
  return settings;
}

void Settings::install() const {
  current() = *this;
  engine::files::setContentRoot(contentRoot);
  engine::files::setDownloadRoot(downloadRoot);
  engine::files::setWritablePath(writableFolder);
}

void Settings::set(const std::string& name, const std::string& value) {
  const auto field = fields().find(name);
  if (field == fields().end()) throw std::invalid_argument("there is no setting \"" + name + '"');
  if (const Text* text = std::get_if<Text>(&field->second)) {
    this->** text = value;
  } else if (const Port* port = std::get_if<Port>(&field->second)) {
    this->** port = parsePort(name, value);
  } else {
    this->*std::get<Switch>(field->second) = parseSwitch(name, value);
  }
}

std::optional<std::string> Settings::get(const std::string& name) const {
  const auto field = fields().find(name);
  if (field == fields().end()) return std::nullopt;
  if (const Text* text = std::get_if<Text>(&field->second)) return this->**text;
  if (const Port* port = std::get_if<Port>(&field->second)) return to_string(this->**port);
  return this->*std::get<Switch>(field->second) ? "true" : "false";
}

std::string Settings::paymentBaseAddress() const { return "http://" + paymentHost + ":" + to_string(paymentPort); }

std::string Settings::statisticsAddress() const {
  return "http://" + statisticsHost + ":" + to_string(statisticsPort) + "/register.php";
}

}  // namespace kvo
