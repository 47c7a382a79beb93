/*
 * Builds the controls the pages share and reads or clears their choices. "No choice" is a state of
 * its own: remplis leaves a list at index -1, which choix turns into an empty optional, and
 * PaireOptions::efface leaves both options unchecked. Colours go through couleurs::couleurTexte,
 * so a control already in its page's text colour keeps the page's palette.
 */
#include "score/window/elements.h"

#include "services/window/annonce.h"
#include "services/window/texteselectionnable.h"

#include "score/window/couleurs.h"
#include "score/window/legende.h"
#include "score/window/listederoulante.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace tess::score {

QString depuisUtf8(const std::string& texte) { return QString::fromUtf8(texte.data(), qsizetype(texte.size())); }
QString depuisUtf8(std::string_view texte) { return QString::fromUtf8(texte.data(), qsizetype(texte.size())); }

QComboBox* listeDeroulante(const char* nom, listes::Items items, QWidget* parent)
{
    auto* liste = new ListeDeroulante(parent);
    liste->setObjectName(QString::fromLatin1(nom));
    liste->setEditable(false);
    remplis(liste, items);
    return liste;
}

void remplis(QComboBox* liste, listes::Items items)
{
    liste->clear();
    for (std::string_view item : items) liste->addItem(depuisUtf8(item));
    // Must follow the filling: a QComboBox that is not editable selects the first item added to it
    // when empty, which would pass for a choice of the user.
    liste->setCurrentIndex(-1);
}

std::optional<int> choix(const QComboBox* liste)
{
    const int index = liste->currentIndex();
    if (index < 0) return std::nullopt;
    return index;
}

QLabel* libelle(const QString& texte, Lumenkit::ColorRef couleur, QWidget* parent, QWidget* pour)
{
    auto* label = new Legende(texte, parent);
    couleurs::couleurTexte(label, couleur);
    if (pour) label->setBuddy(pour);
    return label;
}

QLabel* resultat(const char* nom, const QString& nomAccessible, Lumenkit::ColorRef couleur, QWidget* parent,
                 bool grand)
{
    // The label starts without text; the caller keeps the pointer and writes the value later.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(nom));
    tess::annonceValeur(*label, nomAccessible);
    label->setAlignment(Qt::AlignCenter);
    tess::rendTexteSelectionnable(*label, Qt::TextSelectableByMouse);
    QFont police = label->font();
    police.setBold(true);
    // A quarter larger than the inherited font: 12 points become 15.
    if (grand) police.setPointSizeF(police.pointSizeF() * 1.25);
    label->setFont(police);
    couleurs::couleurTexte(label, couleur);
    return label;
}

void PaireOptions::efface() const
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop and restored after it, for the next click.
    groupe->setExclusive(false);
    for (QRadioButton* option : options) option->setChecked(false);
    groupe->setExclusive(true);
}

PaireOptions paireOptions(const char* nom, const QString& premier, const QString& second,
                          Lumenkit::ColorRef couleur, QWidget* parent)
{
    PaireOptions paire;
    paire.groupe = new QButtonGroup(parent);
    const QString textes[2] = {premier, second};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(textes[i], parent);
        // The index ends the object name and is also the group's id and the place in `options`: a
        // `nom` of "Opt" gives Opt0 and Opt1, with ids 0 and 1.
        option->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(nom)).arg(i));
        QFont police = option->font();
        police.setBold(true);
        police.setItalic(true);
        option->setFont(police);
        couleurs::couleurTexte(option, couleur);
        paire.groupe->addButton(option, i);
        paire.options[static_cast<std::size_t>(i)] = option;
    }
    return paire;
}

// The returned row has no parent yet: the caller must add it to a layout or set it on a widget,
// which then takes it over together with the column inside.
QHBoxLayout* rangeeDuBas(QWidget* gauche, QWidget* raz, Lumenkit::ColorRef couleur, QWidget* page)
{
    auto* colonneRaz = new QVBoxLayout;
    colonneRaz->setSpacing(0);
    colonneRaz->addWidget(libelle(QStringLiteral("RAZ"), couleur, page), 0, Qt::AlignHCenter);
    colonneRaz->addWidget(raz, 0, Qt::AlignHCenter);
    auto* rangee = new QHBoxLayout;
    if (gauche)
        rangee->addWidget(gauche, 0, Qt::AlignBottom);
    // The stretch takes the spare width, so the reset column stays at the right even without
    // `gauche`.
    rangee->addStretch();
    rangee->addLayout(colonneRaz);
    return rangee;
}

}  // namespace tess::score
