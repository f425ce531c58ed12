#pragma once
// What the start-up asks of the machine and of the people around it, handed to the application
// object. Each left empty takes the program's own: the primary screen's size, the system's
// language, the maker's update check, the program's folder for the users file, the file dialogs
// of the platform, the program's own dialog of the time grid.

#include "app/base/EnvironnementBaseClient.h"
#include "app/fichiers/EnvironnementFichiers.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QList>

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace orv {

// A shared manager of a library above the application object (the self-test floor's tools): made
// and registered under its interfaces by Initialize, withdrawn by Finalize.
struct TExtensionDemarrage
{
    QList<TGUID> Interfaces;
    std::function<IPtr<IInterface>()> Creer;
};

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
    // Makes the program's print catalogue, which the application object owns from Initialize to
    // Finalize and hands to every world, command and context that prints. Empty: none (nothing
    // prints, every print command says it is not available).
    std::function<IPtr<IDefinitionImpressionOV>()> CreerCatalogue;
    // Registered in this order after the base instantiator.
    std::vector<TExtensionDemarrage> Extensions;
};

} // namespace orv
