#pragma once
// Paths of the files the windows list and open. A file's name may begin
// with ":", which QDir::filePath, QFile and QFileInfo take for a Qt
// resource path (QDir("/p").filePath(":Notes") is ":Notes", found nowhere):
// every listed file is reached by its file-system path built here.

#include <QDir>
#include <QString>

namespace tess {

// `name` inside `folder`, as a file-system path.
inline QString fileInFolder(const QString& folder, const QString& name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

// True for an absolute file-system path; a resource path (":x") is not one.
inline bool isAbsoluteFilePath(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

// `path` as an absolute file-system path, a relative one taken from the
// current folder.
inline QString absoluteFilePath(const QString& path)
{
    return isAbsoluteFilePath(path) ? QDir::cleanPath(path) : fileInFolder(QDir::currentPath(), path);
}

}  // namespace tess
