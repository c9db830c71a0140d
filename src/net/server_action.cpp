/*
 * Describes requests as values and turns their parameters into form text. A description starts
 * from gameAction(), accountAction() or loginAction(), and each modifier returns a changed copy,
 * so calls can be chained and the original stays as it was. Client ids become server uuids through
 * the shared mapping table.
 */
#include "net/server_action.h"

#include "data/uuid_mapping_table.h"

namespace tolvar {
namespace {

// Value is deduced from the member and from the argument, and both must agree exactly; this is why
// traced() builds a std::string first.
template <class Value>
ServerAction with(ServerAction action, Value ServerAction::*option, Value value) {
  action.*option = std::move(value);
  return action;
}

// The text is empty only before the first number, so no comma leads or trails: 4 and 9 give "4,9",
// and an empty list gives an empty text.
std::string join(const std::vector<int>& values, std::int64_t (*convert)(int)) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(convert(value));
  return text;
}

}  // namespace

ServerAction ServerAction::forPlayer(int id) const {
  // Both fields are needed: with the id alone, PlayerField::Local would stay in force.
  return with(with(*this, &ServerAction::player, PlayerField::Given), &ServerAction::playerId, id);
}

ServerAction ServerAction::withUserAsPlayer() const { return with(*this, &ServerAction::player, PlayerField::User); }

ServerAction ServerAction::withoutPlayer() const { return with(*this, &ServerAction::player, PlayerField::None); }

ServerAction ServerAction::withoutSession() const { return with(*this, &ServerAction::inSession, false); }

ServerAction ServerAction::failing(Failures mapping) const { return with(*this, &ServerAction::failures, mapping); }

ServerAction ServerAction::traced(const char* workerName, const char* separator) const {
  return with(*this, &ServerAction::trace, std::string(workerName) + separator);
}

ServerAction gameAction(const char* name) { return {Service::Game, name}; }

ServerAction accountAction(const char* name) { return {Service::Account, name}; }

ServerAction loginAction(const char* name) {
  return accountAction(name).withoutSession().failing(Failures::AlwaysUnreachable);
}

FormField::FormField(std::string fieldName, std::string text) : name(std::move(fieldName)), value(std::move(text)) {}

FormField::FormField(std::string fieldName, std::int64_t number)
    : FormField(std::move(fieldName), std::to_string(number)) {}

std::int64_t uuid(int clientId) { return UuidMappingTable::sharedMappingTable()->toUuid64(clientId); }

std::string joinNumbers(const std::vector<int>& numbers) {
  return join(numbers, [](int number) -> std::int64_t { return number; });
}

std::string joinUuids(const std::vector<int>& clientIds) { return join(clientIds, uuid); }

}  // namespace tolvar
