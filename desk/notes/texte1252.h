#pragma once
// What the practitioner types goes into a file of the Windows-1252 code
// page. A character the page cannot hold is replaced as it is typed, so the
// note shows what will be kept: by its letters without accent when it has
// some ("ő" -> "o", "ﬁ" -> "fi"), by a usual spelling for a few signs of
// medicine ("≤" -> "<=", "≥" -> ">=", "→" -> "->", "−" -> "-"), else by "?".

#include <QString>

#include <string_view>

namespace tess::notes {

QString ramenerAuJeuWindows(const QString& texte);

// Windows-1252 bytes as a QString, without going through UTF-8 (the list
// of titles decodes thousands of them at each opening).
QString depuisLaPage(std::string_view octets);

}  // namespace tess::notes
