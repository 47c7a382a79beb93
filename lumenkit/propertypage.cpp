/*
 * Copies the first selected button's style and caption into two input fields, and writes them back
 * on request through a replaceable writer function. Edits stay in the fields until ApplyChanges
 * runs; loading and applying both end by clearing the changed flag, and only user input sets it.
 * The selected button is held by a guarded pointer, so it may be deleted while the page still
 * shows its values.
 */
#include "lumenkit/propertypage.h"

#include "lumenkit/lumenbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The page is laid out in twips, like the forms it serves.
QRect twips(int left, int top, int width, int height)
{
    // 15 twips make one pixel at 96 dpi: a width of 2655 becomes 177 and a height of 375 becomes
    // 25.
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
                 qRound(height / 15.0));
}

// The entries' positions are the Style values; "BleuImage " keeps the
// trailing blank it always had.
const char* const kStyleEntries[] = {"Image", "Etiquette", "BleuImage ", "BleuEtiquette"};

QFont labelFont(bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(bold ? 9.75 : 8.25);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(const QString& name, const QString& text, bool bold, QRect geometry,
                  QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(labelFont(bold));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(geometry);
    return label;
}

} // namespace

PropertyPage1::PropertyPage1(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PropertyPage1"));
    setWindowTitle(tabTitle());
    setFixedSize(316, 233); // 4740 x 3495 twips

    m_LblStyle = makeLabel(QStringLiteral("LblStyle"), QStringLiteral("Style du Bouton"), true,
                           twips(600, 360, 2655, 375), this);
    m_Cbo = new QComboBox(this);
    m_Cbo->setObjectName(QStringLiteral("Cbo"));
    m_Cbo->setEditable(false);
    m_Cbo->setGeometry(twips(600, 720, 2295, 315));
    m_Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Propriété Caption du contrôle"),
                         true, twips(600, 1920, 3255, 375), this);
    m_Txt = new QLineEdit(this);
    m_Txt->setObjectName(QStringLiteral("Txt"));
    m_Txt->setGeometry(twips(600, 2280, 2775, 375));
    m_Label2 = makeLabel(QStringLiteral("Label2"),
                         QStringLiteral("pour style Etiquette ou BleuEtiquette"), false,
                         twips(600, 2640, 3975, 255), this);

    // Screen readers name each field after the label above it.
    m_LblStyle->setBuddy(m_Cbo);
    m_Label1->setBuddy(m_Txt);
    m_Cbo->setAccessibleName(m_LblStyle->text());
    m_Txt->setAccessibleName(m_Label1->text());
    m_Txt->setAccessibleDescription(m_Label2->text());
    setTabOrder(m_Cbo, m_Txt);

    for (const char* entry : kStyleEntries)
        m_Cbo->addItem(QString::fromLatin1(entry));
    m_Cbo->setCurrentIndex(0);

    // Installs the default writer, so m_write is callable even when no designer supplies one.
    setPropertyWriter(nullptr);

    // Only the user's actions mark the page changed, not SelectionChanged.
    connect(m_Cbo, &QComboBox::activated, this, [this] { setChanged(true); });
    connect(m_Txt, &QLineEdit::textEdited, this, [this] { setChanged(true); });
}

QString PropertyPage1::tabTitle()
{
    return QStringLiteral("Général");
}

void PropertyPage1::SelectionChanged(const QList<LumenButton*>& selection)
{
    // An empty selection clears the pointer but leaves the fields showing the former values;
    // ApplyChanges then writes nothing.
    m_first = selection.isEmpty() ? nullptr : selection.first();
    if (m_first) {
        // The comparison runs against existing positions, so setCurrentIndex never receives -1 or
        // another value that would empty the list's selection.
        for (int i = 0; i < m_Cbo->count(); ++i) {
            if (m_first->Style() == i)
                m_Cbo->setCurrentIndex(i);
        }
        // setText does not emit textEdited, so loading a caption does not mark the page changed.
        m_Txt->setText(m_first->Caption());
    }
    setChanged(false);
}

void PropertyPage1::ApplyChanges()
{
    if (m_first) {
        // The list position is the value written: with the third entry chosen, the writer gets 2.
        m_write(m_first, QStringLiteral("Style"), m_Cbo->currentIndex());
        if (m_first) // a writer may have removed it
            m_write(m_first, QStringLiteral("Caption"), m_Txt->text());
    }
    setChanged(false);
}

void PropertyPage1::setPropertyWriter(PropertyWriter writer)
{
    if (writer) {
        m_write = std::move(writer);
        return;
    }
    // Names other than these two are ignored.
    m_write = [](LumenButton* button, const QString& name, const QVariant& value) {
        if (name == QLatin1String("Style"))
            button->setStyle(value.toInt());
        else if (name == QLatin1String("Caption"))
            button->setCaption(value.toString());
    };
}

void PropertyPage1::setChanged(bool changed)
{
    if (m_changed == changed)
        return;
    // Stored before the signal so that a slot calling changed() reads the new value.
    m_changed = changed;
    emit changedChanged(changed);
}
