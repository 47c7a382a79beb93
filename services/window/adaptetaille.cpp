#include "services/window/adaptetaille.h"

#include <cmath>

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include "platform/twips.h"

namespace tess {

namespace {

float roundHalfEven(float value)
{
    return std::nearbyint(value);
}

// Controls made of inner widgets of their own, which place those
// themselves: they are scaled as one control, their inside is left alone.
bool isCompositeControl(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           qobject_cast<const QCalendarWidget*>(widget) ||
           qobject_cast<const QDialogButtonBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QToolBar*>(widget) ||
           qobject_cast<const QStatusBar*>(widget);
}

bool isPlacedByLayout(const QWidget* container, QWidget* child)
{
    return container->layout() && container->layout()->indexOf(child) >= 0;
}

int scaled(int pixels, float factor)
{
    return twipsToPixels(static_cast<float>(pixelsToTwips(pixels)) * factor);
}

void scaleControls(QWidget* container, const ScalingFactors& factors);

// One control, then the controls it holds.
void scaleControl(QWidget* container, QWidget* child, const ScalingFactors& factors)
{
    // Menus, dialogues and tips are windows of their own; Qt's inner
    // widgets (viewports, scroll bars of an area) follow their owner.
    if (child->isWindow() || child->objectName().startsWith(QLatin1String("qt_")))
        return;
    if (!container || !isPlacedByLayout(container, child)) {
        const QRect g = child->geometry();
        QRect place = AdapteRect(g, factors);
        // A drop-down list keeps its height: it follows the font.
        if (qobject_cast<QComboBox*>(child)) place.setHeight(g.height());
        child->setGeometry(place);
    }
    if (!isCompositeControl(child))
        scaleControls(child, factors);
}

void scaleControls(QWidget* container, const ScalingFactors& factors)
{
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        scaleControl(container, child, factors);
}

}  // namespace

QRect AdapteRect(const QRect& place, const ScalingFactors& factors)
{
    return QRect(scaled(place.x(), factors.horizontal), scaled(place.y(), factors.vertical),
                 scaled(place.width(), factors.horizontal), scaled(place.height(), factors.vertical));
}

void AdapteControle(QWidget& control, const ScalingFactors& factors)
{
    scaleControl(control.parentWidget(), &control, factors);
}

ScaledWindowSize computeAdapteTaille(double widthTwips, double heightTwips,
                                     int screenWidthTwips, int screenHeightTwips)
{
    ScaledWindowSize result;
    const float w0 = roundHalfEven(static_cast<float>(widthTwips));
    const float h0 = roundHalfEven(static_cast<float>(heightTwips));
    result.widthTwips = static_cast<int>(w0);
    result.heightTwips = static_cast<int>(h0);
    if (w0 <= 0.0f || h0 <= 0.0f)
        return result;  // nothing to scale; dividing by it would give no factor
    const float w1 = roundHalfEven(static_cast<float>(screenWidthTwips) * w0 /
                                   static_cast<float>(kDesignScreenWidthTwips));
    const float h1 = roundHalfEven(static_cast<float>(screenHeightTwips) * h0 /
                                   static_cast<float>(kDesignScreenHeightTwips));
    result.widthTwips = static_cast<int>(w1);
    result.heightTwips = static_cast<int>(h1);
    result.factors.horizontal = w1 / w0;
    result.factors.vertical = h1 / h0;
    return result;
}

void AdapteTaille(QWidget& window, ScalingFactors& factors, QSize screenPixels)
{
    if (window.isMinimized())
        return;
    const ScaledWindowSize size =
        computeAdapteTaille(pixelsToTwips(window.width()), pixelsToTwips(window.height()),
                            pixelsToTwips(screenPixels.width()), pixelsToTwips(screenPixels.height()));
    if (window.width() <= 0 || window.height() <= 0)
        return;
    factors = size.factors;

    // A main window's bars are placed by the window itself and keep their
    // height; its controls live on the central widget. A fixed-size central
    // widget is the form's surface: it is scaled like a form of its own and
    // the window wraps the bars around it. Any other follows the window.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(&window)) {
        QWidget* central = mainWindow->centralWidget();
        if (central && central->minimumSize() == central->maximumSize()) {
            const QSize surface(scaled(central->width(), factors.horizontal),
                                scaled(central->height(), factors.vertical));
            central->setFixedSize(surface);
            scaleControls(central, factors);
            const QWidget* bar = mainWindow->menuWidget();
            const int barHeight = bar && bar->isVisibleTo(&window) ? bar->sizeHint().height() : 0;
            window.resize(surface.width(), surface.height() + barHeight);
            return;
        }
        window.resize(twipsToPixels(size.widthTwips), twipsToPixels(size.heightTwips));
        if (central)
            scaleControls(central, factors);
        return;
    }
    window.resize(twipsToPixels(size.widthTwips), twipsToPixels(size.heightTwips));
    scaleControls(&window, factors);
}

void AdapteTaille(QWidget& window, ScalingFactors& factors)
{
    QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    AdapteTaille(window, factors, screen->size());
}

}  // namespace tess
