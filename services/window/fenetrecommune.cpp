/*
 * Gives windows their shared behaviour through free functions that take the window by reference.
 * Keys and activation must be followed over time, so those two functions create an object whose
 * parent is the window, and which is deleted with it. The others act once, at the call. At
 * opening, scaling comes first, then the fixed size, then the centring, which reads the final
 * size.
 */
#include "services/window/fenetrecommune.h"

#include "lumenkit/colorref.h"
#include "lumenkit/lumenbutton.h"
#include "platform/helpbook.h"
#include "platform/platform.h"
#include "services/window/adaptetaille.h"
#include "services/window/shellservices.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tess {
namespace {

// Sees the keys that reach the window itself: those its controls left.
class FiltreTouches : public QObject {
public:
    FiltreTouches(QWidget& fenetre, Platform& platform, std::function<int()> sujetAide,
                  std::function<void()> echap)
        : QObject(&fenetre),
          m_fenetre(fenetre),
          m_platform(platform),
          m_sujetAide(std::move(sujetAide)),
          m_echap(std::move(echap))
    {
        fenetre.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet != &m_fenetre || evenement->type() != QEvent::KeyPress) return false;
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->modifiers() != Qt::NoModifier) return false;
        if (touche->key() == Qt::Key_Escape) {
            if (m_echap)
                m_echap();
            else
                m_fenetre.close();
            // The key stops here, so the window's own key handling does not answer Escape a second
            // time.
            return true;
        }
        if (touche->key() == Qt::Key_F1 && m_sujetAide) {
            montreSujetAide(m_platform, m_sujetAide());
            return true;
        }
        return false;
    }

private:
    QWidget& m_fenetre;
    Platform& m_platform;
    std::function<int()> m_sujetAide;
    std::function<void()> m_echap;
};

// Follows the application's active window for one window.
class SuiviActivation : public QObject {
public:
    SuiviActivation(QWidget& fenetre, std::function<void()> activation)
        : QObject(&fenetre), m_fenetre(fenetre), m_activation(std::move(activation))
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SuiviActivation::fenetreActiveChangee);
    }

private:
    void fenetreActiveChangee(QWindow* active)
    {
        // No active window means the focus left the application. The last window is kept, so
        // coming straight back to it does not count as an activation.
        if (!active) return;
        const Qt::WindowType type = active->type();
        // These windows are not remembered either. From A to a message box and back to A,
        // m_derniere is still A and nothing is called; from A to window B and back, it is B and
        // the activation runs.
        if (type == Qt::Dialog || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Sheet) return;
        // The handle is read at each change because the native window may not exist yet when this
        // object is created.
        if (active == m_fenetre.windowHandle() && m_derniere != active) m_activation();
        m_derniere = active;
    }

    QWidget& m_fenetre;
    std::function<void()> m_activation;
    QPointer<QWindow> m_derniere;
};

}  // namespace

void montreSujetAide(Platform& platform, int sujet)
{
    platform.showHelpTopic(QString::fromLatin1(kOrvaneHelpBook), sujet);
}

void montreAideContextuelle(Platform& platform, int sujet, QWidget& controle)
{
    platform.whatsThis(QString::fromLatin1(kOrvaneHelpBook), sujet, &controle);
}

void surActivation(QWidget& fenetre, std::function<void()> activation)
{
    new SuiviActivation(fenetre, std::move(activation));
}

void prepareCalculatrice(QWidget& fenetre, const char* nom, const QString& titre, FondFenetre fond)
{
    fenetre.setObjectName(QString::fromLatin1(nom));
    fenetre.setWindowTitle(titre);
    fenetre.setAttribute(Qt::WA_DeleteOnClose);
    if (fond == FondFenetre::PeintParLaFenetre) fenetre.setAttribute(Qt::WA_OpaquePaintEvent);
}

void installeTouchesFenetre(QWidget& fenetre, Platform& platform, std::function<int()> sujetAide,
                            std::function<void()> echap)
{
    new FiltreTouches(fenetre, platform, std::move(sujetAide), std::move(echap));
}

std::optional<ScalingFactors> fixeTailleOuverture(QWidget& fenetre, ShellServices& services)
{
    std::optional<ScalingFactors> applique;
    if (services.settings().ReducedSize == 0) {
        AdapteTaille(fenetre, services.scalingFactors());
        applique = services.scalingFactors();
    }
    // Must follow the scaling: a size fixed earlier would hold the window at its unscaled
    // dimensions.
    fenetre.setFixedSize(fenetre.size());
    return applique;
}

void centreSurEcran(QWidget& fenetre, const QScreen* ecran)
{
    // Both centres are whole pixels: a free area of 1920 x 1040 at the origin has its centre at
    // (959, 519), a 400 x 300 window at (199, 149), so the window goes to (760, 370). Without a
    // screen it stays where it is.
    if (ecran) fenetre.move(ecran->availableGeometry().center() - fenetre.rect().center());
}

void centreSurEcran(QWidget& fenetre) { centreSurEcran(fenetre, fenetre.screen()); }

void fondDesBoutons(std::initializer_list<LumenButton*> boutons, const QImage& fond, const QColor& uni)
{
    for (LumenButton* bouton : boutons) {
        // The button's geometry is relative to its parent, so the image must use the same origin
        // and cover the button's centre. Place the buttons before this call.
        const QColor couleur = fond.isNull() ? uni : fond.pixelColor(bouton->geometry().center());
        bouton->setBackColor(Lumenkit::fromQColor(couleur));
    }
}

void quitteCalculatrice(QWidget& fenetre, ShellServices& services)
{
    // The minimised flag is added to the present state, so a flag such as maximised is kept for
    // when the window is restored.
    fenetre.setWindowState(fenetre.windowState() | Qt::WindowMinimized);
    if (services.isMainWindowNormal()) services.showMainWindow();
}

}  // namespace tess
