/*
 * Puts off reading an icon by giving Qt an icon engine that at first holds only a function. The
 * first request to draw or measure goes through Lecture, which runs the function, keeps the icon
 * and answers from it from then on. Cloned engines hold the same Lecture, so a read made through
 * one serves them all.
 */
#include "services/window/iconedifferee.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace tess {
namespace {

// What the copies of one icon share: how to read it, then what was read.
struct Lecture {
    std::function<QIcon()> lire;
    std::optional<QIcon> lue;

    const QIcon& icone()
    {
        if (!lue) {
            // The result is stored before the function is dropped: if the function throws, lue
            // stays empty and the next request tries again. Dropping it frees what it captured.
            lue = lire();
            lire = nullptr;
        }
        return *lue;
    }
};

class MoteurDiffere : public QIconEngine {
public:
    explicit MoteurDiffere(std::shared_ptr<Lecture> lecture) : m_lecture(std::move(lecture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_lecture->icone().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_lecture->icone().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return m_lecture->icone().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_lecture->icone().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_lecture->icone().availableSizes(mode, state);
    }
    QString iconName() override { return m_lecture->icone().name(); }
    // Even this question reads the icon, since only the icon read can answer it.
    bool isNull() override { return m_lecture->icone().isNull(); }
    QString key() const override { return QStringLiteral("tess.IconeDifferee"); }
    QIconEngine* clone() const override { return new MoteurDiffere(m_lecture); }

private:
    std::shared_ptr<Lecture> m_lecture;
};

}  // namespace

QIcon iconeDifferee(std::function<QIcon()> lire)
{
    return QIcon(new MoteurDiffere(std::make_shared<Lecture>(Lecture{std::move(lire), std::nullopt})));
}

}  // namespace tess
