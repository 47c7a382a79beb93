#pragma once
// ChoisirRepertoire: asks the user for a folder. The folder's path ends
// with "/"; empty text when the user cancels.

#include <QString>

namespace tess {

class Platform;

QString ChoisirRepertoire(Platform& platform, const QString& prompt);

}  // namespace tess
