#pragma once

#include <string>

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// The two logs that everyone reads. Readers keep their own place in them.
namespace sandbox {

enum class Channel { Announcements, Chat };

void announce(World& world, const std::string& title, const std::string& text);
void say(World& world, const Player& speaker, const std::string& text);

/// After a quiet while a computer player says something, so that the chat is never empty for long.
void chatter(World& world);

/// The latest messages after `index` under the name `list`, and the "index" to ask with next time.
Json::Value messagesAfter(World& world, Channel channel, int index, const char* list);

}  // namespace sandbox
