#pragma once
// What the start-up asks of the machine and of the people around it, handed to the application
// object. Each left empty takes the program's own: the primary screen's size, the system's
// language, the maker's update check, the program's folder for the users file, the file dialogs
// of the platform, the program's own dialog of the time grid.

#include "app/base/EnvironnementBaseClient.h"
#include "app/fichiers/EnvironnementFichiers.h"

#include <QSize>
#include <QString>

#include <functional>

namespace orv {

struct TEnvironnementDemarrage
{
    // The size of the screen the program shows on.
    std::function<QSize()> TailleEcran;
    // Whether an update is being installed (the program then ends at once).
    std::function<bool()> MiseAJourEnCours;
    // Chooses the interface language (the module of the system's, fetched when missing).
    std::function<void()> ChargerLangue;
    // The folder of the users file; empty: the program's folder.
    QString DossierFichierUtilisateurs;
    // The collaborators of every base object and of every base-file manager.
    TEnvironnementBaseClient Base;
    TEnvironnementFichiers Fichiers;
};

} // namespace orv
