#pragma once
// The gallery window: LumenButtons in the four styles and six shapes,
// enabled and disabled, with one- and two-line captions and with pictures,
// each style held in each of its states, and the about box; placed from
// property bags as the programs' windows place theirs.

#include "lumenkit/propertybag.h"

#include <QList>
#include <QPair>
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
    void createStateGrid();
    void createAboutButton();

    void showEvent(QShowEvent* e) override;
    void holdStates();

    LumenButton* place(const Lumenkit::PropertyBag& bag, QRect geometry, QWidget* container);
    void addSectionTitle(const QString& text, int top, int left = 16);

    QWidget* m_toolbarBand = nullptr;
    QLabel* m_status = nullptr;
    // The state grid: each button with the state it shows (3 for the focus).
    QList<QPair<LumenButton*, int>> m_heldStates;
    bool m_statesHeld = false;
};
