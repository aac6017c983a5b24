/*
 * Prepares the start of a Qt program in two independent steps: a check of the requested window
 * system, and the making and naming of the application object. The check needs no application
 * object: it takes the request from the environment and the command line, gathers the plugin
 * folders, reads the keys out of the plugins' metadata and compares the two in lower case. It has
 * to run before the maker passed to startApplication builds a Qt Gui application, since its answer
 * is of use only until then.
 */
#include "ProgramStart.h"

#include "QtMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>

#include <clocale>

namespace tav::programStart {

namespace {

struct ProgramStartTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgramStart)
};

// The window system chosen and the extra plugin folder, read as Qt Gui reads them: the
// environment first, the command line (-platform NAME, also with two dashes) over it.
struct WindowSystemChoice {
    // Kept as given, with ";" and ":options", because the message quotes it whole.
    QString names;
    QString pluginFolder;
};

WindowSystemChoice windowSystemChoice(int argc, char* argv[]) {
    WindowSystemChoice choice{qEnvironmentVariable("QT_QPA_PLATFORM"),
                              qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    // The bound i + 1 < argc leaves out an option in last place, which has no value to read.
    // Taking the value with ++i keeps it from being read as an option itself, and a repeated
    // option overwrites the earlier one.
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray argument(argv[i]);
        // Drops one of two dashes, so "--platform" compares equal to "-platform".
        if (argument.startsWith("--"))
            argument.remove(0, 1);
        if (argument == "-platform")
            choice.names = QString::fromLocal8Bit(argv[++i]);
        else if (argument == "-platformpluginpath")
            choice.pluginFolder = QString::fromLocal8Bit(argv[++i]);
    }
    return choice;
}

// The folder of the running executable, where Qt also looks for plugins.
QString executableFolder(const char* argv0) {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // Where /proc does not exist, the folder comes from argv[0], a relative one being resolved
    // against the current folder.
    if (self.exists())
        return QFileInfo(self.symLinkTarget()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

// The folders Qt Gui loads platform plugins from. QCoreApplication::libraryPaths() is not asked:
// before the application exists it would fix the list without the executable's folder.
QStringList platformPluginFolders(const QString& extraFolder, const char* argv0) {
    QStringList pluginFolders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    pluginFolders +=
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    pluginFolders.append(executableFolder(argv0));
    QStringList folders;
    if (!extraFolder.isEmpty())
        folders.append(extraFolder);
    // These are general plugin folders, so platform plugins sit in their "platforms" subfolder;
    // the extra folder above is searched as it stands.
    for (const QString& folder : pluginFolders)
        folders.append(folder + QStringLiteral("/platforms"));
    return folders;
}

// A missing or differently typed member reads as empty at each step, so metadata without keys
// gives an empty list.
QStringList pluginKeys(const QJsonObject& metaData) {
    QStringList keys;
    for (const QJsonValue& key : metaData.value(QStringLiteral("MetaData"))
                                     .toObject()
                                     .value(QStringLiteral("Keys"))
                                     .toArray())
        keys.append(key.toString().toLower());
    return keys;
}

// The keys of the platform plugins installed in the folders (and built in), in lower case.
QStringList installedWindowSystems(const QStringList& folders) {
    const QString platformInterface =
        QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");
    QSet<QString> keys;
    const auto take = [&](const QJsonObject& metaData) {
        // Compares only the start, so that a version suffix on the interface name does not matter.
        if (metaData.value(QStringLiteral("IID")).toString().startsWith(platformInterface))
            for (const QString& key : pluginKeys(metaData)) keys.insert(key);
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) take(plugin.metaData());
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Reading the metadata does not run the plugin's code; a file that is no plugin gives an
        // empty object, which take ignores.
        for (const QString& file : dir.entryList(QDir::Files))
            take(QPluginLoader(dir.filePath(file)).metaData());
    }
    // The set drops keys found in several folders but has no fixed order; sorting keeps the
    // message the same from run to run.
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    return sorted;
}

}  // namespace

std::unique_ptr<QCoreApplication> startApplication(const ApplicationMaker& make,
                                                   const QString& version) {
    qtMessages::keepOffStandardError();
    std::unique_ptr<QCoreApplication> app = make();
    if (!app)
        return app;
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("TAV"));
    QCoreApplication::setApplicationName(QStringLiteral("TAV"));
    QCoreApplication::setApplicationVersion(version);
    return app;
}

std::optional<QString> unavailableWindowSystem(int argc, char* argv[]) {
    const WindowSystemChoice choice = windowSystemChoice(argc, argv);
    const QStringList names = choice.names.split(u';', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return std::nullopt;
    const QStringList installed =
        installedWindowSystems(platformPluginFolders(choice.pluginFolder, argv[0]));
    // One served choice is enough: "foo;XCB:bar" is tried as "foo", then as "xcb", and passes if
    // xcb is installed.
    for (const QString& name : names)
        if (installed.contains(name.section(u':', 0, 0).toLower()))
            return std::nullopt;
    // Both texts go into a single arg call, so a "%2" within the user's names is not taken for a
    // placeholder.
    return ProgramStartTexts::tr("the window system \"%1\" is not available (installed: %2)")
        .arg(choice.names, installed.join(QStringLiteral(", ")));
}

}  // namespace tav::programStart
