/*
 * Makes tooltip windows and attaches controls to the latest one, tracking them through QPointers
 * because an owner may destroy its windows first.
 */
#include "services/window/bulles.h"

namespace tess {

Bulles::~Bulles()
{
    DetruitBulles();
}

TipWindow* Bulles::CreeBulle(QWidget* owner, bool balloon)
{
    auto* window = new TipWindow(owner, balloon);
    m_windows.emplace_back(window);
    m_current = window;
    return window;
}

void Bulles::AjouteBulle(QWidget* control, const QString& text, const QColor& background,
                         const QColor& textColour, int maxWidthPixels, int delayMs, int visibleMs,
                         bool centred)
{
    if (!m_current || !control)
        return;
    // The style belongs to the window, so each call overwrites what an earlier call set on the
    // same one.
    TipStyle& style = m_current->style();
    style.maxWidthPixels = maxWidthPixels;
    style.delayMs = delayMs;
    style.visibleMs = visibleMs;
    style.text = textColour;
    style.background = background;
    m_current->addTool(control, text, centred);
}

void Bulles::DetruitBulles()
{
    for (const auto& window : m_windows)
        delete window.data();  // null when its owner already took it
    m_windows.clear();
    m_current = nullptr;
}

int Bulles::count() const
{
    // Entries of destroyed windows stay in the list as null: three made and one taken by its owner
    // count as 2.
    int alive = 0;
    for (const auto& window : m_windows)
        alive += window ? 1 : 0;
    return alive;
}

}  // namespace tess
