#pragma once
// The "Général" property page of LumenButton: the button's style and caption
// for the first control of a designer's selection. A designer calls its four
// operations: the constructor (initialise), SelectionChanged, ApplyChanges,
// and reads changed() to enable its Apply button.

#include "lumenkit/lumenkit_export.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class LumenButton;

class LUMENKIT_EXPORT PropertyPage1 : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyPage1(QWidget* parent = nullptr);

    // The title of the page's tab.
    static QString tabTitle();

    // Shows the first control of selection (others are ignored) and clears
    // the changed flag. A Style outside 0 to 3 leaves the list as it was.
    void SelectionChanged(const QList<LumenButton*>& selection);
    // Writes Style, then Caption, to the first selected control, and clears
    // the changed flag (nothing is left to apply).
    void ApplyChanges();

    bool changed() const { return m_changed; }

    // How ApplyChanges writes a property ("Style" as int, then "Caption" as
    // string). By default through the button's setters; a form designer
    // passes its own so that the change enters its undo stack and its file.
    using PropertyWriter =
        std::function<void(LumenButton* button, const QString& name, const QVariant& value)>;
    void setPropertyWriter(PropertyWriter writer);

    // For tests and hosts that fill the page by hand.
    QComboBox* styleList() const { return m_Cbo; }
    QLineEdit* captionBox() const { return m_Txt; }

signals:
    // The changed flag went from false to true or back.
    void changedChanged(bool changed);

private:
    void setChanged(bool changed);

    QLabel* m_LblStyle = nullptr;
    QComboBox* m_Cbo = nullptr;
    QLabel* m_Label1 = nullptr;
    QLineEdit* m_Txt = nullptr;
    QLabel* m_Label2 = nullptr;
    QPointer<LumenButton> m_first;
    PropertyWriter m_write;
    bool m_changed = false;
};
