#pragma once
// Qt values as the plain-C++ layers take them: a folder as a path in the
// file system's own encoding, a date as a calendar day.

#include <chrono>
#include <filesystem>

#include <QDate>
#include <QFile>
#include <QString>

namespace tess {

inline std::filesystem::path toStdPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

inline std::chrono::year_month_day toCalendarDay(const QDate& date)
{
    return std::chrono::year(date.year()) / std::chrono::month(unsigned(date.month())) /
           std::chrono::day(unsigned(date.day()));
}

}  // namespace tess
