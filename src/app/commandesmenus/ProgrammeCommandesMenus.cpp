/*
 * Builds the objects that answer the menu commands and wires them to one menu form. The
 * constructor moves the caller's context into a private block, passes its callbacks and selection
 * dialog on to the collaborators, gathers their addresses in one environment and binds that to the
 * form. Course work, list work and the public SurExtraction all go through the same extraction
 * object.
 */
#include "app/commandesmenus/ProgrammeCommandesMenus.h"

#include "app/commandesmenus/CommandesMenusProgramme.h"
#include "app/commandesmenus/ExtractionMenusProgramme.h"
#include "display/menus/commandes/EnvironnementCommandesMenus.h"
#include "display/menus/commandes/LiaisonCommandesMenus.h"
#include "platform/rtl/Possede.h"

namespace orv {

struct TProgrammeCommandesMenus::TDonnees
{
    // The first initialiser moves AContexte away, so everything after it must read the Contexte
    // member instead.
    TDonnees(TFicheMenus& AMenus, TContexteProgrammeCommandesMenus AContexte)
        : Contexte(std::move(AContexte)), ContexteCommandes(AMenus, Contexte), Dialogues(Contexte.Base), Fichiers(Contexte.Base),
          Cours(Contexte.Base, Contexte.OperationsCours, Contexte.ContexteFiche), Impression(Contexte.Catalogue),
          Indisponibles(Contexte.Base),
          Extraction(ContexteCommandes, Contexte.Base, Contexte.OuvrirExtractionCours, Contexte.OperationsCours),
          Listes(ContexteCommandes, Contexte.Base)
    {
        Listes.TransfererDemandes = Contexte.TransfererDemandes;
        Extraction.ExtraireDemandesReservation = Contexte.ExtraireDemandesReservation;
        Extraction.ExtraireListeDemandes = Contexte.ExtraireListeDemandes;
        Extraction.ExtraireSuiviDemandes = Contexte.ExtraireSuiviDemandes;
        Extraction.RestaurerExtractionGeneration = Contexte.RestaurerExtractionGeneration;
        Extraction.ModeleOccupation = Contexte.ModeleOccupation;
        Listes.OperationsCours = Contexte.OperationsCours;
        Listes.ContexteFiche = Contexte.ContexteFiche;
        // Extraction is reached through this at each call, so the lists share its state; the block
        // must therefore keep its address for as long as it lives.
        Listes.SurExtraction = [this](const std::function<void(const TContexteExtraction&)>& ATravail) {
            Extraction.SurExtraction(ATravail);
        };
        Cours.MondeComposantes = Contexte.MondeComposantes;
        Dialogues.Selection = Contexte.Selection;
        Cours.Selection = Contexte.Selection;
        Listes.Selection = Contexte.Selection;
        Environnement.Contexte = &ContexteCommandes;
        Environnement.Dialogues = &Dialogues;
        Environnement.Fichiers = &Fichiers;
        Environnement.Impression = &Impression;
        Environnement.Publication = &Indisponibles;
        Environnement.Extraction = &Extraction;
        Environnement.Cours = &Cours;
        Environnement.Listes = &Listes;
        Cours.DefinirSurExtraction(
            [this](const std::function<void(const TContexteExtraction&)>& ATravail) { Extraction.SurExtraction(ATravail); });
    }

    // Members are built in this order: Contexte comes first because those below take their
    // callbacks from it, and ContexteCommandes precedes Extraction and Listes, which receive it.
    // Destruction runs in reverse, so Environnement goes before the objects it points to.
    TContexteProgrammeCommandesMenus Contexte;
    TContexteCommandesMenusProgramme ContexteCommandes;
    TDialoguesCommandesMenusProgramme Dialogues;
    TFichiersBaseMenusProgramme Fichiers;
    TOperationsCoursMenusProgramme Cours;
    TImpressionMenusProgramme Impression;
    TCommandesIndisponiblesProgramme Indisponibles;
    TExtractionMenusProgramme Extraction;
    TOperationsListesMenusProgramme Listes;
    TEnvironnementCommandesMenus Environnement;
};

TProgrammeCommandesMenus::TProgrammeCommandesMenus(TFicheMenus& AMenus, TContexteProgrammeCommandesMenus AContexte)
    : FDonnees(FairePossede<TDonnees>(AMenus, std::move(AContexte)))
{
    // Binding waits for the body, when FDonnees exists and the pointers in Environnement are
    // filled in.
    LierCommandesMenus(AMenus, FDonnees->Environnement);
}

// Defaulted here because the header only declares TDonnees, and destroying it needs the full type.
TProgrammeCommandesMenus::~TProgrammeCommandesMenus() = default;

void TProgrammeCommandesMenus::SurExtraction(const std::function<void(const TContexteExtraction&)>& ATravail)
{
    FDonnees->Extraction.SurExtraction(ATravail);
}

void TProgrammeCommandesMenus::AffecterEffectifRessources(const std::vector<uint32_t>& ARessources)
{
    FDonnees->Listes.AffecterEffectifRessources(ARessources);
}

} // namespace orv
