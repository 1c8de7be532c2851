#pragma once

#include <QString>

namespace wavelark {

// The full-text expression for what the user typed into the history's search: every word must
// begin a word of the title or the station. Each word is one quoted prefix phrase, so that no
// text the user types is read as the index's own syntax (quotes, AND, NEAR, column filters);
// words without a letter or digit match everything and are left out. Empty when nothing is
// left: then every title is wanted.
QString historyMatchExpression(const QString& typed);

} // namespace wavelark
