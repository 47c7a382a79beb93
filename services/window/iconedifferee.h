#pragma once
// An icon read at its first use. A style is asked for icons that many
// windows never show (the menu bar's overflow arrow, at every start), and
// reading one means decoding its pictures in every size.

#include <QIcon>

#include <functional>

namespace tess {

// `lire` gives the icon; it runs at most once, when the icon is first
// drawn or measured, and its copies share what it read.
QIcon iconeDifferee(std::function<QIcon()> lire);

}  // namespace tess
