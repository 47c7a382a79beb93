/*
 * Shows a picture and a title in a small fixed window that goes away at the first sign of use. The
 * two labels cover part of the window, so the constructor makes the window their event filter: a
 * press on a label and one beside it both end in dismiss. Closing also deletes the object.
 */
#include "desk/postit/frmap.h"

#include "platform/twipsgeometry.h"

#include <QEvent>
#include <QLabel>

namespace tess::postit {

FrmAP::FrmAP(const QPixmap& picture)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmAP"));
    setWindowTitle(QStringLiteral("A propos de Post-It"));
    // close() destroys the window, so whoever keeps a pointer to it needs one that notices, such
    // as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips::size(4680, 2790));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(picture);
    Image1->setGeometry(twips::rect(240, 240, 645, 645));
    Image1->setAccessibleName(QStringLiteral("Post-It"));

    Label1 = new QLabel(QStringLiteral("POST-IT "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPointSizeF(24);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette magenta = Label1->palette();
    magenta.setColor(QPalette::WindowText, QColor(255, 0, 255));
    Label1->setPalette(magenta);
    Label1->setGeometry(twips::rect(0, 1050, 4680, 900));

    Image1->installEventFilter(this);
    Label1->installEventFilter(this);
}

// Minimised, then unloaded: here simply closed (and deleted).
void FrmAP::dismiss()
{
    // Losing the focus may follow from the closing itself; the test keeps that second event from
    // closing again.
    if (isVisible())
        close();
}

bool FrmAP::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::WindowDeactivate:
        dismiss();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool FrmAP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        dismiss();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tess::postit
