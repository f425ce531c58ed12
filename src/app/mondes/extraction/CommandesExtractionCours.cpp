/*
 * Connects the extraction menu item to the course extraction dialog and supplies the extraction
 * that the dialog runs. Ouvrir gathers the base, settings, criteria, mode and windows at each
 * opening, while the criteria and mode live in the commands object and so carry over to the next
 * opening. When the dialog asks for the extraction, the program's implementation fetches the
 * operations' context again, runs the criteria over it and then refreshes the display.
 */
#include "app/mondes/extraction/CommandesExtractionCours.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransExtractionProgramme.h"
#include "app/mondes/cours/EditionSemainesAfficheesProgramme.h"
#include "app/mondes/extraction/OuvertureExtractionCours.h"
#include "display/menus/EcrMenus.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/ExtractionCoursCriteres.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/planning/jourshoraires/ExtractionCoursSelonCriteres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// The extraction by criteria over the course operations' base, the user's settings and the course operations'
// context of the program; nothing when one of them is missing.
class TExtractionCoursProgramme : public IExtractionCoursSelonCriteres
{
public:
    // AOperations: the program's context of the course operations (null: none).
    // ARestaurer: puts back the user's extraction the room-group screen replaced (may be empty).
    TExtractionCoursProgramme(std::function<TContexteOperationsCoursProgramme*()> AOperations,
                              std::function<void()> ARestaurer)
        : FOperations(std::move(AOperations)), FRestaurer(std::move(ARestaurer))
    {
    }

    void ExtraireCoursSelonCriteres(const TEtatExtraction& AEtat, TCriteresExtractionCours& ACriteres) override;

private:
    std::function<TContexteOperationsCoursProgramme*()> FOperations;
    std::function<void()> FRestaurer;
};

void TExtractionCoursProgramme::ExtraireCoursSelonCriteres(const TEtatExtraction& AEtat,
                                                           TCriteresExtractionCours& ACriteres)
{
    // Fetched at each run, not kept, because the context and its base can differ from one run to
    // the next. A null at any step ends the run before anything is touched.
    TContexteOperationsCoursProgramme* operations = FOperations ? FOperations() : nullptr;
    TBaseXiOV* base = operations ? operations->Base() : nullptr;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
    if (!base || !parametres || !operations)
        return;
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    TEcransExtractionProgramme ecrans([operations] { return operations->Contexte(); }, FRestaurer);
    // The caller's state is const, so the extraction works on this copy and whatever it changes
    // there is dropped at the end of the run.
    TEtatExtraction etat = AEtat;
    const TContexteExtraction contexte{*base, *client, ecrans, operations->SemainesAffichees(), etat};
    TExtractionCoursCriteres(contexte, ACriteres).ExtraireCoursSelonCriteres();
    // The extracted courses go to the course sheet and the display shows them.
    ecrans.SelectionnerCoursDansFiche(ecrans.CoursFiche(), true);
    // Comes after the selection so that the refresh already sees the extracted courses in the
    // sheet.
    ecrans.ActualiserAffichageCourant();
}

} // namespace

// Members are initialised in their declaration order, so FContexte must stay declared before
// FExtractionProgramme, which copies two of its functions.
TCommandesExtractionCours::TCommandesExtractionCours(TFicheMenus& AMenus, TContexteExtractionDemarrage AContexte)
    : FContexte(std::move(AContexte)), FCriteres(FairePossede<TCriteresExtractionCours>()),
      FEtat(FairePossede<TEtatExtraction>()),
      FExtractionProgramme(
          FairePossede<TExtractionCoursProgramme>(FContexte.OperationsCours, FContexte.RestaurerExtractionGeneration))
{
    // The handler captures this, so the commands must still exist whenever the item is run.
    if (FContexte.LierItem)
        AMenus.DefinirGestionnaire(TypeCommandeMenu::CmdDefinirExtractionClick, [this](QAction*) { Ouvrir(); });
}

TCommandesExtractionCours::~TCommandesExtractionCours() = default;

void TCommandesExtractionCours::Ouvrir()
{
    TBaseXiOV* base = FContexte.Base ? FContexte.Base() : nullptr;
    if (!base)
        return;
    // A supplied Extraction function wins even when it returns null: the program's own extraction
    // serves only when no function was given.
    IExtractionCoursSelonCriteres* extraction =
        FContexte.Extraction ? FContexte.Extraction() : FExtractionProgramme.get();
    OuvrirExtractionCoursProgramme({*base, ParametresUtilisateurDeLaBase(base), *FCriteres, *FEtat, extraction,
                                    FContexte.Fenetre ? FContexte.Fenetre() : nullptr,
                                    FContexte.FicheCriteres ? FContexte.FicheCriteres() : nullptr});
}

} // namespace orv
