// lumenkit-gallery: a window showing every look of the LumenButton.

#include "gallerywindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    GalleryWindow window;
    window.show();
    window.activateWindow();
    return app.exec();
}
