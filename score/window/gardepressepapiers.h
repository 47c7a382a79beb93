#pragma once
// On the Linux desktops the clipboard's text lives in the program that put
// it there: once score ends, the report it copied at closing would vanish
// before the practitioner pastes it (unless a clipboard manager keeps it).
// So when the last window has closed, the program stays on, windowless,
// while the clipboard still holds its report: it ends as soon as another
// program copies something, or after a time limit.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QClipboard;

namespace tess::score {

class GardePressePapiers : public QObject {
    Q_OBJECT
public:
    // `possede` tells whether this program still owns the clipboard's
    // text; by default the clipboard's own answer.
    GardePressePapiers(QClipboard* pressePapiers, std::chrono::milliseconds limite,
                       std::function<bool()> possede = {}, QObject* parent = nullptr);

    // To call when the last window has closed.
    void derniereFenetreFermee();

signals:
    // The program may end now.
    void fini();

private:
    void pressePapiersChange();

    QClipboard* m_pressePapiers;
    std::function<bool()> m_possede;
    QTimer m_limite;
    bool m_enGarde = false;
};

}  // namespace tess::score
