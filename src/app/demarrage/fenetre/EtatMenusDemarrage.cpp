#include "app/demarrage/fenetre/EtatMenusDemarrage.h"

#include "app/commandesmenus/VisibiliteProgramme.h"
#include "app/mondes/demandes/EtatMenusDemandes.h"

#include "business/feries/JoursFeries.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/etat/ObjetDomaineMenus.h"
#include "display/menus/etat/PasseEtatMenus.h"
#include "display/principal/EcranPrincipal.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "rules/traitement/ParametresTraitement.h"
#include "screens/listes/visibilite/VisibiliteListeCourante.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesSalles.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QTimer>

namespace orv {

namespace {

// The course sheet's share of the menus' context.
void RemplirFiche(const TypeFicheCours* AFiche, TBaseXiOV* ABase, TContexteEtatMenus& C)
{
    TEtatFicheCoursMenus& f = C.Fiche;
    f.Existe = AFiche != nullptr;
    if (!AFiche)
        return;
    f.ContientCoursBase = AFiche->ContientAuMoinsUnCoursBase();
    f.NbCours = int32_t(AFiche->Cours.size());
    f.NbCoursFils = AFiche->NbCoursFils;
    f.NbCoursPeres = AFiche->NbCoursPeres;
    f.NbCoursVerrouilles = AFiche->NbCoursVerrouilles;
    f.NbCoursPoses = AFiche->NbCoursPoses;
    f.NbCoursNonPlaces = AFiche->NbCoursNonPlaces;
    f.NbCoursEnEchec = AFiche->NbCoursEnEchec;
    f.NbCoursNonPlacables = AFiche->NbCoursNonPlacables;
    f.TousPlaces = f.NbCours > 0 && f.NbCoursNonPlaces == 0 && f.NbCoursEnEchec == 0;
    // What the courses of the sheet say: the two call commands (one sets the mandatory call
    // where a course lacks it, the other clears it where a course has it), the number of
    // sessions (a mobile child course) and the room search of a single course.
    if (ABase && ABase->XiCours())
        for (const uint32_t numero : AFiche->Cours) {
            TypeCours cours;
            if (!ABase->XiCours()->TryGet(numero, cours))
                continue;
            (cours.AppelOblig ? f.PresenceObligatoire : f.PresenceNonObligatoire) = true;
            if (cours.CoursMobile && cours.ParenteCours == TypeParenteCours::CoursFils)
                f.CoursMobileAvecPere = true;
            // Finding a room for a single course is worth it unless the course runs on every
            // week of the year within the session's weeks.
            if (f.NbCours == 1)
                if (const TParametresTraitement* traitement = AFiche->Contexte().Traitement())
                    f.DomaineCoursRestreint =
                        !((cours.DomaineCours & traitement->GetDomaine(TypeSelectionDomaineTraitement::dt_Seance)) == DomainePlein);
        }
    // The grouping commands read how many rubrics of the group, class, part and option kinds
    // the single course's sheet shows, each kind's heading included.
    for (const TypeGenreRubrique genre : {TypeGenreRubrique::RubGroupe, TypeGenreRubrique::RubClasse,
                                          TypeGenreRubrique::RubTD, TypeGenreRubrique::RubOption})
        f.NiveauxRegroupement[size_t(genre)] = int32_t(AFiche->NombreRubriquesDuGenre(genre));
    // Unplacing the selection is refused on imposed courses when the user locks that state (the
    // single-selection set for one locked course, the multiple-selection set otherwise).
    if (const TParametresUtilisateur* parametres = DonnerParametresUtilisateur())
        f.VerrouillageSurImpose =
            parametres->EtatsOuLeVerrouillageEstActif(f.NbCoursVerrouilles == 1).Contient(TypeEtatCours::Impose);
}

void RemplirBase(TContexteEtatMenus& C)
{
    TBaseXiOV* base = C.BaseChargee ? DonnerBaseXiOVCourante() : nullptr;
    if (!base)
        return;
    if (const TParametresConfiguration* configuration = base->ParametresConfiguration()) {
        C.ActivationCFA = configuration->FActivationCFA;
        C.GestionParEleves = configuration->FGestionParEleves;
    }
    C.TableCoursNonVide = TXi::GetNombreArticles(base->XiCours()) > 0;
    C.TableFamillesNonVide = TXi::GetNombreArticles(base->XiFamille()) > 0;
    // The classes' list: is one of the selected resources a class proper (not a part or an
    // option)? The relations are read without moving the tables' cursors. Assigning a cursus
    // needs the selected classes to share one calendar.
    if (C.Genre == TypeGenreListe::GL_Classe && base->XiRessource()) {
        C.ClasseSelectionnee = false;
        bool premier = true;
        uint32_t calendrier = 0;
        C.ClassesMemeCalendrier = true;
        for (const uint32_t relation : InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection) {
            TypeRessource ressource;
            const uint32_t numero = TRelationRessources::NumeroRessourceDeRelation(*base, relation);
            if (numero == 0 || !base->XiRessource()->TryGet(numero, ressource))
                continue;
            if (ressource.Genre == TypeGenreRessource::Classe)
                C.ClasseSelectionnee = true;
            if (!premier && ressource.NumeroCalendrier != calendrier)
                C.ClassesMemeCalendrier = false;
            premier = false;
            calendrier = ressource.NumeroCalendrier;
        }
        C.ClassesMemeCalendrier = C.ClassesMemeCalendrier && !premier;
    }
    // The rooms' list: the number of occurrences is given to room groups and to rooms outside
    // any group, so one such room must be selected.
    if (C.Genre == TypeGenreListe::GL_Salle && base->RequetesSalles()) {
        const TRequetesSalles& salles = *base->RequetesSalles();
        for (const uint32_t relation : InfosListes()[size_t(TypeGenreListe::GL_Salle)].Selection) {
            const uint32_t numero = TRelationRessources::NumeroRessourceDeRelation(*base, relation);
            if (numero != 0 && (salles.EstUnGroupeDeSalles(numero) || salles.NumeroGroupeDeSalles(numero) == 0)) {
                C.SalleGroupeOuLibre = true;
                break;
            }
        }
    }
    // The request commands: processing needs a selected request the user may process as a
    // recipient, cancelling one he may cancel as its requester.
    if (C.Genre == TypeGenreListe::GL_DemandeReservation || C.Genre == TypeGenreListe::GL_SuiviDeDemandes) {
        std::vector<uint32_t> selection;
        for (const uint32_t n : InfosListes()[size_t(C.Genre)].Selection)
            selection.push_back(n);
        const TEtatMenusDemandes demandes = EtatMenusDemandes(*base, selection);
        C.DemandesModifiables = demandes.DemandesModifiables;
        C.SalleAffectable = demandes.SalleAffectable;
        C.DemandesAnnulables = demandes.DemandesAnnulables;
        C.UneDemandeSelectionnee = demandes.UneDemandeSelectionnee;
    }
    // The data-filtering commands: making visible needs a hidden element in the selection,
    // hiding a visible one, showing everything a hidden element of the list's kind.
    if (const TContexteVisibilite visibilite = ContexteVisibiliteProgramme(base); visibilite.Base) {
        std::vector<uint32_t> selection;
        for (const uint32_t n : InfosListes()[size_t(C.Genre)].Selection)
            selection.push_back(n);
        C.FiltreRendreVisible = SelectionContientElementNonVisible(visibilite, C.Genre, selection);
        C.FiltreRendreNonVisible = SelectionContientElementVisible(visibilite, C.Genre, selection);
        C.FiltreRendreTousVisibles = BaseContientElementNonVisible(visibilite, C.Genre);
    }
}

} // namespace

TEtatMenusDemarrage::TEtatMenusDemarrage(TFicheMenus& AMenus, std::function<TypeFicheCours*()> AFicheCours,
                                         std::function<bool()> ACoursDeRessourceActif)
    : FMenus(AMenus), FFicheCours(std::move(AFicheCours)), FCoursDeRessourceActif(std::move(ACoursDeRessourceActif)),
      FObjetDomaine(FairePossede<TObjetDomaineMenus>(*AMenus.TimerException()))
{
    TSourceEtatMenus source = TSourceEtatMenus::Programme(
        [] { return TEtatFichierBaseMenus{EstNetBaseAssignee(0), EstNetBaseChargee(0)}; },
        [] { return DonnerBaseXiOVCourante(); }, [] { return DonnerGestionUtilisateurConnecte(); });
    const auto rassembler = source.Rassembler;
    source.Rassembler = [this, rassembler](TContexteEtatMenus& C) {
        rassembler(C);
        RemplirFiche(C.BaseChargee ? FFicheCours() : nullptr, C.BaseChargee ? DonnerBaseXiOVCourante() : nullptr, C);
        RemplirBase(C);
        C.AffichageServicesActif = AffichageServicesMontre();
        C.AffichageCoursDeRessourceActif = FCoursDeRessourceActif && FCoursDeRessourceActif();
        C.LignesServicesSelectionnees = LignesServicesSelectionnees();
        C.EcranSuiviHebdoAffiche = SuiviHebdomadaireCFAAffiche();
        C.LignesSuiviHebdoSelectionnees = LignesSuiviHebdomadaireCFASelectionnees();
        const auto repondre = [](const TFicheMenus::TCommandeDisponible& AQuestion) { return AQuestion && AQuestion(0); };
        C.SelectionPartielle = repondre(FMenus.OnCmdSelectionPartielEnabled);
        C.PlacerAmenager = repondre(FMenus.OnCmdPlacerAmenagerEnabled);
        C.PermuterDeuxSeances = repondre(FMenus.OnCmdPermuterDeuxSeanceEnabled);
        C.SelectionnerPremiereGrille = repondre(FMenus.OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled);
    };
    source.MettreAJourObjetDomaine = [this] {
        TEcranPrincipal* ecran = EcranPrincipal();
        if (!ecran || !FPasse)
            return;
        const TContexteEtatMenus& m = FPasse->Contexte();
        TContexteObjetDomaine c;
        c.ObjetPrincipal = &ecran->ObjetDomainePrincipal();
        c.BaseOuverte = m.BaseOuverte;
        c.ActivationCFA = m.ActivationCFA;
        c.ModeAcces = m.ModeAcces;
        c.ContexteCours = m.ContexteCours;
        c.ContexteRessource = m.ContexteRessource;
        c.Genre = m.Genre;
        c.NombreSelection = m.NombreSelectionCourante;
        c.D1 = m.D1;
        c.D2 = m.D2;
        c.AffichageCoursDeRessourceActif = m.AffichageCoursDeRessourceActif;
        c.AffichageServicesActif = m.AffichageServicesActif;
        c.LignesServicesSelectionnees = m.LignesServicesSelectionnees;
        c.NbCours = m.Fiche.NbCours;
        c.NbCoursPeres = m.Fiche.NbCoursPeres;
        c.ContientCoursBase = m.Fiche.ContientCoursBase;
        c.SelectionPartielle = m.SelectionPartielle;
        if (const TypeFicheCours* fiche = m.BaseOuverte ? FFicheCours() : nullptr)
            c.Editabilite = fiche->EditabiliteFiche;
        if (TBaseXiOV* base = m.BaseOuverte ? DonnerBaseXiOVCourante() : nullptr)
            if (TParametresTemps* temps = base->ParametresTemps()) {
                c.DomaineVerrouillage = temps->DomaineVerrouillage();
                if (temps->PremiereDate().Valeur() > 0)
                    c.PremierJour = DateToStr(temps->PremiereDate(), FormatSettingsFrancais());
                c.SemainesFeriees = SemainesFerieesDuDomaine(*base, DomainePlein);
                // The one course of the sheet, placed: the weeks in which the day of its place is
                // a public holiday.
                const TypeFicheCours* fiche = FFicheCours();
                TypeCours cours;
                if (fiche && fiche->Cours.size() == 1 && base->XiCours() &&
                    base->XiCours()->TryGet(*fiche->Cours.begin(), cours) && cours.Place < temps->NONPLACE()) {
                    c.UnCoursPlace = true;
                    const TypeJourOV jour = TRequetesParametresTemps(temps).PlaceDansLaGrilleEnJourOV(cours.Place);
                    c.FeriesCoursPlace = DomaineFerieDuJour(*base, jour, cours.DomainePotentiel, temps->PremiereDate());
                }
            }
        if (const TParametresUtilisateur* parametres = DonnerParametresUtilisateur()) {
            c.DomaineAffichage = parametres->DomaineAffichage();
            c.PlacementSurJourFerie = parametres->PlacementSurJourFerie();
        }
        FObjetDomaine->Executer(ecran->ObjetDomaine(), c);
    };
    FPasse = FairePossede<TPasseEtatMenus>(AMenus, std::move(source));
    // The form's timer runs this command at each tick.
    AMenus.DefinirGestionnaire(TypeCommandeMenu::TimerExceptionTimer,
                               [this](QAction*) { FObjetDomaine->TimerExceptionTimer(); });
    FMenus.PasseEtatMenus = [this] { FPasse->Executer(); };
}

TEtatMenusDemarrage::~TEtatMenusDemarrage()
{
    FMenus.PasseEtatMenus = {};
    FMenus.DefinirGestionnaire(TypeCommandeMenu::TimerExceptionTimer, {});
}

} // namespace orv
