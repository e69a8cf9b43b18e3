// The plate field's typing rules.
#pragma once

#include <QChar>
#include <QString>

namespace fleet {

// The characters that the plate field refuses when typed.
bool plateRefuses(QChar ch);
// What the plate field takes of typed characters: refused ones dropped, a-z upper-cased (the field drops
// the blanks at its ends itself).
QString plateCharacters(const QString& typed);

} // namespace fleet
