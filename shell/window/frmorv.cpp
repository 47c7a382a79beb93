/*
 * Shows a small frameless farewell window for a fixed delay, then signals that the time is up and
 * closes. The constructor prepares the labels and the timer, but the countdown begins only when
 * the window is shown or activated. Closing also deletes the window, so it must be created with
 * new and not used afterwards.
 */
#include "shell/window/frmorv.h"

#include "shell/window/designfont.h"
#include "platform/twipsgeometry.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace tess {

namespace {

QLabel* makeLabel(const QString& text, const QFont& font, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

QFont boldFont(DesignFamily family, double points)
{
    return designFont(family, points, true);
}

}  // namespace

FrmORV::FrmORV(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmORV"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvane"));
    // Sizes are in twips, 1440 to the inch, so the window is about 3.5 by 3.3 inches.
    setFixedSize(twips::size(5085, 4785));
    createControls();

    TmrORV.setInterval(FarewellDelayMs);
    TmrORV.setSingleShot(false);
    connect(&TmrORV, &QTimer::timeout, this, &FrmORV::TmrORV_Timer);
}

void FrmORV::createControls()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 192, 192));
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    setPalette(p);
    setAutoFillBackground(true);

    Label2 = makeLabel(QStringLiteral("Orvane"), boldFont(DesignFamily::ComicSans, 26.25),
                       twips::rect(0, 240, 5085, 840), this);
    LblORV1 = makeLabel(QStringLiteral("Tessaline"), boldFont(DesignFamily::Arial, 15.75),
                        twips::rect(0, 3600, 5085, 480), this);
    LblORV2 = makeLabel(QStringLiteral("Pour le Médecin Généraliste"), boldFont(DesignFamily::Arial, 9.75),
                        twips::rect(0, 4080, 5085, 300), this);
}

// Activation starts the timer (an inactive window on some desktops never
// gets activated, so showing it counts too).
bool FrmORV::event(QEvent* event)
{
    // Show and activation usually both arrive; the isActive test keeps the second from restarting
    // the countdown.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) &&
        !TmrORV.isActive())
        TmrORV.start();
    return QWidget::event(event);
}

void FrmORV::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer picture(QStringLiteral(":/pictures/adieu.svg"));
    // The picture fits between the labels: the title ends at 1080, the picture spans 1150 to 3500,
    // and the next label begins at 3600.
    const QRect area = twips::rect(1000, 1150, 3085, 2350);
    picture.render(&painter, area);
}

void FrmORV::TmrORV_Timer()
{
    // The timer repeats, so it is stopped before listeners run.
    TmrORV.stop();
    emit farewellElapsed();
    close();
}

}  // namespace tess
