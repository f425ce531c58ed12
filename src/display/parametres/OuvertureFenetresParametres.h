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

// The maker of the modal form, for the engines' menus (SetClasseFicheModale).
std::function<QWidget*(QWidget*)> ClasseFicheModaleAffichageParametre();

} // namespace orv
