#include "services/window/annonce.h"

#include "lumenkit/lumenbutton.h"
#include "lumenkit/lumenbuttonaccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QLabel>
#include <QTextDocumentFragment>

#include <algorithm>
#include <mutex>
#include <utility>

namespace tess {
namespace {

const char* const kChamp = "tess_champAnnonce";
const char* const kUnite = "tess_uniteAnnonce";
const char* const kAttente = "tess_attenteAnnonce";

QString texteAffiche(const QLabel& label)
{
    const bool riche = label.textFormat() == Qt::RichText ||
                       (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    const QString texte = riche ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
    return texte.simplified();
}

// A value label as a reader sees it: static text named by its field and value.
class ValeurAccessible : public QAccessibleWidget {
public:
    explicit ValeurAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(widget());
        const QString champ = label->property(kChamp).toString();
        const QString texte = texteAffiche(*label);
        const QString attente = label->property(kAttente).toString();
        // Nothing shown yet but the field's name or what stands before a result.
        if (texte.isEmpty() || texte == champ || (!attente.isEmpty() && texte == attente)) return champ;
        const QString unite = label->property(kUnite).toString();
        return champ + QStringLiteral(" : ") + texte + (unite.isEmpty() ? QString() : QLatin1Char(' ') + unite);
    }
};

QAccessibleInterface* fabriqueValeurs(const QString& classe, QObject* objet)
{
    if (classe != QLatin1String("QLabel") || !objet->property(kChamp).isValid()) return nullptr;
    return new ValeurAccessible(static_cast<QLabel*>(objet));
}

}  // namespace

void annonceValeur(QWidget& valeur, const QString& champ, const QString& unite, const QString& attente)
{
    static std::once_flag une;
    std::call_once(une, [] { QAccessible::installFactory(fabriqueValeurs); });
    // No name of its own: the label then tells the reader of each new text.
    valeur.setAccessibleName({});
    valeur.setProperty(kChamp, champ);
    valeur.setProperty(kUnite, unite);
    valeur.setProperty(kAttente, attente);
    // A text set before (even at construction) made Qt keep the plain
    // label's interface: dropped, the next question builds ours.
    QAccessibleInterface* deja = QAccessible::queryAccessibleInterface(&valeur);
    if (deja && !dynamic_cast<ValeurAccessible*>(deja)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(deja));
    if (QAccessible::isActive()) {
        QAccessibleEvent renomme(&valeur, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renomme);
    }
}

void annonceBouton(QWidget& bouton, const QString& role)
{
    const QString sens = QString(role).remove(QLatin1Char('&'));
    QString legende;
    if (const auto* lumen = qobject_cast<const LumenButton*>(&bouton))
        legende = Lumenkit::plainCaption(lumen->Caption());
    else if (const auto* simple = qobject_cast<const QAbstractButton*>(&bouton))
        legende = simple->text();
    // "<", ">>" or a picture: the sign says nothing, the role names it.
    const bool signe = std::none_of(legende.cbegin(), legende.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    if (signe) {
        bouton.setAccessibleName(sens);
        return;
    }
    bouton.setAccessibleName({});
    bouton.setAccessibleDescription(sens);
}

void annonceCalendrier(QCalendarWidget& calendrier)
{
    const std::pair<const char*, QString> fleches[] = {
        {"qt_calendar_prevmonth", QStringLiteral("Afficher le mois précédent")},
        {"qt_calendar_nextmonth", QStringLiteral("Afficher le mois suivant")},
    };
    for (const auto& [nom, sens] : fleches)
        if (auto* fleche = calendrier.findChild<QWidget*>(QLatin1String(nom))) {
            fleche->setAccessibleName(sens);
            fleche->setToolTip(sens);
        }
}

}  // namespace tess
