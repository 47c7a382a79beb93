#pragma once
// The gallery window: LumenButtons in the four styles and six shapes,
// enabled and disabled, with one- and two-line captions and with pictures,
// placed from property bags as the programs' windows place theirs.

#include "lumenkit/propertybag.h"

#include <QWidget>

class QLabel;
class LumenButton;

class GalleryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget* parent = nullptr);

private:
    void createStyleRows();
    void createShapeRow();
    void createCaptionRow();
    void createToolbar();
    void createStatusLine();

    LumenButton* place(const Lumenkit::PropertyBag& bag, QRect geometry, QWidget* container);
    void addSectionTitle(const QString& text, int top);

    QWidget* m_toolbarBand = nullptr;
    QLabel* m_status = nullptr;
};
