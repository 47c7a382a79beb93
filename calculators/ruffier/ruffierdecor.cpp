#include "calculators/ruffier/ruffierdecor.h"

#include "lumenkit/keptpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace tess::ruffier {

namespace {
constexpr int kImages = 8;          // one beat
constexpr int kIntervalleMs = 100;  // as the other animations of the program
}  // namespace

CoeurAnime::CoeurAnime(QWidget* parent) : QWidget(parent), m_minuterie(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_minuterie->setInterval(kIntervalleMs);
    connect(m_minuterie, &QTimer::timeout, this, [this] {
        m_image = (m_image + 1) % kImages;
        update();
    });
}

void CoeurAnime::start() { m_minuterie->start(); }

void CoeurAnime::stop() { m_minuterie->stop(); }

bool CoeurAnime::isPlaying() const { return m_minuterie->isActive(); }

void CoeurAnime::paintEvent(QPaintEvent*)
{
    // Each image of a beat is drawn once for a size, then blitted: the heart
    // beats several times a second, and shows at every opening.
    const qreal ratio = devicePixelRatioF();
    const QString cle = QStringLiteral("ruffier-coeur:%1x%2:%3:%4").arg(width()).arg(height()).arg(m_image).arg(ratio);
    QPainter(this).drawPixmap(
        0, 0, Lumenkit::keptPicture(cle, size(), ratio, true, [this](QPainter& p) { dessineCoeur(p); }));
}

void CoeurAnime::dessineCoeur(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    // A quick swell on the first two images of each beat.
    const double echelle = m_image == 1 ? 1.0 : m_image == 2 ? 0.93 : 0.85;
    const double cote = std::min(width(), height()) * echelle;
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(cote / 100.0, cote / 100.0);
    QPainterPath coeur;
    coeur.moveTo(0, 35);
    coeur.cubicTo(-60, -5, -45, -50, 0, -22);
    coeur.cubicTo(45, -50, 60, -5, 0, 35);
    p.setPen(QPen(QColor(255, 220, 220), 3));
    p.setBrush(QColor(220, 0, 0));
    p.drawPath(coeur);
    // The trace of the pulse across it.
    p.setPen(QPen(Qt::white, 3));
    const QPointF trace[] = {{-40, 0}, {-15, 0}, {-8, -18}, {2, 16}, {10, -6}, {16, 0}, {40, 0}};
    p.drawPolyline(trace, std::size(trace));
}

LigneSon::LigneSon(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LigneSon::setLine(const QLineF& line)
{
    m_ligne = line;
    update();
}

void LigneSon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(m_ligne);
}

}  // namespace tess::ruffier
