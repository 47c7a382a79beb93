/*
 * Keeps the entries in a vector and finds them by a linear scan, so reads, writes, tests and
 * removals by key share the one matching rule in indexOf, whose -1 stands for an absent key.
 */
#include "lumenkit/propertybag.h"

namespace Lumenkit {

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    // Going through setValue lets a repeated key overwrite the earlier one: {"Style", 1},
    // {"style", 2} leaves one entry, Style = 2.
    for (const auto& [key, v] : entries)
        setValue(key, v);
}

int PropertyBag::indexOf(const QString& key) const
{
    for (int i = 0; i < int(m_entries.size()); ++i) {
        if (m_entries[size_t(i)].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::value(const QString& key, const QVariant& def) const
{
    const int i = indexOf(key);
    return i < 0 ? def : m_entries[size_t(i)].second;
}

void PropertyBag::setValue(const QString& key, const QVariant& v)
{
    const int i = indexOf(key);
    if (i < 0)
        m_entries.emplace_back(key, v);
    else
        m_entries[size_t(i)].second = v;
}

bool PropertyBag::contains(const QString& key) const
{
    return indexOf(key) >= 0;
}

void PropertyBag::remove(const QString& key)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_entries.erase(m_entries.begin() + i);
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto& entry : m_entries)
        result << entry.first;
    return result;
}

// Order counts: the same pairs written in another order compare unequal, while a difference in the
// keys' case does not matter.
bool PropertyBag::operator==(const PropertyBag& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.compare(other.m_entries[i].first, Qt::CaseInsensitive) != 0
            || m_entries[i].second != other.m_entries[i].second)
            return false;
    }
    return true;
}

} // namespace Lumenkit
