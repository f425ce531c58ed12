// The rows of the booking requests, absences, calls, course programmes, courses of a resource,
// people (identity, groups, parents, apprenticeship teachers) and students; each with its print
// dialogs.

#include "app/famillesprogramme/FamillesProgramme.h"
#include "app/famillesprogramme/LignesFamillesProgramme.h"
#include "app/mondes/absences/EcransAbsences.h"
#include "app/mondes/absences/ImpressionAbsences.h"
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "app/mondes/appels/EcransAppels.h"
#include "app/mondes/appels/ImpressionFeuillesPresence.h"
#include "app/mondes/cfa/EcransListesProfesseursCFA.h"
#include "app/mondes/cfa/ImpressionListesProfesseursCFA.h"
#include "app/mondes/coursmanques/EcransCoursManques.h"
#include "app/mondes/coursmanques/ImpressionCoursManques.h"
#include "app/mondes/coursressource/EcransCoursRessource.h"
#include "app/mondes/coursressource/ImpressionCoursRessource.h"
#include "app/mondes/coursressource/ImpressionDebutCours.h"
#include "app/mondes/demandes/EcransDemandes.h"
#include "app/mondes/demandes/ImpressionDemandes.h"
#include "app/mondes/identite/EcransIdentite.h"
#include "app/mondes/identite/ImpressionFichesRenseignement.h"
#include "app/mondes/impression/ImpressionEtatsParticuliers.h"
#include "app/mondes/listeeleves/EcransListeEleves.h"
#include "app/mondes/listeeleves/ImpressionDiplomeEleve.h"
#include "app/mondes/listeeleves/ImpressionListeEleves.h"
#include "app/mondes/listegroupes/EcransListeGroupes.h"
#include "app/mondes/listegroupes/ImpressionListeGroupes.h"
#include "app/mondes/listegroupes/MondeListeGroupeProgramme.h"
#include "app/mondes/listeparents/EcransListeParents.h"
#include "app/mondes/listeparents/ImpressionListeParents.h"
#include "app/mondes/parents/EcransParents.h"
#include "app/mondes/parties/ImpressionGroupeParties.h"
#include "app/mondes/programmes/EcransProgrammes.h"
#include "app/mondes/programmes/ImpressionProgramme.h"
#include "app/mondes/publipostage/EcransPublipostage.h"
#include "app/mondes/scolarite/AppartenancesEleveProgramme.h"
#include "app/mondes/scolarite/EcransFicheEleve.h"
#include "app/mondes/sms/EcransSMS.h"
#include "display/menus/gestion/CommandesPublipostage.h"
#include "display/menus/gestion/GestionMenus.h"
#include "operations/fiche/FicheCours.h"
#include "printing/communs/ListesImpression.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// The lists' e-mail command on the current list, from an identity tab's e-mail request.
std::function<void()> EnvoyerEmailListeCourante(const TContexteFamillesProgramme& AContexte)
{
    return [gestion = AContexte.GestionMenus] {
        if (TGestionMenus* g = gestion ? gestion() : nullptr)
            (void)g->Publipostage().EnvoyerEmailListeCourante(false, false);
    };
}

// The timetable print dialogs' world of the open base.
std::function<TMondeImpressionEmploiProgramme*()> Emploi(TFamillesProgramme& AFamilles)
{
    return [&AFamilles] { return AFamilles.ImpressionsEmploi(); };
}

} // namespace

namespace familles {

// The list of booking requests of the "DEMANDE" tab (the menus' request commands reach it), the
// follow-up, and their print dialogs.
void Demandes(TFamillesProgramme& AFamilles)
{
    auto& demandes = AFamilles.Ajouter(CreerEcransDemandes(AFamilles.Registre(), *AFamilles.Contexte().Operations));
    AFamilles.Nommees.Demandes = &demandes;
    auto& suivi = AFamilles.Ajouter(CreerEcransSuiviDemandes(AFamilles.Registre(), demandes));
    (void)AFamilles.Garder(FairePossede<TImpressionDemandes>(AFamilles.Impressions(), AFamilles.Catalogue(),
                                                           [&demandes] { return demandes.Monde(); },
                                                           [&suivi] { return suivi.Monde(); }));
}

// The absence list over the student lists' rows (its letters through the mail merge with the SMS
// dialogs), its grid, and its print dialog.
void Absences(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    auto& absences = AFamilles.Ajouter(CreerEcransAbsences(
        AFamilles.Registre(), [&AFamilles] { return AFamilles.LignesEtudiants(); },
        [fenetre = c.FenetreFicheCours] {
            if (TGestionFicheCours* f = fenetre ? fenetre() : nullptr)
                f->MasquerFicheCours();
        },
        AFamilles.Nommees.Publipostage->AvecDialogueCourrier(DialoguesMessagesSMS(*AFamilles.Nommees.SMS))));
    AFamilles.Nommees.Absences = &absences;
    (void)AFamilles.Ajouter(CreerEcransGrilleAbsence(AFamilles.Registre(), absences));
    AFamilles.GarderImpression<TImpressionAbsences>(absences);
}

// The displays of calls of the "ABSENCES" work group, over what they keep from one base to the
// next (kept beyond the families: the calls' family reads it until it goes).
void Appels(TFamillesProgramme& AFamilles)
{
    TEtatAppels& etat = AFamilles.GarderAuDela(FairePossede<TEtatAppels>());
    AFamilles.Nommees.EtatAppels = &etat;
    auto& appels = AFamilles.Ajouter(CreerEcransAppels(AFamilles.Registre(), *AFamilles.Contexte().Operations, etat));
    (void)AFamilles.Garder(FairePossede<TImpressionFeuillesPresence>(AFamilles.Impressions(), [&appels] { return appels.Monde(); }));
}

// The teachers' course programmes, printed over the programmes display's world.
void Programmes(TFamillesProgramme& AFamilles)
{
    auto& programmes = AFamilles.Ajouter(CreerEcransProgrammes(AFamilles.Registre(), *AFamilles.Contexte().Operations));
    AFamilles.GarderImpression<TImpressionProgramme>(programmes);
}

// The course starts of the teachers and classes tabs, their print dialogs over the timetable
// print dialogs' world, and the special states of the courses the user chose: the course list's
// selection while it is the current list, the course sheet's courses otherwise.
void CoursRessource(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    auto& cours = AFamilles.Ajouter(CreerEcransCoursRessource(AFamilles.Registre(), *c.Operations));
    AFamilles.Nommees.CoursRessource = &cours;
    (void)AFamilles.Garder(FairePossede<TImpressionCoursRessource>(AFamilles.Impressions(), AFamilles.Catalogue(), cours, Emploi(AFamilles)));
    (void)AFamilles.Garder(FairePossede<TImpressionDebutCours>(AFamilles.Impressions(), AFamilles.Catalogue(), cours, Emploi(AFamilles)));
    (void)AFamilles.Garder(FairePossede<TImpressionEtatsParticuliers>(
        AFamilles.Impressions(), Emploi(AFamilles), [fiche = c.FicheCours]() -> std::vector<uint32_t> {
            std::vector<uint32_t> choisis;
            if (GenreListeCourante() == TypeGenreListe::GL_Cours) {
                for (const uint32_t n : InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection)
                    choisis.push_back(n);
                return choisis;
            }
            if (TypeFicheCours* f = fiche ? fiche() : nullptr)
                choisis.assign(f->Cours.begin(), f->Cours.end());
            return choisis;
        }));
}

// The identity of teachers (its e-mail request runs the lists' e-mail command), and the
// information sheets of students and teachers over its world.
void Identite(TFamillesProgramme& AFamilles)
{
    auto& identite = AFamilles.Ajouter(CreerEcransIdentite(AFamilles.Registre(), EnvoyerEmailListeCourante(AFamilles.Contexte())));
    (void)AFamilles.Garder(
        FairePossede<TImpressionFichesRenseignement>(AFamilles.Impressions(), identite, Emploi(AFamilles), &CreerAppartenancesEleve));
}

// The group list, its print, and the print of the parts of groupings over its base and settings.
void ListeGroupes(TFamillesProgramme& AFamilles)
{
    auto& groupes = AFamilles.Ajouter(CreerEcransListeGroupes(AFamilles.Registre(), *AFamilles.Contexte().Selection));
    (void)AFamilles.Garder(FairePossede<TImpressionListeGroupes>(AFamilles.Impressions(), AFamilles.Catalogue(),
                                                               [&groupes] { return groupes.Monde(); },
                                                               &TFamillesProgramme::ListesImpression));
    (void)AFamilles.Garder(FairePossede<TImpressionGroupeParties>(
        AFamilles.Impressions(), AFamilles.Catalogue(),
        TSourcesImpressionParties{[&groupes]() -> TBaseXiOV* { return groupes.Monde() ? &groupes.Monde()->Base() : nullptr; },
                                  [&groupes]() -> TParametresUtilisateur* {
                                      return groupes.Monde() ? &groupes.Monde()->Parametres() : nullptr;
                                  },
                                  [&groupes]() -> TCatalogueColonnes* {
                                      return groupes.Monde() ? groupes.Monde()->Catalogue() : nullptr;
                                  }},
        &TFamillesProgramme::ListesImpression));
}

// The parents list and its print, and the parents tab of the student record.
void Parents(TFamillesProgramme& AFamilles)
{
    auto& liste = AFamilles.Ajouter(CreerEcransListeParents(AFamilles.Registre()));
    AFamilles.GarderImpression<TImpressionListeParents>(liste);
    AFamilles.Nommees.Parents = &AFamilles.Ajouter(CreerEcransParents(AFamilles.Registre()));
}

// The apprenticeship teachers' lists (their sorts read the occupancy model), the weekly
// follow-up, and their print.
void ProfesseursCFA(TFamillesProgramme& AFamilles)
{
    auto& cfa = AFamilles.Ajouter(CreerEcransListesProfesseursCFA(AFamilles.Registre(), *AFamilles.Contexte().Selection,
                                                                [&AFamilles] { return AFamilles.ModeleOccupation(); }));
    (void)AFamilles.Ajouter(CreerEcransSuiviHebdomadaireCFA(AFamilles.Registre(), cfa));
    AFamilles.GarderImpression<TImpressionListesProfesseursCFA>(cfa);
}

// The student lists over the student lists' rows, their prints, the selection's and the
// display's student lists, and the student record screen (identity, schooling and parents tabs;
// its identity tab's e-mail request runs the lists' e-mail command, as the teachers' does).
void Eleves(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    const auto lignes = [&AFamilles] { return AFamilles.LignesEtudiants(); };
    auto& eleves = AFamilles.Ajouter(CreerEcransListeEleves(AFamilles.Registre(), *c.Selection, lignes));
    AFamilles.GarderImpression<TImpressionListeEleves>(eleves);
    (void)AFamilles.Garder(FairePossede<TImpressionDiplomeEleve>(AFamilles.Impressions(), AFamilles.Catalogue(),
                                                               [&eleves] { return eleves.Monde(); },
                                                               &TFamillesProgramme::ListesImpression));
    (void)AFamilles.Ajouter(CreerEcransElevesSelection(AFamilles.Registre(), *c.Selection, lignes));
    (void)AFamilles.Ajouter(CreerEcransAffEleves(AFamilles.Registre(), *c.Selection, lignes));
    (void)AFamilles.Ajouter(CreerEcransFicheEleve(
        AFamilles.Registre(),
        [&AFamilles](QWidget* AParent) {
            return AFamilles.Nommees.Parents ? CreerOngletParents(*AFamilles.Nommees.Parents, AParent) : TCadreParentsEleve{};
        },
        EnvoyerEmailListeCourante(c)));
}

// The missed courses and the absence report of the students tab, and their print dialogs over
// the timetable print dialogs' world.
void CoursManques(TFamillesProgramme& AFamilles)
{
    auto& manques = AFamilles.Ajouter(CreerEcransCoursManques(
        AFamilles.Registre(), [&AFamilles] { return AFamilles.LignesEtudiants(); },
        [&AFamilles]() -> IMondeListeAbsenceEleve* {
            return AFamilles.Nommees.Absences ? AFamilles.Nommees.Absences->Monde() : nullptr;
        }));
    AFamilles.Nommees.CoursManques = &manques;
    (void)AFamilles.Garder(FairePossede<TImpressionCoursManques>(AFamilles.Impressions(), manques, Emploi(AFamilles)));
}

} // namespace familles

} // namespace orv
