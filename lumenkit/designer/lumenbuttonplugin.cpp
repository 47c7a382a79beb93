/*
 * Presents LumenButton to Qt Designer: its palette entry, its icon, the widget dropped on a form
 * and the XML that describes it. Designer calls initialize with its form editor core, and that is
 * where the task menu factory is registered, which gives placed buttons their extra menu entries.
 */
#include "lumenbuttonplugin.h"

#include "lumenbuttontaskmenu.h"

#include "lumenkit/lumenbutton.h"
#include "lumenkit/toolboximage.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

#include <QIcon>
#include <QPixmap>

LumenButtonPlugin::LumenButtonPlugin(QObject* parent)
    : QObject(parent)
{
}

QString LumenButtonPlugin::name() const
{
    return QStringLiteral("LumenButton");
}

QString LumenButtonPlugin::group() const
{
    return QStringLiteral("Lumenkit");
}

QString LumenButtonPlugin::toolTip() const
{
    return QStringLiteral("Bouton à la mode XP");
}

QString LumenButtonPlugin::whatsThis() const
{
    return QStringLiteral("LumenButton : bouton à légende ou à image, avec reflet orange au "
                          "survol et cadre bleu au focus.");
}

QString LumenButtonPlugin::includeFile() const
{
    return QStringLiteral("lumenkit/lumenbutton.h");
}

QIcon LumenButtonPlugin::icon() const
{
    // Scaled without smoothing: the 16 x 15 letters stay sharp.
    const QPixmap image = QPixmap::fromImage(Lumenkit::toolboxImage());
    QIcon icon(image);
    // Exactly twice 16 x 15, so each source pixel becomes a 2 x 2 block.
    icon.addPixmap(image.scaled(32, 30, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}

bool LumenButtonPlugin::isContainer() const
{
    return false;
}

QWidget* LumenButtonPlugin::createWidget(QWidget* parent)
{
    auto* button = new LumenButton(parent);
    // Design mode is switched on first, so InitProperties already runs on a button in that mode.
    button->setDesignMode(true);
    button->InitProperties();
    return button;
}

bool LumenButtonPlugin::isInitialized() const
{
    return m_initialized;
}

void LumenButtonPlugin::initialize(QDesignerFormEditorInterface* core)
{
    // Without this guard a second call would register another factory for the same extension.
    if (m_initialized)
        return;
    m_initialized = true;
    QExtensionManager* manager = core->extensionManager();
    // The manager is also the factory's parent and so deletes it.
    manager->registerExtensions(new LumenButtonTaskMenuFactory(manager),
                                Q_TYPEID(QDesignerTaskMenuExtension));
}

// The geometry, Style and Caption given here are applied to the widget after createWidget and
// replace what InitProperties set. The customwidgets part names the base class and the header that
// generated code has to include.
QString LumenButtonPlugin::domXml() const
{
    // A button dropped on a form is a caption button of the hosts' usual
    // size, so that it shows before a picture is given.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="LumenButton" name="CmdBouton">
  <property name="geometry"><rect><x>0</x><y>0</y><width>75</width><height>25</height></rect></property>
  <property name="Style"><enum>Lumenkit::Etiquette</enum></property>
  <property name="Caption"><string>Etiquette</string></property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>LumenButton</class>
   <extends>QWidget</extends>
   <header>lumenkit/lumenbutton.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");
}
