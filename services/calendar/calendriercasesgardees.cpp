#include "services/calendar/calendriercasesgardees.h"

#include "lumenkit/keptpicture.h"
#include "services/calendar/calendrierenreserve.h"
#include "services/window/cleimage.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextCharFormat>

#include <cmath>
#include <functional>
#include <vector>

namespace tess {

// Stands between the view and Qt's delegate: the view's options for the
// cell being drawn (its state, palette, font, locale...) are the first
// half of the cell's key, and only the view hands them over.
class CalendrierCasesGardees::Temoin : public QAbstractItemDelegate {
public:
    Temoin(QAbstractItemDelegate* qt, const CalendrierCasesGardees* calendrier)
        : QAbstractItemDelegate(const_cast<CalendrierCasesGardees*>(calendrier)), m_qt(qt), m_calendrier(calendrier)
    {
        connect(qt, &QAbstractItemDelegate::sizeHintChanged, this, &QAbstractItemDelegate::sizeHintChanged);
    }

    // The options of the cell being painted; null between paints.
    const QStyleOptionViewItem* optionEnCours() const { return m_option; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!m_qt || m_calendrier->dessineEntete(painter, option, index, *m_qt)) return;
        const QStyleOptionViewItem* avant = m_option;
        m_option = &option;
        m_qt->paint(painter, option, index);
        m_option = avant;
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return m_qt ? m_qt->sizeHint(option, index) : QSize();
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        return m_qt && m_qt->editorEvent(event, model, option, index);
    }
    // The tip of a day (a date format may carry one).
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        return m_qt && m_qt->helpEvent(event, view, option, index);
    }

private:
    QPointer<QAbstractItemDelegate> m_qt;
    const CalendrierCasesGardees* m_calendrier;
    mutable const QStyleOptionViewItem* m_option = nullptr;
};

namespace {

// Numbers the distinct values met (palettes, fonts, text formats...), so
// that a key holds a small number instead of the value. A value that
// cannot be kept, or one met after too many others, has no number (-1):
// its cells are drawn by Qt.
template <typename T>
class Registre {
public:
    using Egal = bool (*)(const T&, const T&);
    using Gardable = bool (*)(const T&);
    Registre(Egal egal, Gardable gardable) : m_egal(egal), m_gardable(gardable) {}

    int numero(const T& valeur)
    {
        if (m_dernier >= 0 && m_egal(m_connues[std::size_t(m_dernier)].valeur, valeur))
            return retiens(std::size_t(m_dernier), valeur);
        for (std::size_t i = 0; i < m_connues.size(); ++i)
            if (m_egal(m_connues[i].valeur, valeur)) return retiens(i, valeur);
        if (m_connues.size() >= kMaximum) return -1;
        m_connues.push_back({valeur, m_gardable(valeur)});
        m_dernier = int(m_connues.size()) - 1;
        return resultat(m_dernier);
    }

private:
    static constexpr std::size_t kMaximum = 64;
    struct Connue {
        T valeur;
        bool gardable;
    };
    int resultat(int i) const { return m_connues[std::size_t(i)].gardable ? i : -1; }
    // Keeps the newest copy of an equal value: the next cells share its
    // data, which compares equal at once.
    int retiens(std::size_t i, const T& valeur)
    {
        m_connues[i].valeur = valeur;
        m_dernier = int(i);
        return resultat(m_dernier);
    }

    std::vector<Connue> m_connues;
    int m_dernier = -1;
    Egal m_egal;
    Gardable m_gardable;
};

// A picture blitted at the cell's corner gives the cell's pixels only when
// every brush is plain (a gradient or a texture starts at the widget's
// corner) and the backgrounds hide what lies under the cell.
bool paletteGardable(const QPalette& palette)
{
    for (int groupe = 0; groupe < QPalette::NColorGroups; ++groupe) {
        const auto g = QPalette::ColorGroup(groupe);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const Qt::BrushStyle style = palette.brush(g, QPalette::ColorRole(role)).style();
            if (style != Qt::SolidPattern && style != Qt::NoBrush) return false;
        }
        for (QPalette::ColorRole fond : {QPalette::Base, QPalette::Window, QPalette::AlternateBase})
            if (palette.color(g, fond).alpha() != 255) return false;
    }
    return true;
}

bool formatGardable(const QTextCharFormat& format)
{
    return !format.hasProperty(QTextFormat::BackgroundBrush) || format.background().color().alpha() == 255;
}

// A style sheet draws from rules the key cannot hold.
bool styleGardable(const QPointer<QStyle>& style) { return style && !style->inherits("QStyleSheetStyle"); }

template <typename T>
bool egaux(const T& a, const T& b)
{
    return a == b;
}
template <typename T>
bool toujours(const T&)
{
    return true;
}

struct Registres {
    Registre<QPalette> palettes{egaux<QPalette>, paletteGardable};
    Registre<QFont> polices{egaux<QFont>, toujours<QFont>};
    Registre<QTextCharFormat> formats{egaux<QTextCharFormat>, formatGardable};
    Registre<QLocale> langues{egaux<QLocale>, toujours<QLocale>};
    Registre<QPointer<QStyle>> styles{egaux<QPointer<QStyle>>, styleGardable};
};

Registres& registres()
{
    static Registres r;
    return r;
}

// A number from a registry into a key; false when the value cannot be kept.
bool ajouteNumero(CleImage& cle, int numero)
{
    cle << qint64(numero);
    return numero >= 0;
}

// What the painter does to what it draws beyond the cell's own pixels: a
// picture blitted at the cell's corner gives the same pixels only when the
// painter merely moves by whole pixels, scales by a whole pixel ratio (the
// device's, or that of a picture the widget is rendered into), blends
// normally, and resolves fonts as a picture does. The ratio, or 0.
int ratioGardable(const QPainter& peintre)
{
    if (!peintre.isActive() || !peintre.device() || peintre.transform().type() > QTransform::TxTranslate) return 0;
    const QTransform versAppareil = peintre.deviceTransform();
    const qreal ratio = versAppareil.m11();
    if (versAppareil.type() > QTransform::TxScale || versAppareil.m22() != ratio || ratio < 1 ||
        ratio != std::floor(ratio) || versAppareil.dx() != std::floor(versAppareil.dx()) ||
        versAppareil.dy() != std::floor(versAppareil.dy()))
        return 0;
    if (peintre.compositionMode() != QPainter::CompositionMode_SourceOver || peintre.opacity() != 1.0 ||
        peintre.backgroundMode() != Qt::TransparentMode)
        return 0;
    static const int dpiImage = QPixmap(1, 1).logicalDpiY();
    return peintre.device()->logicalDpiY() == dpiImage ? int(ratio) : 0;
}

// The first part of a cell's key: the painter's state, the view's options
// for the cell, then what the calendar's model reads from the view to
// colour the cell and write it. False when some of it cannot be kept.
bool cleDeVue(CleImage& cle, const QPainter& peintre, int ratio, const QStyleOptionViewItem& option)
{
    const auto* vue = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!vue) return false;
    Registres& r = registres();

    const QPen& crayon = peintre.pen();
    cle << qint64(ratio) << qint64(peintre.renderHints()) << qint64(peintre.layoutDirection()) << crayon.color()
        << crayon.widthF() << qint64(crayon.style()) << qint64(peintre.brush().style()) << peintre.brush().color();
    if (!ajouteNumero(cle, r.polices.numero(peintre.font()))) return false;

    // The style may draw the highlight of the day chosen, under the pointer
    // or with the focus with gradients tied to the widget's corner, which
    // a picture drawn at the cell's corner gives a shade apart: that one
    // day is drawn by Qt.
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)) return false;
    const Qt::BrushStyle fond = option.backgroundBrush.style();
    if ((fond != Qt::NoBrush && fond != Qt::SolidPattern) || !option.icon.isNull()) return false;
    cle << qint64(option.state) << qint64(option.direction) << option.rect.size()
        << qint64(option.palette.currentColorGroup()) << qint64(option.displayAlignment)
        << qint64(option.decorationAlignment) << qint64(option.decorationPosition) << option.decorationSize
        << qint64(option.textElideMode) << qint64(option.showDecorationSelected) << qint64(option.features)
        << qint64(option.checkState) << qint64(option.viewItemPosition) << qint64(fond) << option.backgroundBrush.color();
    if (!ajouteNumero(cle, r.palettes.numero(option.palette)) || !ajouteNumero(cle, r.polices.numero(option.font)) ||
        !ajouteNumero(cle, r.langues.numero(option.locale)) || !ajouteNumero(cle, r.styles.numero(vue->style())))
        return false;

    // The model colours the cell from the view's palette, in the group of
    // the view's state, and writes it in the view's font.
    const QPalette::ColorGroup groupe = !vue->isEnabled()         ? QPalette::Disabled
                                        : !vue->isActiveWindow() ? QPalette::Inactive
                                                                 : QPalette::Active;
    cle << qint64(groupe);
    return ajouteNumero(cle, r.palettes.numero(vue->palette())) && ajouteNumero(cle, r.polices.numero(vue->font()));
}

// The key of the cell of `date`: the view's part, then the day's number,
// whether it is of the month shown and of the dates allowed, and the
// formats of its day of the week and of its date.
bool cleDeCase(CleImage& cle, const QCalendarWidget& calendrier, const QPainter& peintre, int ratio,
               const QStyleOptionViewItem& option, QDate date)
{
    if (!cleDeVue(cle, peintre, ratio, option)) return false;
    Registres& r = registres();
    const QCalendar systeme = calendrier.calendar();
    const bool moisAffiche = date.month(systeme) == calendrier.monthShown();
    const bool permise = date >= calendrier.minimumDate() && date <= calendrier.maximumDate();
    cle << qint64(date.day(systeme)) << qint64(moisAffiche) << qint64(permise);
    const auto jour = Qt::DayOfWeek(systeme.dayOfWeek(date));
    return ajouteNumero(cle, r.formats.numero(calendrier.weekdayTextFormat(jour))) &&
           ajouteNumero(cle, r.formats.numero(calendrier.dateTextFormat(date)));
}

// Draws the picture kept under `cle` at `rect`, drawn first by `dessin` at
// the corner of a picture filled with `fond`.
void dessineGarde(QPainter& peintre, const QRect& rect, int ratio, const CleImage& cle, const QBrush& fond,
                  const std::function<void(QPainter&, const QRect&)>& dessin)
{
    const QRect case0(QPoint(0, 0), rect.size());
    peintre.drawPixmap(rect.topLeft(), Lumenkit::keptPicture(cle.texte(), rect.size(), ratio, false, [&](QPainter& p) {
                           p.fillRect(case0, fond);  // the cell's background covers it
                           p.setRenderHints(peintre.renderHints());
                           p.setLayoutDirection(peintre.layoutDirection());
                           p.setFont(peintre.font());
                           p.setPen(peintre.pen());
                           p.setBrush(peintre.brush());
                           dessin(p, case0);
                       }));
}

}  // namespace

CalendrierCasesGardees::CalendrierCasesGardees(QWidget* parent) : QCalendarWidget(parent)
{
    auto* vue = findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!vue || !vue->itemDelegate()) return;  // another Qt: every cell is drawn by Qt
    m_temoin = new Temoin(vue->itemDelegate(), this);
    vue->setItemDelegate(m_temoin);
}

// A window's calendar going: the next window's is built meanwhile.
CalendrierCasesGardees::~CalendrierCasesGardees()
{
    if (parentWidget()) prevoitCalendrierEnReserve();
}

void CalendrierCasesGardees::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    const QStyleOptionViewItem* option = m_temoin ? m_temoin->optionEnCours() : nullptr;
    const int ratio = painter ? ratioGardable(*painter) : 0;
    CleImage cle('j');
    if (!ratio || !option || option->rect != rect || !date.isValid() ||
        !cleDeCase(cle, *this, *painter, ratio, *option, date)) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    dessineGarde(*painter, rect, ratio, cle, option->palette.base(),
                 [&](QPainter& p, const QRect& case0) { QCalendarWidget::paintCell(&p, case0, date); });
}

// The names of the days and the week numbers, which Qt draws without
// paintCell: their text, the headers' format and that of the column's day
// of the week.
bool CalendrierCasesGardees::dessineEntete(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index, QAbstractItemDelegate& qt) const
{
    const bool semaines = verticalHeaderFormat() == ISOWeekNumbers;
    const int premiereColonne = semaines ? 1 : 0;
    if (!((horizontalHeaderFormat() != NoHorizontalHeader && index.row() == 0) || (semaines && index.column() == 0)))
        return false;
    const int ratio = painter ? ratioGardable(*painter) : 0;
    CleImage cle('e');
    if (!ratio || !cleDeVue(cle, *painter, ratio, option)) return false;
    const QVariant texte = index.data(Qt::DisplayRole);
    cle << qint64(texte.typeId()) << texte.toString();
    Registres& r = registres();
    if (!ajouteNumero(cle, r.formats.numero(headerTextFormat()))) return false;
    if (index.column() >= premiereColonne) {
        const auto jour = Qt::DayOfWeek((int(firstDayOfWeek()) - 1 + index.column() - premiereColonne) % 7 + 1);
        if (!ajouteNumero(cle, r.formats.numero(weekdayTextFormat(jour)))) return false;
    }
    dessineGarde(*painter, option.rect, ratio, cle, option.palette.base(), [&](QPainter& p, const QRect& case0) {
        QStyleOptionViewItem copie = option;
        copie.rect = case0;
        qt.paint(&p, copie, index);
    });
    return true;
}

}  // namespace tess
