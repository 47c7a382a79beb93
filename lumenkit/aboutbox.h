#pragma once
// FrmAbout: the about box of the LumenButton control, opened modally by
// LumenButton::ShowAboutBox (a designer's "About" entry).

#include "lumenkit/lumenkit_export.h"

#include <QDialog>

class QLabel;

class LUMENKIT_EXPORT FrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAbout(QWidget* parent = nullptr);

    // The two lines of Lbl: what the control is, then who made it.
    static QString descriptionText();
    static QString contactText();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void centreOnScreen();

    QLabel* m_Lbl = nullptr;
    QLabel* m_Label1 = nullptr;
};
