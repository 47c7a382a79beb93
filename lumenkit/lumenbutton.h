#pragma once
// LumenButton: the push button of every window of both programs, an
// XP-like button with a caption (label styles) or a picture (picture
// styles), an orange frame under the pointer, a blue frame with the
// keyboard focus and a darker face while held down.
//
// Hosts create it from a property bag (lumenkit/controlfactory.h), set
// Enabled, BackColor and Caption at run time, and connect to Click (and on
// the main toolbar to MouseDown, MouseMove and MouseUp).
//
// The control keeps what it shows in a ButtonLook (lumenkit/buttonlook.h)
// and paints only from it.

#include "lumenkit/buttonlook.h"
#include "lumenkit/colorref.h"
#include "lumenkit/lumenkit_export.h"
#include "lumenkit/propertybag.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class QTimer;

namespace Lumenkit {
Q_NAMESPACE_EXPORT(LUMENKIT_EXPORT)

class PointerProbe;

// Visual state.
enum EtatBouton : int {
    BoutonNormal = 0,
    BoutonEnfonce = 1,      // pressed
    BoutonSelectionne = 2,  // hot: pointer over the control
};

enum BoutonStyle : int {
    Image = 0,          // picture, neutral look
    Etiquette = 1,      // caption, neutral look
    BleuImage = 2,      // picture, blue look
    BleuEtiquette = 3,  // caption, blue look
};

enum BorderEtat : int {
    None = 0,
    FixedSingle = 1,
};

// A designer lists these by name.
Q_ENUM_NS(EtatBouton)
Q_ENUM_NS(BoutonStyle)
Q_ENUM_NS(BorderEtat)

// Where the layout pass and the looks stand when a control is created.
constexpr float kImageStartLeft = 6.0f;
constexpr float kImageStartTop = 6.0f;

} // namespace Lumenkit

class LUMENKIT_EXPORT LumenButton : public QWidget
{
    Q_OBJECT
    // What a form designer shows and saves. Style comes first: it is the
    // control's main property. Colours go through QColor for the designer.
    Q_PROPERTY(Lumenkit::BoutonStyle Style READ styleKind WRITE setStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(Lumenkit::BorderEtat BorderStyle READ borderKind WRITE setBorderStyle)
    Q_PROPERTY(int Shape READ Shape WRITE setShape)
    Q_PROPERTY(bool Focus READ Focus WRITE setFocus)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(QColor BackColor READ backQColor WRITE setBackQColor)
    Q_PROPERTY(QColor ForeColor READ foreQColor WRITE setForeQColor)
    Q_PROPERTY(QColor FillColor READ fillQColor WRITE setFillQColor)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)

public:
    // Creation only: the elements take their creation settings. A host then
    // runs either InitProperties (a new control in a designer) or
    // ReadProperties (a control restored from its form), which the factory
    // of lumenkit/controlfactory.h does.
    explicit LumenButton(QWidget* parent = nullptr);
    ~LumenButton() override;

    // ---- Properties (getters return the value from where it lives) ------
    Lumenkit::ColorRef BackColor() const;
    void setBackColor(Lumenkit::ColorRef color);

    // The caption's current colour: RGB(210, 160, 110) while disabled.
    Lumenkit::ColorRef ForeColor() const;
    void setForeColor(Lumenkit::ColorRef color);

    // Use this setter, not QWidget::setEnabled: it gives the disabled look
    // and, when enabling, restores the caption colour and lays out again.
    bool Enabled() const;
    void setEnabled(bool enabled);

    QFont Font() const;
    void setFont(const QFont& font);

    // The native window of the control, or 0 when it has none of its own
    // (Qt draws child widgets inside their top-level window).
    quintptr hwnd() const;

    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap& icon);

    // 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 size NE-SW,
    // 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass,
    // 12 no drop, 13 arrow and hourglass, 14 arrow and question, 15 size all,
    // 16 hand, 99 custom (MouseIcon). Other values show the default pointer.
    int MousePointer() const;
    void setMousePointer(int pointer);

    QPixmap Picture() const;
    void setPicture(const QPixmap& picture);

    bool Stretch() const;
    void setStretch(bool stretch);

    // With a line feed where the text had its first "*".
    QString Caption() const;
    void setCaption(const QString& caption);

    // The tooltip of the picture and of the caption. The tooltip covering
    // the whole control is QWidget::setToolTip, the container's service.
    QString ToolTipText() const;
    void setToolTipText(const QString& text);

    bool FontBold() const;
    void setFontBold(bool bold);
    bool FontItalic() const;
    void setFontItalic(bool italic);

    // Lumenkit::ShapeKind: 0 rectangle ... 5 rounded square.
    int Shape() const;
    void setShape(int shape);

    // Lumenkit::BoutonStyle. Setting it runs ChangeStyle and the layout pass.
    int Style() const;
    void setStyle(int style);
    using QWidget::setStyle;  // setStyle(QStyle*) stays reachable
    Lumenkit::BoutonStyle styleKind() const { return Lumenkit::BoutonStyle(Style()); }
    int ButtonStyle() const { return Style(); }
    void setButtonStyle(int style) { setStyle(style); }

    // Lumenkit::BorderEtat.
    int BorderStyle() const;
    void setBorderStyle(int border);
    Lumenkit::BorderEtat borderKind() const { return Lumenkit::BorderEtat(BorderStyle()); }

    // Reads the face's current fill (differs while hot or pressed).
    Lumenkit::ColorRef FillColor() const;
    void setFillColor(Lumenkit::ColorRef color);

    // Whether the control shows focus feedback (the property "Focus").
    // Not to be confused with QWidget::setFocus() / SetFocus(), which give
    // the keyboard focus.
    bool Focus() const;
    void setFocus(bool showsFocus);
    using QWidget::setFocus;

    // The colour properties as a designer edits them (RGB colours).
    QColor backQColor() const { return Lumenkit::toQColor(BackColor()); }
    void setBackQColor(const QColor& c) { setBackColor(Lumenkit::fromQColor(c)); }
    QColor foreQColor() const { return Lumenkit::toQColor(ForeColor()); }
    void setForeQColor(const QColor& c) { setForeColor(Lumenkit::fromQColor(c)); }
    QColor fillQColor() const { return Lumenkit::toQColor(FillColor()); }
    void setFillQColor(const QColor& c) { setFillColor(Lumenkit::fromQColor(c)); }

    // ---- Methods -------------------------------------------------------
    void Boutons_SetState(int state);
    void ChangeStyle();
    void SetFocus();
    // Shows the about box modally, then discards it.
    void ShowAboutBox();

    // One tick of the hover poll; the poll timer calls it every 100 ms
    // while it runs (from the first pointer move over the control until
    // the pointer has left it).
    void TimerEnd_Timer();

    // The container routes an access key, or its Default or Cancel key, to
    // the control: raises Click as a mouse click does.
    void AccessKeyPressed();

    // Container routing of the Default (Enter) and Cancel (Escape) keys of
    // the window to this control.
    bool Default() const;
    void setDefault(bool isDefault);
    bool Cancel() const;
    void setCancel(bool isCancel);

    // ---- Persistence -----------------------------------------------------
    // A new control placed in a designer: container colours and font.
    void InitProperties();
    // Restores every persisted property; missing keys take their defaults,
    // values of the wrong type leave the attribute as it was.
    void ReadProperties(const Lumenkit::PropertyBag& bag);
    // Writes the persisted keys whose value differs from the default.
    void WriteProperties(Lumenkit::PropertyBag& bag) const;

    // Design mode: ambient changes of the container (its palette or font)
    // then give the control the container's background colour.
    bool designMode() const { return m_designMode; }
    void setDesignMode(bool on) { m_designMode = on; }
    void AmbientChanged();

    // ---- Inspection, for hosts and tests ----------------------------------
    const Lumenkit::ButtonLook& look() const { return m_look; }
    int State() const { return m_State; }
    bool hasFocusFeedback() const { return m_HasFocus; }
    bool isMouseHeld() const { return m_MouseDown == 1; }
    bool isPollRunning() const;
    float imageRestLeft() const { return m_ImageRestLeft; }
    Lumenkit::ColorRef storedFillColor() const { return m_FillColor; }
    Lumenkit::ColorRef storedForeColor() const { return m_ForeColor; }
    // The caption's rectangle as laid out (height from its text and font).
    QRectF captionRect() const;
    QRectF pictureRect() const;

    // Replaces the pointer and window queries (tests); nullptr restores the
    // system's.
    void setPointerProbe(std::shared_ptr<Lumenkit::PointerProbe> probe);

    QSize sizeHint() const override;

signals:
    void Resize();
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // The host saves the control's properties with its form on this.
    void PropertyChanged(const QString& name);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    enum class Element { Control, Picture, Caption };

    void layOut();
    void applyCaptionText(const QString& text);
    void applyLookOfState(int state);
    void movePictureForState(int state);
    bool pointerInside() const;
    Element elementAt(QPointF pos) const;
    QPointF elementOrigin(Element element) const;
    void handlePress(QMouseEvent* e);
    void comeBackFromPopup();
    bool showReleased(bool inside);
    void updateAccessKey();
    void updateDefaultCancelKeys();
    void applyMousePointer();
    void notifyChanged(const char* name);
    void notifyAccessibleName();
    qreal captionHeight() const;

    Lumenkit::ButtonLook m_look;
    QString m_caption = QStringLiteral("Etiquette");
    QPixmap m_picture;
    QPixmap m_mouseIcon;
    int m_mousePointer = 0;
    Lumenkit::ColorRef m_backColor = Lumenkit::SysButtonFace;

    int m_Style = Lumenkit::Image;
    int m_BorderStyle = Lumenkit::None;
    Lumenkit::ColorRef m_FillColor = Lumenkit::rgb(250, 245, 240);
    Lumenkit::ColorRef m_ForeColor = Lumenkit::SysButtonText;
    bool m_Focus = false;
    QString m_ToolTipText;
    int m_State = Lumenkit::BoutonNormal;
    bool m_HasFocus = false;
    quint8 m_MouseDown = 0;
    // The left press that the next release may turn into a click.
    bool m_clickArmed = false;
    float m_ImageRestLeft = Lumenkit::kImageStartLeft;

    QTimer* m_TimerEnd = nullptr;
    std::shared_ptr<Lumenkit::PointerProbe> m_probe;
    Element m_pressedElement = Element::Control;
    int m_accessKeyId = 0;
    int m_defaultKeyIds[2] = {0, 0};
    int m_cancelKeyId = 0;
    bool m_isDefault = false;
    bool m_isCancel = false;
    bool m_designMode = false;
};
