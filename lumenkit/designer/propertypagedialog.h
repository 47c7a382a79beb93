#pragma once
// The property page of LumenButton in a dialog with OK, Annuler and
// Appliquer, as Designer offers it from the button's task menu. Changes go
// through the form's cursor: they enter the undo stack and the .ui file.

#include <QDialog>
#include <QList>

class QDesignerFormWindowInterface;
class LumenButton;
class PropertyPage1;

class PropertyPageDialog : public QDialog
{
    Q_OBJECT

public:
    PropertyPageDialog(const QList<LumenButton*>& selection, QDesignerFormWindowInterface* form,
                       QWidget* parent);

private:
    PropertyPage1* m_page;
};
