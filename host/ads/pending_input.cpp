// The host-provided answer of the next acedGetInput.
#include "ads/pending_input.h"

namespace trlvhost {
namespace {

std::optional<std::string>& pending() {
  static std::optional<std::string> answer;
  return answer;
}

}  // namespace

void setPendingInputAnswer(std::string answer) { pending() = std::move(answer); }

std::optional<std::string> takePendingInputAnswer() {
  std::optional<std::string> answer = std::move(pending());
  pending().reset();
  return answer;
}

}  // namespace trlvhost
