#include "platform/social/platform_ids.h"

#include <algorithm>

namespace tolvar {
namespace {

constexpr PlatformNames kPlatforms[] = {
    {kPlatformFacebook, "facebook", "fb", "fb", "faceback"},
    {kPlatformWeibo, "weibo", "weibo", "weibo", "sina"},
    {kPlatformRenren, "renren", "renren", "renren", "renren"},
    {kPlatformGree, "gree", "gree", "gree", "gree"},
    {kPlatformMe2day, "me2day", "me2day", "me2day", "me2day"},
    {kPlatformKaixin, "kaixin", "kaixin", "kaixin", "kaixin"},
    {kPlatformMixi, "mixi", "mixi", "mixi", "mixi"},
    {kPlatformTencent, "tencent", "", "", "tencent"},
    {kPlatformPlayPhone, "playphone", "", "playphone", "playphone"},
    {kPlatformDownjoy, "downjoy", "", "downjoy", "downjoy"},
    {kPlatformSuojoy, "suojoy", "", "", "suojoy"},
    {kPlatformUc, "uc", "", "", "uc"},
};

template <typename T>
PlatformNames platformWith(T PlatformNames::*member, T value) {
  const auto* found = std::ranges::find(kPlatforms, value, member);
  return found == std::end(kPlatforms) ? PlatformNames{} : *found;
}

}  // namespace

PlatformNames platformById(int id) { return platformWith(&PlatformNames::id, id); }

PlatformNames platformByName(std::string_view name) { return platformWith(&PlatformNames::name, name); }

}  // namespace tolvar
