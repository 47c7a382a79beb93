#pragma once
// Qt's own texts in French (file dialogues, context menus of text boxes),
// whatever LANG says. Call once after creating the application.

class QCoreApplication;

namespace tess {

// True when qtbase_fr.qm was found and installed; the programs run on
// without it (their own texts are French anyway).
bool installFrenchTranslation(QCoreApplication& application);

}  // namespace tess
