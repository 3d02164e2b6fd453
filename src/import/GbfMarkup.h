#pragma once
// The General Bible Format of older SWORD modules rendered into a verse.

#include <string_view>

#include "import/VerseWriter.h"

namespace solvane::import {

void RenderGbfMarkup(std::string_view raw, TVerseWriter& writer);

}  // namespace solvane::import
