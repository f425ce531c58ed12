// The rows of the grids and timetables: the free-room search, the availability grid, the weekly
// planning, the unavailability grid, the plannings, the timetable displays, the services and the
// occupancy displays.

#include "app/commandesmenus/DetailPlaceCoursProgramme.h"
#include "app/famillesprogramme/FamillesProgramme.h"
#include "app/famillesprogramme/LignesFamillesProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/disponibilites/EcransDisponibilites.h"
#include "app/mondes/disponibilites/MondeGrilleDisponibilitesProgramme.h"
#include "app/mondes/emploidutemps/EcransEmploiDuTemps.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "app/mondes/hebdo/EcransPlanningHebdo.h"
#include "app/mondes/hebdo/MondePlanningHebdoProgramme.h"
#include "app/mondes/indispo/EcransGrilleIndispo.h"
#include "app/mondes/occupation/EcransOccupation.h"
#include "app/mondes/occupation/ImpressionOccupationMatiere.h"
#include "app/mondes/occupation/ImpressionTauxOccupation.h"
#include "app/mondes/plannings/EcransGrillesPlannings.h"
#include "app/mondes/plannings/MondePlanningsProgramme.h"
#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "app/mondes/salleslibres/EcransSallesLibres.h"
#include "app/mondes/services/EcransServices.h"
#include "app/mondes/services/ImpressionServices.h"
#include "display/menus/gestion/GestionMenus.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "display/moteur/RafraichirAffichage.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/patience/RoutinesPatience.h"
#include "screens/cours/fiche/GestionFicheCours.h"

namespace orv {

namespace {

// The main menu's grid commands act on the grids of the display shown.
std::function<void(IEnsembleGrilleMenus*)> DefinirEnsembleGrille(const TContexteFamillesProgramme& AContexte)
{
    return [gestion = AContexte.GestionMenus](IEnsembleGrilleMenus* AEnsemble) {
        if (TGestionMenus* g = gestion ? gestion() : nullptr)
            g->Grille().SetEnsembleFrame(AEnsemble);
    };
}

} // namespace

namespace familles {

// The free-room search over the open base's world; it reads the course sheet's lists.
void SallesLibres(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    (void)AFamilles.Ajouter(
        CreerEcransSallesLibres(AFamilles.Registre(), *c.Operations, [fiche = c.ContexteFiche]() -> IEcransExtraction* {
            TContexteFicheProgramme* contexte = fiche ? fiche() : nullptr;
            return contexte ? &contexte->EcransListes() : nullptr;
        }));
}

// The availability grid, over the world made once a base is loaded.
void Disponibilites(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    TContexteMondeDisponibilites contexte;
    contexte.SemainesTraitement = c.SemainesTraitement;
    contexte.ActualiserAffichage = [] { RafraichirAffichageCourant(false, false); };
    contexte.CoursSelectionnes = [fiche = c.FicheCours] {
        const TypeFicheCours* f = fiche ? fiche() : nullptr;
        return f ? ListerCoursFicheSansFilsRedondants(*f) : std::vector<uint32_t>();
    };
    contexte.AvecPatience = [](const QString& ATexte, const std::function<void()>& AEcriture) {
        ExecuterAvecPatienceImpSkinnee(ATexte, AEcriture, false, {}, false);
    };
    (void)AFamilles.Ajouter(CreerEcransDisponibilites(AFamilles.Registre(), std::move(contexte)));
}

void PlanningHebdo(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    (void)AFamilles.Ajouter(CreerEcransPlanningHebdo(AFamilles.Registre(), *c.Operations,
                                                   TSourcesPlanningHebdo{c.AbonnesGrilles, DefinirEnsembleGrille(c)}));
}

void GrilleIndispo(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    (void)AFamilles.Ajouter(CreerEcransGrilleIndispo(AFamilles.Registre(), *c.Operations, c.AbonnesGrilles));
}

void Plannings(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    (void)AFamilles.Ajouter(
        CreerEcransPlannings(AFamilles.Registre(), *c.Operations, TSourcesPlannings{c.AbonnesGrilles, DefinirEnsembleGrille(c)}));
}

// The timetable displays: the grids subscribe the course sheet and the week panel, and the main
// menu's grid commands act on the shown display's grids.
void EmploiDuTemps(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    TContexteEmploiDuTempsProgramme emploiDuTemps;
    emploiDuTemps.AbonnesGrilles = c.AbonnesGrilles;
    emploiDuTemps.FicheCours = c.FicheCours;
    emploiDuTemps.AfficherFicheCours = [fenetre = c.FenetreFicheCours](bool AMasquerSiVide) {
        if (TGestionFicheCours* f = fenetre ? fenetre() : nullptr)
            f->AfficherFicheCours(AMasquerSiVide);
    };
    emploiDuTemps.MasquerFicheCours = [fenetre = c.FenetreFicheCours] {
        if (TGestionFicheCours* f = fenetre ? fenetre() : nullptr)
            f->MasquerFicheCours();
    };
    emploiDuTemps.SetEnsembleFrame = DefinirEnsembleGrille(c);
    emploiDuTemps.EnsembleFrame = [gestion = c.GestionMenus]() -> IEnsembleGrilleMenus* {
        TGestionMenus* g = gestion ? gestion() : nullptr;
        return g ? g->Grille().Ensemble() : nullptr;
    };
    (void)AFamilles.Ajouter(CreerEcransEmploiDuTemps(AFamilles.Registre(), *c.Operations, std::move(emploiDuTemps)));
}

// The services display, and its print dialogs over the timetable print dialogs' world.
void Services(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransServices(AFamilles.Registre(), *AFamilles.Contexte().Operations));
    (void)AFamilles.Garder(FairePossede<TImpressionServices>(
        AFamilles.Impressions(), [&AFamilles]() -> IMondeImpressionEmploi* { return AFamilles.ImpressionsEmploi(); }));
}

// The occupancy displays, whose world owns the open base's occupancy model; the weekly hours by
// subject over the open base and the user's settings; the occupancy-rate print over the model
// the display computed.
void Occupation(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    AFamilles.Nommees.Occupation = &AFamilles.Ajouter(CreerEcransOccupation(
        AFamilles.Registre(), [&AFamilles](const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                                       bool AAvecFeries, bool AAvecNonPlaces) {
            const TContexteFamillesProgramme& contexte = AFamilles.Contexte();
            TBaseXiOV* base = AFamilles.Base();
            if (!base)
                return;
            TContexteOperationsCours operations = contexte.Operations->Contexte();
            AfficherDetailPlacesCoursProgramme(*base, *contexte.Selection, operations, ACours, ADomaines, AAvecFeries,
                                               AAvecNonPlaces);
        }));
    (void)AFamilles.Garder(FairePossede<TImpressionOccupationMatiere>(AFamilles.Impressions(), AFamilles.Catalogue(),
                                                                    AFamilles.SourceBase(), c.ParametresUtilisateur));
    (void)AFamilles.Garder(FairePossede<TImpressionTauxOccupation>(AFamilles.Impressions(), AFamilles.Catalogue(),
                                                                 AFamilles.SourceBase(), c.ParametresUtilisateur,
                                                                 [&AFamilles] { return AFamilles.ModeleOccupation(); }));
}

} // namespace familles

} // namespace orv
