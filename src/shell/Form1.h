#pragma once

#include "Language.h"
#include "Screen.h"

#include <memory>
#include <optional>

namespace Ui {
class Form1;
}

namespace tav {

// The main menu: the program starts here and opens the input screens, the catalogue, the
// disclaimer, the About box and projects from it. Closing it ends the program, as EXIT does,
// once an open project with unsaved changes has been saved or discarded. Options > Language
// chooses the language the program speaks from its next start on.
class Form1 final : public Screen {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectCommands();

    void openEvaporator();
    void openCondenser();
    void openCatalogue();
    void openDisclaimer();
    void openAbout();
    void endProgram();

    // The project window FrmProject, reached by name: a new project, one chosen in a file
    // dialog, or one of the recent files.
    void newProject();
    void openProject();
    void listRecentProjects();
    void openRecentProject(const QString& path);
    // Asks the project window to open a file ("openFile") or to ask for one
    // ("openChosenFile"); shows it instead of the menu when it did.
    void openProjectWith(const char* method, const QString& path = QString());
    // Closes the open project window, which asks about unsaved changes; false when the user
    // keeps it open.
    bool closeProject();

    // The entries of Options > Language: the desktop's language ("Language_system"), then every
    // language by its own name ("Language_de"); the saved choice is checked.
    void listLanguages();
    // Saves the choice (nothing: the desktop's language) and says when it takes effect, unless
    // the program speaks that language already.
    void chooseLanguage(std::optional<Language> choice);

    // Shows another main screen in place of the menu.
    void showInstead(const QString& screenName);

    std::unique_ptr<Ui::Form1> m_ui;
};

}  // namespace tav
