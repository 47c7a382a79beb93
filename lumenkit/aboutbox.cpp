/*
 * Builds a small dialog of fixed size holding two centred lines of text, one light on a dark band
 * and one grey below it. The constructor does all the layout, with positions given in twips and
 * turned into pixels, and fills the upper label last. Each time the dialog is shown it is centred
 * again on its screen.
 */
#include "lumenkit/aboutbox.h"

#include "lumenkit/colorref.h"
#include "lumenkit/toolboximage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>

using namespace Lumenkit;

namespace {

// Fifteen twips make a pixel, as at 96 dpi. The values are rounded one by one: (120, 240, 4455,
// 495) becomes (8, 16, 297, 33).
QRect twips(int left, int top, int width, int height)
{
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
                 qRound(height / 15.0));
}

constexpr ColorRef SysButtonShadow = SystemColorFlag | 16;   // COLOR_BTNSHADOW
constexpr ColorRef SysHighlightText = SystemColorFlag | 14;  // COLOR_HIGHLIGHTTEXT

} // namespace

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QString());
    setWindowIcon(QIcon(QPixmap::fromImage(toolboxImage())));
    setFixedSize(317, 83); // client area of 4755 x 1245 twips

    m_Lbl = new QLabel(this);
    m_Lbl->setObjectName(QStringLiteral("Lbl"));
    m_Lbl->setGeometry(twips(120, 240, 4455, 495));
    m_Lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without this the label would not paint the Window colour set below, and the light text would
    // stand on the dialog's own background.
    m_Lbl->setAutoFillBackground(true);
    QPalette pal = m_Lbl->palette();
    pal.setColor(QPalette::Window, toQColor(SysButtonShadow));
    pal.setColor(QPalette::WindowText, toQColor(SysHighlightText));
    m_Lbl->setPalette(pal);

    m_Label1 = new QLabel(contactText(), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setGeometry(twips(120, 960, 4455, 255));
    m_Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal1 = m_Label1->palette();
    pal1.setColor(QPalette::WindowText, QColor(64, 64, 64));
    m_Label1->setPalette(pal1);

    // The window has no title: a screen reader still names it.
    setAccessibleName(QStringLiteral("À propos de LumenButton"));
    // Must come after m_Lbl is created, since it writes into that label.
    Form_Load();
}

QString FrmAbout::descriptionText()
{
    return QStringLiteral("ActiveX simulant un bouton à la mode XP\n"
                          "Lumenkit 1.0, contrôles de Tessaline");
}

QString FrmAbout::contactText()
{
    return QStringLiteral("Contact : l'équipe de Tessaline");
}

void FrmAbout::Form_Load()
{
    m_Lbl->setText(descriptionText());
}

void FrmAbout::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    centreOnScreen();
}

void FrmAbout::centreOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // move() places the outer frame, title bar included, so the centring uses frameGeometry() and
    // not the client area. The available area leaves out what the desktop reserves, such as a
    // taskbar.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
