/*
 * Links the extraction command of the menus to its dialog. The constructor registers a handler
 * that calls Ouvrir, and each call builds a new dialog context from the current base, the user's
 * settings and the caller's callbacks. FCriteres is created once, so every opening is handed the
 * same criteria object.
 */
#include "app/demarrage/ExtractionCoursDemarrage.h"

#include "display/menus/EcrMenus.h"
#include "screens/planning/jourshoraires/CriteresExtractionCours.h"
#include "screens/planning/jourshoraires/FicheExtractionCours.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TCommandesExtractionCours::TCommandesExtractionCours(TFicheMenus& AMenus, TContexteExtractionDemarrage AContexte)
    : FContexte(std::move(AContexte)), FCriteres(std::make_unique<TCriteresExtractionCours>())
{
    // The handler captures this, so FContexte's callbacks are asked at each click, not at
    // registration.
    AMenus.DefinirGestionnaire(QStringLiteral("CmdDefinirExtractionClick"), [this](QAction*) { Ouvrir(); });
}

// Defined here because the header only forward-declares TCriteresExtractionCours, and unique_ptr
// needs the complete type to delete it.
TCommandesExtractionCours::~TCommandesExtractionCours() = default;

void TCommandesExtractionCours::Ouvrir()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        return;
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    TContexteFicheExtractionCours contexte{TempsJoursHorairesDeBase(*base),
                                           *FCriteres,
                                           FContexte.Extraction ? FContexte.Extraction() : nullptr,
                                           parametres ? parametres->DomaineAffichage()
                                                      : TypeDomaine(TypeDomaine::Masque),
                                           {},
                                           {}};
    // Without user settings the callback stays empty and the weeks start from TypeDomaine::Masque.
    if (parametres)
        contexte.ChangerDomaineAffichage = [parametres](const TypeDomaine& ADomaine) {
            parametres->SetDomaineAffichage(ADomaine);
        };
    OuvrirExtractionCours(contexte, FContexte.Fenetre ? FContexte.Fenetre() : nullptr);
}

} // namespace orv
