/*
 * Wires the sheet's edit commands, the creation form and the access-rights dialog to the course
 * operations' context. The constructor builds long-lived collaborators that look the base up
 * through callbacks, while Commandes, CreerCours and ModifierProtection assemble short-lived
 * records for one run. FEtat and FEtatCreation carry state from one run to the next. After a
 * protection change, ApresProtection brings the list and the sheet up to date. The course
 * operations hold a callback into this object from construction until destruction.
 */
#include "app/mondes/fiche/ContexteFicheProgramme.h"

#include "business/relations/Protections.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "data/basexi/ListeNetBases.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "business/rubriques/Rubrique.h"
#include "editing/commandes/EditionRubriqueFiche.h"
#include "platform/rtl/Possede.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/selection/SourceSelection.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/EditionSemainesCours.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransExtractionProgramme.h"
#include "app/mondes/cours/EditionSemainesAfficheesProgramme.h"
#include "app/mondes/cours/ParametresOperationsCoursProgramme.h"
#include "app/mondes/fiche/AccesCommandesFicheProgramme.h"
#include "app/mondes/fiche/EcransRegroupementFicheProgramme.h"
#include "app/mondes/fiche/MondeCreationCoursProgramme.h"
#include "app/mondes/fiche/PatienceCommandesFicheProgramme.h"
#include "app/mondes/fiche/PreRemplissageCreationProgramme.h"
#include "app/mondes/fiche/SelectionCommandesFicheProgramme.h"
#include "operations/creation/ContexteCreationCours.h"
#include "operations/creation/ParametresCreationCoursBase.h"
#include "operations/creation/RessourcesCreation.h"
#include "runtime/application/Progression.h"
#include "screens/cours/creation/CreationCours.h"
#include "screens/cours/creation/ProtectionCoursSalles.h"
#include "screens/selection/FicheSelection.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "operations/protection/SourceProtectionBase.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// The sort indicator of the owner column among the user's two sort columns, 0 when neither.
uint8_t IndicateurTriProprietaire(const ITriListeCours& ATri)
{
    // The first sort column is tested first, so it wins if the owner column is named in both.
    // ApresProtection hands the value to TrierLesCours and reads 0 as no sort needed.
    if (ATri.PremiereColonneTri() == TypeColonneCours::ColCoursProprietaire)
        return 2;
    if (ATri.SecondeColonneTri() == TypeColonneCours::ColCoursProprietaire)
        return 4;
    return 0;
}

} // namespace

TContexteFicheProgramme::TContexteFicheProgramme(TContexteOperationsCoursProgramme& AOperations, TFonctionFiche AFiches)
    : FOperations(AOperations), FFiches(std::move(AFiches))
{
    // These callbacks capture this and are copied into the collaborators, so the object must stay
    // at one address; the header forbids copying for that reason. They query the operations when
    // called, not now.
    const auto changer = [this](const TypeDomaine& ADomaine) { ChangerDomaineAffichage(ADomaine); };
    const auto contexte = [this] { return FOperations.Contexte(); };
    const auto base = [this] { return FOperations.Base(); };
    FAcces = FairePossede<TAccesCommandesFicheProgramme>(base, changer);
    FSelection = FairePossede<TSelectionCommandesFicheProgramme>(base, [this] { return FOperations.DialogueSelection(); });
    FPatience = FairePossede<TPatienceCommandesFicheProgramme>();
    FEcransListes = FairePossede<TEcransExtractionProgramme>(contexte);
    // The grouping screens are given the list screens by dereferencing FEcransListes, so that
    // member has to be created first. It is also declared first, hence destroyed after them.
    FRegroupement =
        FairePossede<TEcransRegroupementFicheProgramme>(base, *FEcransListes, FOperations.SemainesAffichees());
    FEnvironnementCreation = FairePossede<TMondeCreationCoursProgramme>(base, contexte, changer);
    // The sheet's selected resources (0 stands for none) are what the course commands make
    // present over the active period.
    FOperations.DefinirRessourcesSelectionneesFiche([this] {
        // Empty slots are dropped and the order is kept: a selection of 0, 12, 0, 7 gives 12, 7.
        std::vector<uint32_t> ressources;
        for (const uint32_t r : FEtat.SelectionRessource)
            if (r != 0)
                ressources.push_back(r);
        return ressources;
    });
}

TContexteFicheProgramme::~TContexteFicheProgramme()
{
    // The operations outlive this object and their callback captures this, so it is cleared here;
    // otherwise they would later call into a destroyed object.
    FOperations.DefinirRessourcesSelectionneesFiche({});
}

TypeFicheCours* TContexteFicheProgramme::Fiche(TypeFicheBaseChargee AFiche) const
{
    // A missing sheet provider and a closed base both give null, so callers have a single case to
    // test. The provider is not called at all between bases.
    return FFiches && FOperations.Base() != nullptr ? FFiches(AFiche) : nullptr;
}

// Serves as the callback for both the rights object and the creation environment. Without a course
// sheet or an open base the request is ignored.
void TContexteFicheProgramme::ChangerDomaineAffichage(const TypeDomaine& ADomaine)
{
    // The week editor of the course operations moves the main window's week rows, saves the
    // user's display weeks and refreshes the extraction.
    if (FOperations.FicheCours() != nullptr && FOperations.Base() != nullptr)
        FOperations.EditionSemaines().ChangerDomaineAffichage(ADomaine);
}

Possede<TCommandesFicheProgramme> TContexteFicheProgramme::Commandes(TypeFicheCours* AFiche)
{
    // This is a local copy, so putting another sheet in it leaves the operations' own context on
    // the main sheet. CreerCours uses this to run the edit commands on the creation sheet.
    TContexteOperationsCours operations = FOperations.Contexte();
    if (AFiche != nullptr)
        operations.Fiche = AFiche;
    // The returned object owns the copied operations record and its Contexte refers to it, so the
    // caller must keep the object while using Contexte. FEtat is passed by reference, which lets
    // the selected resources survive from one run to the next.
    return FairePossede<TCommandesFicheProgramme>(operations, *FAcces, *FSelection, *FPatience, FEtat,
                                                  EtatEditionFiche());
}

IEcransRegroupementFiche& TContexteFicheProgramme::EcransRegroupement()
{
    return *FRegroupement;
}

IAccesCommandesFiche& TContexteFicheProgramme::Acces()
{
    return *FAcces;
}

IEcransExtraction& TContexteFicheProgramme::EcransListes()
{
    return *FEcransListes;
}

bool TContexteFicheProgramme::CreerCours(bool AAvecSelection)
{
    TBaseXiOV* base = FOperations.Base();
    if (base == nullptr)
        return false;
    // Stays at its defaults when no selection is wanted. Otherwise the list's kind and selection
    // fill it, and the predicate accepts the resources not protected for this user.
    TypePreRemplissageCreation p;
    if (AAvecSelection)
        p = PreRemplissageSelonListe(*base, FEcransListes->GenreListeCourant(), FEcransListes->SelectionListeCourante(),
                                     [this](uint32_t ARessource) { return !FAcces->RessourceProtegee(ARessource); });
    return CreerCours(p);
}

bool TContexteFicheProgramme::CreerCours(const TypePreRemplissageCreation& APreRemplissage)
{
    TBaseXiOV* base = FOperations.Base();
    TypeFicheCours* creation = Fiche(TypeFicheBaseChargee::Creation);
    if (base == nullptr || creation == nullptr)
        return false;
    TParametresOperationsCoursProgramme& operations = FOperations.Parametres();
    // The adapters from here on are locals whose addresses go into the form's context. They are
    // valid until this method returns, so nothing may keep that context after
    // OuvrirFicheCreationCours comes back.
    TParametresCreationCoursBase parametres(*base, ParametresUtilisateurDeLaBase(base));
    parametres.Traitement = [&operations] { return operations.DomaineTraitement(); };
    parametres.Nom = [&operations](uint32_t ARessource) { return operations.NomRessource(ARessource); };
    parametres.Parametres = [](const QString& AGroupe, const QString& AOnglet) {
        OuvrirFenetreParametres(AGroupe, AOnglet);
    };
    // Subjects take their name from the settings-dependent lookup, other rubrics from the plain
    // resource name. An empty name falls back on the label stored in the rubric, and a null rubric
    // gives an empty text.
    parametres.Libelle = [&operations](const TRubrique* ARubrique) {
        if (ARubrique == nullptr)
            return QString();
        const QString nom = ARubrique->GenreRubrique() == TypeGenreRubrique::RubMatiere
                                ? operations.NomMatiereSelonParametres(ARubrique->NumeroRessource())
                                : operations.NomRessource(ARubrique->NumeroRessource());
        return nom.isEmpty() ? ARubrique->LibelleRubrique : nom;
    };
    TRessourcesCreationBase ressources(*base);
    // False makes this a source for courses; ModifierProtection passes true when it works on
    // rooms.
    TSourceProtectionBase source(*base, false);
    TModificationsProtectionServices modifications(*base);

    TContexteCreationCours c;
    c.FicheCreation = creation;
    c.FichePrincipale = Fiche(TypeFicheBaseChargee::Cours);
    c.Parametres = &parametres;
    c.Ressources = &ressources;
    c.Environnement = FEnvironnementCreation.get();
    c.SourceProtection = &source;
    c.ModificationsProtection = &modifications;
    // The form lends its sheet to the program's selection dialog while it shows.
    c.EchangerEntreeSelection = [this](IEntreeFicheSelection* AEntree) -> IEntreeFicheSelection* {
        TFicheSelection* dialogue = FOperations.DialogueSelection();
        if (dialogue == nullptr)
            return nullptr;
        // The previous entry is returned so that the form can put it back with a second call. Null
        // means either that there is no dialog or that no entry was set before.
        IEntreeFicheSelection* precedente = dialogue->EntreeFiche();
        dialogue->DefinirEntreeFiche(AEntree);
        return precedente;
    };
    // The form's lists are edited by the sheet's edit commands, on the creation sheet.
    c.EditerRubrique = [this, creation](uint32_t AListe, uint32_t ALigne) {
        // Held in a local for the whole edit, because the context passed on refers to a record
        // inside it.
        const Possede<TCommandesFicheProgramme> commandes = Commandes(creation);
        EditerRubriqueFicheCours(commandes->Contexte, AListe, ALigne);
    };
    // The week editor shows the user's calendars and tells the dates of a week.
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(*base);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    TParametresUtilisateur* utilisateur = ParametresUtilisateurDeLaBase(base);
    Possede<TCalendriersUtilisateurConnecte> calendriers;
    // The calendars need both the visibilities and the user's settings. If either is missing, the
    // three calendar callbacks stay unset and the form opens without them.
    if (visibilites && utilisateur)
        calendriers = FairePossede<TCalendriersUtilisateurConnecte>(*visibilites, *utilisateur);
    if (calendriers) {
        c.LierCalendriers = [base, &calendriers](QWidget& AEditeur, bool ALier) {
            // The cast is unchecked: the form must pass its week editor here, since another widget
            // would be undefined behaviour.
            auto& objet = static_cast<TSXSkinObjetDomaine&>(AEditeur);
            if (ALier)
                LierCalendriersObjetDomaine(objet, *base, *calendriers);
            else
                DelierCalendriersObjetDomaine(objet);
        };
        c.SuivreCalendrier = [&calendriers](QWidget& AEditeur, uint32_t ACalendrier) {
            (void)SuivreCalendrierObjetDomaine(static_cast<TSXSkinObjetDomaine&>(AEditeur), *calendriers, ACalendrier);
        };
        // The calendar button opens the calendars page.
        c.EditerCalendriers = [] { AfficherParametresCalendrier(); };
    }
    return OuvrirFicheCreationCours(c, FEtatCreation, APreRemplissage);
}

bool TContexteFicheProgramme::ModifierProtection(bool APourCours)
{
    TBaseXiOV* base = FOperations.Base();
    if (base == nullptr)
        return false;
    std::vector<uint32_t> articles;
    // Courses come from the main sheet, with redundant children left out. Rooms are taken from the
    // current list if it is the room list; with another list nothing is collected and the method
    // returns false.
    if (APourCours) {
        if (TypeFicheCours* fiche = Fiche(TypeFicheBaseChargee::Cours))
            articles = ListerCoursFicheSansFilsRedondants(*fiche);
    } else if (FEcransListes->GenreListeCourant() == TypeGenreListe::GL_Salle) {
        TypeRelationRessources rangee;
        // The selected rows are numbers of relation records, not of rooms, so each is resolved to
        // its second resource. With rows 5 and 8, where 5 leads to room 31 and 8 has 0 there, the
        // result is 31 alone. Rows no longer in the table are skipped too.
        for (uint32_t n : FEcransListes->SelectionListeCourante())
            if (base->XiRelationRessources()->TryGet(n, rangee) && rangee.NumeroRessource2 != 0)
                articles.push_back(rangee.NumeroRessource2);
    }
    if (articles.empty())
        return false;
    TSourceProtectionBase source(*base, !APourCours);
    TModificationsProtectionServices modifications(*base);
    // The refresh is passed as a callback, so the dialog code decides when it runs.
    return ModifierProtectionSelection(APourCours, articles, source, modifications,
                                       [this, APourCours] { ApresProtection(APourCours); });
}

void TContexteFicheProgramme::ApresProtection(bool APourCours)
{
    // Sorting comes before the redraw so that the list is shown in its new order. If the owner is
    // the second sort column, the indicator is 4 and the list is sorted again with it; if it is
    // neither, the order is left alone. The course sheet is shown again for courses, not for
    // rooms.
    TContexteOperationsCours contexte = FOperations.Contexte();
    // The owner column of the course list may have changed its order.
    if (APourCours)
        if (const uint8_t indicateur = IndicateurTriProprietaire(contexte.Tri))
            contexte.Tri.TrierLesCours(indicateur, true);
    contexte.Ecrans.ActualiserAffichageCourant(true, false);
    if (APourCours)
        contexte.Ecrans.AfficherFicheCours(true);
}

} // namespace orv
