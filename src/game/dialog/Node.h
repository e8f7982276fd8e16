#pragma once

#include "host/core/Ref.h"

namespace talvenor {

// One station of a dialogue: a SentenceNode or an AnswerNode. Its graph owns it.
class Node : public host::Object {};

}  // namespace talvenor
