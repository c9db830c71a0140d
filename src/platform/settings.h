#pragma once

#include <map>
#include <optional>
#include <string>

namespace kvo {

/// Everything that differs between installations. It is filled before launch and only read
/// afterwards. Each field has a name such as "account_port": that is its key in settings.ini and,
/// in capitals behind "TOLVAR_", its environment variable.
struct Settings {
  using Values = std::map<std::string, std::string>;

  static Settings& current();

  /// Layers, each over the one before: the defaults, host/default_settings.ini, the content's digests.ini, the player's
  /// settings.ini, the environment, and `overrides`. Throws std::invalid_argument with a line for the player when a
  /// name or value is not understood.
  static Settings load(const Values& overrides);

  /// Makes these the current settings and points the engine's file search at their folders.
  void install() const;

  /// Sets one field by name; throws as `load` does.
  void set(const std::string& name, const std::string& value);
  /// One field as text; nothing for an unknown name.
  std::optional<std::string> get(const std::string& name) const;

  /// "http://host:port", to which the payment paths are appended.
  std::string paymentBaseAddress() const;
  /// Where the install report goes.
  std::string statisticsAddress() const;

  // Hosts are written without scheme and port.
  std::string accountHost = "127.0.0.1";
  std::string serverListHost = "127.0.0.1";
  std::string updateHost = "127.0.0.1";
  std::string paymentHost = "127.0.0.1";
  std::string statisticsHost = "127.0.0.1";
  /// Host of the default link and picture of a published message.
  std::string siteHost = "127.0.0.1";
  int accountPort = 20081;
  int serverListPort = 20087;
  int updatePort = 20083;
  int paymentPort = 20080;
  int statisticsPort = 8081;
  /// Signs every request and must equal the servers' key.
  std::string signingKey;

  /// When set, all of the player's files lie under this folder instead of the XDG folders.
  std::string home;
  std::string contentRoot;
  std::string configFolder;
  /// Holds the preferences, the password key and the sandbox's database.
  std::string writableFolder;
  std::string downloadRoot = "/mnt/sdcard/tolvar";

  // The MD5 digests that the three checked tables must have.
  std::string additionalEffectInfoDigest;
  std::string skillInfoDigest;
  std::string fightGlobalStateInfoDigest;

  /// The title's three tap zones, as rectangles with spaces between them, and the order in which six taps open the
  /// operator's login form. The account service checks what is typed there.
  std::string operatorZones = "{{0,380},{100,100}} {{350,380},{100,100}} {{350,0},{100,100}}";
  std::string operatorSequence = "1,2,3,3,2,1";

  bool headless = false;
  bool fullscreen = false;
  bool mute = false;
  /// Launch into the test fight instead of the logo.
  bool testFight = false;
};

}  // namespace kvo
