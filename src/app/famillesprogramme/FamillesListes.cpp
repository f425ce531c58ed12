// The rows of the lists: the student lists' rows, the course list, the room lists and their
// generation, the teacher, class and subject lists, the cursus, their contributions, the
// modules, the parts and their links, the subjects' screens; each with its print dialogs.

#include "app/commandesmenus/DetailPlaceCoursProgramme.h"
#include "app/famillesprogramme/FamillesProgramme.h"
#include "app/famillesprogramme/LignesFamillesProgramme.h"
#include "app/mondes/apports/EcransApportMatiere.h"
#include "app/mondes/apports/ImpressionDiplomeCursus.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cursus/EcransListeCursus.h"
#include "app/mondes/etudiants/EcransListesEtudiants.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "app/mondes/impression/ImpressionCursus.h"
#include "app/mondes/listeclasses/EcransListeClasses.h"
#include "app/mondes/listeclasses/ImpressionListeClasses.h"
#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"
#include "app/mondes/listecours/CadreDetailExportProgramme.h"
#include "app/mondes/listecours/EcransListeCours.h"
#include "app/mondes/listecours/ImpressionListeCours.h"
#include "app/mondes/listematieres/EcransListeMatieres.h"
#include "app/mondes/listematieres/ImpressionListeMatieres.h"
#include "app/mondes/listeprofesseurs/EcransListeProfesseurs.h"
#include "app/mondes/listeprofesseurs/ImpressionListeProfesseurs.h"
#include "app/mondes/listesalles/EcransGenerationSalles.h"
#include "app/mondes/listesalles/EcransListeSalles.h"
#include "app/mondes/listesalles/ImpressionListeSalles.h"
#include "app/mondes/matieres/EcransMatieres.h"
#include "app/mondes/matieres/ImpressionEquipePedagogique.h"
#include "app/mondes/matieres/ImpressionMatierePerso.h"
#include "app/mondes/modules/EcransListeModules.h"
#include "app/mondes/modules/ImpressionModules.h"
#include "app/mondes/parties/EcransParties.h"
#include "app/mondes/parties/ImpressionDiplomeLiens.h"
#include "app/mondes/parties/MondeComposantesProgramme.h"
#include "app/mondes/parties/MondeLiensProgramme.h"
#include "app/mondes/typologies/ImpressionDomainesDePresence.h"
#include "editing/commandes/RegroupementFiche.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "printing/communs/ListesImpression.h"
#include "rules/traitement/ParametresTraitement.h"

namespace orv {

namespace {

// What a grid of the course sheet shows changed: the sheet reads its courses again.
std::function<void()> ReactualiserFiche(const TContexteFamillesProgramme& AContexte)
{
    return [fiche = AContexte.FicheCours] {
        if (TypeFicheCours* f = fiche ? fiche() : nullptr)
            f->Reactualiser();
    };
}

} // namespace

namespace familles {

// The rows of the student lists, which the student and absence lists read.
void ListesEtudiants(TFamillesProgramme& AFamilles)
{
    AFamilles.Nommees.ListesEtudiants = &AFamilles.Ajouter(CreerMondeListesEtudiants());
}

// The course list, the unplaced courses' window over it, and its print.
void ListeCours(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    TActionsListeCoursProgramme actions{
        .ChoisirFamilles = [](TBaseXiOV& ABase) { return ChoisirFamillesListeCourante(ABase); },
        .AfficherDetailPlace =
            [&c](TBaseXiOV& ABase, TContexteOperationsCours& AContexte, uint32_t ACours) {
                AfficherDetailPlaceCoursProgramme(ABase, *c.Selection, AContexte, ACours);
            },
        .CreerCadreDetailExport =
            [&c](TBaseXiOV& ABase, uint32_t ACours, bool& AAfficher) {
                return CreerCadreDetailExportProgramme(ABase, ACours, AAfficher, c.Operations);
            },
        .SynchroniserCalendrier =
            [&c](const TypeFicheCours& AFiche) {
                if (c.SuivreFicheCours)
                    c.SuivreFicheCours(AFiche);
            },
        .DefinirSemainesTraitement =
            [&c](const TypeDomaine& ASemaines) {
                if (TParametresTraitement* t = c.ParametresTraitement ? c.ParametresTraitement() : nullptr)
                    t->SetSemaines(ASemaines);
            }};
    auto& liste = AFamilles.Ajouter(CreerEcransListeCours(AFamilles.Registre(), *c.Selection, *c.Operations, actions));
    AFamilles.Nommees.ListeCours = &liste;
    InstallerCoursNonPlaces(*c.Operations, liste, actions.DefinirSemainesTraitement);
    AFamilles.AvantLiberation([operations = c.Operations] { RetirerCoursNonPlaces(*operations); });
    AFamilles.GarderImpression<TImpressionListeCours>(liste);
}

void ListeSalles(TFamillesProgramme& AFamilles)
{
    auto& liste = AFamilles.Ajouter(CreerEcransListeSalles(AFamilles.Registre(), *AFamilles.Contexte().Selection));
    AFamilles.Nommees.ListeSalles = &liste;
    AFamilles.GarderImpression<TImpressionListeSalles>(liste);
}

// The room groups' generation, over the room list's world; the spread courses show their rooms
// on the course sheet.
void GenerationSalles(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    AFamilles.Nommees.GenerationSalles = &AFamilles.Ajouter(CreerEcransGenerationSalles(
        AFamilles.Registre(),
        TSourcesGenerationSalles{[&AFamilles] { return AFamilles.Nommees.ListeSalles ? AFamilles.Nommees.ListeSalles->Monde() : nullptr; },
                                 c.ParametresTraitement, ReactualiserFiche(c)}));
}

void ListeProfesseurs(TFamillesProgramme& AFamilles)
{
    auto& liste = AFamilles.Ajouter(CreerEcransListeProfesseurs(AFamilles.Registre(), *AFamilles.Contexte().Selection));
    AFamilles.GarderImpression<TImpressionListeProfesseurs>(liste);
}

void ListeClasses(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    auto& liste = AFamilles.Ajouter(CreerEcransListeClasses(AFamilles.Registre(), *c.Selection, c.ObjetDomainePrincipal));
    AFamilles.Nommees.ListeClasses = &liste;
    AFamilles.GarderImpression<TImpressionListeClasses>(liste);
}

void ListeMatieres(TFamillesProgramme& AFamilles)
{
    auto& liste = AFamilles.Ajouter(CreerEcransListeMatieres(AFamilles.Registre(), *AFamilles.Contexte().Selection));
    AFamilles.GarderImpression<TImpressionListeMatieres>(liste);
}

void Cursus(TFamillesProgramme& AFamilles)
{
    auto& cursus = AFamilles.Ajouter(CreerEcransListeCursus(AFamilles.Registre()));
    (void)AFamilles.Ajouter(CreerEcransDetailCursus(AFamilles.Registre(), cursus));
    AFamilles.GarderImpression<TImpressionCursus>(cursus);
}

// The subjects' contributions; the courses made from a cursus become the course sheet's and the
// course list's selection.
void Apports(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    auto& apports = AFamilles.Ajouter(
        CreerEcransApportMatiere(AFamilles.Registre(), *c.Selection, [operations = c.Operations](const std::vector<uint32_t>& ACours) {
            TContexteOperationsCours contexte = operations->Contexte();
            SelectionnerCoursDansFicheCours(contexte, ACours, true, true);
        }));
    AFamilles.GarderImpression<TImpressionDiplomeCursus>(apports);
    (void)AFamilles.Garder(FairePossede<TImpressionDomainesDePresence>(AFamilles.Impressions(), AFamilles.Catalogue(),
                                                                     AFamilles.SourceBase(), c.ParametresUtilisateur));
}

// The modules' requests, list and detail, and the print of the modules over the list's world.
void Modules(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerRequetesModulesClient());
    auto& modules = AFamilles.Ajouter(CreerEcransListeModules(AFamilles.Registre()));
    (void)AFamilles.Ajouter(CreerEcransDetailModule(AFamilles.Registre()));
    (void)AFamilles.Garder(FairePossede<TImpressionModules>(AFamilles.Impressions(), AFamilles.Catalogue(),
                                                          [&modules] { return modules.Monde(); },
                                                          &TFamillesProgramme::ListesImpression));
}

// The parts of groupings, their list, the components and the links between parts; the print of
// the links over the links display's base and settings and the promotions list's column catalogue.
void Parties(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    (void)AFamilles.Ajouter(CreerEcransParties(
        AFamilles.Registre(),
        [fiche = c.ContexteFiche](uint32_t ARessource) {
            if (TContexteFicheProgramme* contexte = fiche ? fiche() : nullptr)
                contexte->EcransRegroupement().MarquerRessourceExtraite(ARessource);
        },
        c.AffecterEffectifRessources));
    (void)AFamilles.Ajouter(CreerEcransAffLstParties(AFamilles.Registre()));
    // A group's new components change the courses its rows on the sheet stand for.
    AFamilles.Nommees.Composantes = &AFamilles.Ajouter(CreerEcransComposantes(AFamilles.Registre(), *c.Selection, ReactualiserFiche(c)));
    auto& liens = AFamilles.Ajouter(CreerEcransLiens(AFamilles.Registre()));
    (void)AFamilles.Garder(FairePossede<TImpressionDiplomeLiens>(
        AFamilles.Impressions(), AFamilles.Catalogue(),
        TSourcesImpressionParties{[&liens]() -> TBaseXiOV* { return liens.Monde() ? &liens.Monde()->Base() : nullptr; },
                                  [&liens]() -> TParametresUtilisateur* { return liens.Monde() ? &liens.Monde()->Parametres() : nullptr; },
                                  [&AFamilles]() -> TCatalogueColonnes* {
                                      auto* classes = AFamilles.Nommees.ListeClasses;
                                      return classes && classes->Monde() ? classes->Monde()->Catalogue() : nullptr;
                                  }},
        &TFamillesProgramme::ListesImpression));
}

// The subjects' screens, and the prints of the personalised subjects and the teaching teams.
void Matieres(TFamillesProgramme& AFamilles)
{
    auto& matieres = AFamilles.Ajouter(CreerEcransMatieres(AFamilles.Registre(), *AFamilles.Contexte().Selection));
    AFamilles.GarderImpression<TImpressionMatierePerso>(matieres);
    AFamilles.GarderImpression<TImpressionEquipePedagogique>(matieres);
}

} // namespace familles

} // namespace orv
