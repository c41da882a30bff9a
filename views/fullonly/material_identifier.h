// The identifier a new user material is declared by in vendakUser.inc, which every scene
// includes: it must read as one identifier of the scene language and redeclare nothing a
// scene relies on, and its typed name must keep its row of TEXTUREPOV.DEF whole.
#pragma once

#include <string>

namespace trlv {

// The typed name with every blank removed.
std::string materialIdentifier(const std::string& typedName);

// Why the typed name cannot name a new material, as the message to show; null when it can.
// Refused: a comma (it would split the row of the texture list), an identifier that is not a
// letter or underscore followed by letters, digits and underscores, a reserved word of the
// scene language, and the colour names the scenes' fallback pigments use. An empty
// identifier is the caller's to refuse.
const char* materialNameProblem(const std::string& typedName);

}  // namespace trlv
