/*
 * Puts the button's property page in a dialog and ties it to a Designer form. The page's edits
 * leave through a writer callback that sets each property with the form's cursor. The page's
 * changed signal drives Appliquer, and both Appliquer and OK end in ApplyChanges().
 */
#include "propertypagedialog.h"

#include "lumenkit/lumenbutton.h"
#include "lumenkit/propertypage.h"

#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

PropertyPageDialog::PropertyPageDialog(const QList<LumenButton*>& selection,
                                       QDesignerFormWindowInterface* form, QWidget* parent)
    : QDialog(parent)
    , m_page(new PropertyPage1)
{
    setWindowTitle(QStringLiteral("Propriétés de LumenButton"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(m_page, PropertyPage1::tabTitle());
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    buttons->button(QDialogButtonBox::Apply)->setText(QStringLiteral("Appliquer"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    if (form) {
        // The writer is kept by the page and may be called after the form window is gone; the
        // write is then dropped.
        QPointer<QDesignerFormWindowInterface> guardedForm(form);
        m_page->setPropertyWriter(
            [guardedForm](LumenButton* button, const QString& name, const QVariant& value) {
                if (!guardedForm)
                    return;
                // Style is declared with the enum type, so the number is converted first: 3
                // becomes BleuEtiquette.
                const QVariant v = name == QLatin1String("Style")
                    ? QVariant::fromValue(Lumenkit::BoutonStyle(value.toInt()))
                    : value;
                guardedForm->cursor()->setWidgetProperty(button, name, v);
            });
    }
    m_page->SelectionChanged(selection);

    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    // The selection is loaded before the connection below, so the button starts disabled whatever
    // loading did to the page.
    apply->setEnabled(false);
    connect(m_page, &PropertyPage1::changedChanged, apply, &QPushButton::setEnabled);
    connect(apply, &QPushButton::clicked, m_page, &PropertyPage1::ApplyChanges);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // With nothing pending, OK closes without writing.
        if (m_page->changed())
            m_page->ApplyChanges();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
