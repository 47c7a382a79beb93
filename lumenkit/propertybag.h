#pragma once
// The property bag a host form keeps for each of its controls: an ordered
// list of (key, value) pairs. Keys are matched without regard to case and
// keep the spelling of their first writing.

#include "lumenkit/lumenkit_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

namespace Lumenkit {

class LUMENKIT_EXPORT PropertyBag
{
public:
    PropertyBag() = default;
    // PropertyBag bag{{"Caption", "Fermer"}, {"Style", 1}};
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

    // The value stored under key (any case), or def when absent.
    QVariant value(const QString& key, const QVariant& def = QVariant()) const;
    // Replaces the value of an existing key in place, else appends.
    void setValue(const QString& key, const QVariant& v);
    bool contains(const QString& key) const;
    void remove(const QString& key);
    // Keys in their stored order and spelling.
    QStringList keys() const;
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    const std::vector<std::pair<QString, QVariant>>& entries() const { return m_entries; }

    bool operator==(const PropertyBag& other) const;

private:
    int indexOf(const QString& key) const;

    std::vector<std::pair<QString, QVariant>> m_entries;
};

} // namespace Lumenkit
