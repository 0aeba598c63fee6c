#pragma once

#include "tests/suite/support/dice.h"

#include <string>

namespace zenthra {

enum class Content { Text, Binary };

/// Sound input with a few flaws: pieces lost, repeated or garbled, and numbers at the ends of their types.
std::string Mutate(std::string input, Content content, CDice& dice);

} // namespace zenthra
