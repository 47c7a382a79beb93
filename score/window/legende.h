#pragma once
// Legende, the caption of the pages: a QLabel that measures its text once.
//
// For its minimum size QLabel lays its text out three times (for its size,
// for one line's height, for the narrowest width), and a caption of plain
// text on one line gives the same size all three times. Legende measures
// it once, as QLabel would, and keeps the size while nothing it depends on
// changes. Any caption QLabel would lay out otherwise (rich or selectable
// text, wrapped lines, a frame, an indent, a margin, a shortcut, a picture)
// is measured by QLabel itself.

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <optional>

namespace tess::score {

class Legende : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool simple() const;

    // What the kept size was measured from. As QLabel, a caption keeps its
    // size when only its minimum size changes, until it is measured again.
    struct Mesure {
        QString texte;
        QFont police;
        Qt::Alignment alignement;
        QMargins marges;
        const QStyle* style = nullptr;
        QSize taille;
    };
    mutable std::optional<Mesure> m_mesure;
};

}  // namespace tess::score
