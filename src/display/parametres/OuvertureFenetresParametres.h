#pragma once
// The commands that open the settings and preferences windows, one per window, for the menus
// and the screens that open them on a given page.
//
//   OuvrirFenetreParametres(QStringLiteral("AUT"), QStringLiteral("MODELECOURS"));

#include <QString>
#include <QWidget>

#include <functional>

namespace orv {

// Modal, on that work group and tab (where the window was last left when empty); nothing while
// the engine is not registered.
void OuvrirFenetreParametres(const QString& AIDGroupeDeTravail = {}, const QString& AIDOnglet = {});
void OuvrirFenetrePreferences(const QString& AIDGroupeDeTravail = {}, const QString& AIDOnglet = {});
// Another settings window over an engine of its own on a new tree, for a page that opens a
// neighbouring page while the settings window is shown (the course templates' "..." buttons);
// returns once it is closed. The shared engine serves when no factory is registered.
void OuvrirAutreFenetreParametres(const QString& AIDGroupeDeTravail, const QString& AIDOnglet);

// The maker of the modal form, for the engines' menus (SetClasseFicheModale): the registered
// settings window's (FenetreParametresProgramme), looked up at each opening, else the generic form.
std::function<QWidget*(QWidget*)> ClasseFicheModaleAffichageParametre();

struct IMoteurAffichageMenu;

// The settings window's own form, which the program registers at start-up (the window lives
// above this floor), as the preferences window below: the maker of the form its menu opens, and
// the opener of a page. Either left empty, the generic settings form serves.
struct TFenetreParametres
{
    std::function<QWidget*(QWidget*)> Classe;
    std::function<void(IMoteurAffichageMenu*, const QString& AIDGroupeDeTravail, const QString& AIDOnglet)> Ouvrir;
};
// The program's; tests that fill it empty it again.
TFenetreParametres& FenetreParametresProgramme();

// The preferences window's own form, which the program registers at start-up (the preferences
// screen lives above this floor): the maker of the form its menu opens, and the opener of a page.
// Either left empty, the generic settings form serves.
struct TFenetrePreferences
{
    std::function<QWidget*(QWidget*)> Classe;
    std::function<void(IMoteurAffichageMenu*, const QString& AIDGroupeDeTravail, const QString& AIDOnglet)> Ouvrir;
};
// The program's; tests that fill it empty it again.
TFenetrePreferences& FenetrePreferencesProgramme();
// The maker the preferences menu uses: the registered form's, looked up at each opening.
std::function<QWidget*(QWidget*)> ClasseFichePreferences();

} // namespace orv
