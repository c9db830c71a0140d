// The update check and file downloads.

#include "net/exchange.h"

namespace tolvar {

struct LoadResourcesParams
    : RequestParams<
          LoadResourcesParams, In<std::string>,
          Out<int, const std::string&, const std::string&, bool, int, const std::string&, const std::string&>> {};

int GameState::doLoadResources(Str resVersion, Target target, LoadResourcesParams::Callback callback) {
  return start(doLoadResourcesImpl, resVersion, target, callback);
}

void GameState::doLoadResourcesImpl(LoadResourcesParams* params) {
  // Only a missing connection or answer is reported as a failure; any other passes for an empty
  // success. A success code alone therefore does not prove that the server described an update.
  Exchange exchange(params, ServerAction(Service::Update, "update").failing(Failures::OnlyUnreachable));
  const auto& [resVersion] = params->args;
  const DeviceFacts& device = exchange.session().device;
  exchange.post({{"game_id", kGameId},
                 {"game_ver", device.clientVersion},
                 {"res_ver", resVersion},
                 {"app_res_ver", "0"},
                 {"channel", device.channel},
                 {"dev", kDeviceKind},
                 {"up_ver", "3"},
                 {"lang", kLanguage},
                 {"dev_id", "undefine"},
                 {"package", device.packageName}});
  // Read through reply() and not accepted(): the update service has no code member by which a
  // reply could be accepted.
  const Json reply = exchange.reply();
  // The flag arrives as text, and only the exact word "true" counts; "1", "True" or a missing
  // member all mean that the app need not be updated.
  exchange.finish(reply.int32("ver"), reply.text("url"), reply.text("list"), reply.text("app_require_up") == "true",
                  reply.int32("app_ver"), reply.text("app_url"), reply.text("note"));
}

struct DownloadParams : RequestParams<DownloadParams, In<std::string, std::string, std::string>, Out<>> {};

int GameState::doDownload(Str baseUrl, Str fileName, Str localPath, Target target, CodeCallback callback) {
  return start(doDownloadImpl, baseUrl, fileName, localPath, target, callback);
}

void GameState::doDownloadImpl(DownloadParams* params) {
  Exchange exchange(params, ServerAction(Service::Update, "update"));
  const auto& [baseUrl, fileName, localPath] = params->args;
  // The slash is added here, so the base must come without one: "a/b" and "c.zip" give
  // "a/b/c.zip", but "a/b/" would give a double slash.
  exchange.download(baseUrl + "/" + fileName, localPath);
  exchange.finish();
}

}  // namespace tolvar
