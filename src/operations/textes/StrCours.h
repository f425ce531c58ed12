#pragma once
// TStrCours: the short texts that show one course in the course list, on the course sheet, in
// printed lists, call sheets and the missed-courses list: day and hour, subject, teachers,
// classes or groups, rooms, cursus, computed head-count, T2 weighting, last operation and the
// reason why an automatic placement failed. Each text follows the connected user's label
// settings for the place it is shown in (list, sheet, grid), so the same course reads
// differently for two users.
//
//   TStrCours textes(base, parametres);
//   textes.StrSallesDuCours(cours, false, TypeGenreAffichage::GA_Liste);   // "Labo(2), 101"
//
// The texts reuse the routines of business/textes (place, teachers' course list, rooms with
// their repeat counts) and add what they lack. A course number that does not exist (a list row
// painted after its course was deleted) gives empty texts, never an exception. Every cursor
// moved is put back.
// Threads: the user-interface thread only.
//
// The course texts (`operations/textes`, `TStrCours`) are made over the base and the user's
// settings they are handed, on top of the routines of `business/textes`; a course number that no
// longer exists reads empty, since a list row may be painted after its course was deleted. The sort
// of the course list lives with the resource sorts in `rules/tri`: one key function per column, the
// state of the sort (`TEtatTriCours`) kept by whoever shows the list, and what the sort asks of the
// floors above (keeping the course sheet across a sort through the course operations, the refresh
// of the current display's list) through `IMondeTriCours`, which start-up installs and tests fake;
// the waiting box a long sort runs behind is the caller's too, handed in as a `TAvecPatience`
// (`runtime/application/AvecPatience.h`; empty: no box), so the sorts open no dialog. The
// extraction commands (`rules/extraction`) write their marks straight into the in-memory tables and
// the user's sets, never through a service; what they need of the screens (the course sheet, the
// waiting box, the display engine, the week editor) comes in through `IEcransExtraction` and
// `IEditionSemainesAffichees`, handed in a `TContexteExtraction`. The same library holds the
// working state of the room-group composition screen (`TCompositionGroupeSalles`): the group's
// needs on two yearly grids, its 100 list rows on a `TTableauCardinaux`, the candidate rooms, the
// user's course extraction kept in a family member while the group's courses are shown, and the new
// composition sent through the room-service wrappers; the screen owns it while shown and forwards
// `RestaurerExtractionGeneration` to it. The date dialog of the extractions of a day
// (`screens/selection`, `TFicheSaisieDate`) keeps Qt Widgets in its sources and internal header;
// its public header only declares `SaisirJourExtraction`, and `ExtraireDuJour` runs the day's
// extraction once a date is validated. The placement-property and course-state dialogs
// (`screens/cours/creation`) keep Qt Widgets in their sources and internal headers: the public
// headers only declare `ChoisirProprietesPlacement`, `ChoisirModificationEtatCours`; the
// enumeration of the state actions (`TypeModificationEtatCours`) lives in `business/services`, read
// by both the dialog and the course operations. The protection of courses and rooms
// (`operations/protection`) keeps the access-rights dialog's state without widgets
// (`TEtatProtection`: the lines of users and groups, their marks and toggling, the changes sent on
// validation) over what it reads (`ISourceProtection`, answered over the open base and the users
// base by `TSourceProtectionBase`) and what it changes (`IModificationsProtection`, over the open
// base's course and resource services; each change answers a `TStatut` with the service's reason,
// the validation goes on past a refusal and answers how many were refused and the first reason,
// which the dialog shows and the creation of copies tells per copy); the rules of the course
// creation form (`operations/creation`: validation, weeks carried to the rubrics, head counts and
// weekly excesses, grid drags, the creation of the copies, the selection dialog's entry
// `TEntreeFicheCreation`) read the resources through `IRessourcesCreation` and everything else the
// form needs through `IParametresCreationCours` and `IMondeCreationCours`, handed in a
// `TContexteCreationCours` (the program reads the base and the user's settings through
// `TParametresCreationCoursBase`, the resources through `TRessourcesCreationBase`); both lie below
// `screens/cours/creation`, whose `TFicheProtection` and `TFicheCreation` lay them out. The
// program's answers to `TContexteOperationsCours` and to `IMondeTriCours` live in
// `app/mondes/cours` (the user's settings and rights, the message box and confirmation panels, the
// two dialogs, the sort over `TrierLesCours`, the placeable-lessons cache); start-up
// (`app/demarrage/OperationsCoursDemarrage`) makes and installs them with the application object
// and removes them at its end.

#include "domain/enums/Enumerations.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;

class TStrCours
{
public:
    TStrCours(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres);

    // Day and start hour of a placed course, with " - " and the end hour when asked; the text
    // of "SupConstNon_placé3" for a course to place or in failure; empty for a parent or a
    // course that cannot be placed.
    QString StrJourEtHeureDuCours(uint32_t ANumeroCours, bool AAvecHeureFin) const;
    QString StrMatiereDuCours(uint32_t ANumeroCours, TypeGenreAffichage AGenreAffichage) const;
    // On the weeks (their meeting with the course's weeks, unless the course is mobile).
    QString StrProfesseursDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  TypeGenreAffichage AGenreAffichage) const;
    // Its groups on the weeks, else its classes, TD groups and options; on the user's weeks.
    QString StrClassesDuCours(uint32_t ANumeroCours, TypeGenreAffichage AGenreAffichage) const;
    QString StrClassesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                        TypeGenreAffichage AGenreAffichage) const;
    // A room booked n times in a row reads once followed by "(n)". With
    // AAvecForcageTousLesChamps even the first name follows ", ". AProtectionSurSalles tells
    // whether one of the rooms is protected against the connected user.
    QString StrSallesDuCours(uint32_t ANumeroCours, bool AAvecForcageTousLesChamps,
                             TypeGenreAffichage AGenreAffichage) const;
    QString StrSallesDuCours(uint32_t ANumeroCours, bool& AProtectionSurSalles, bool AAvecForcageTousLesChamps,
                             TypeGenreAffichage AGenreAffichage) const;
    QString StrSallesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool& AProtectionSurSalles,
                                       bool AAvecForcageTousLesChamps, TypeGenreAffichage AGenreAffichage) const;
    // Only for a course in failure (not a parent) with a known reason; the overflow and
    // free-place reasons name the blocking resource and read empty without one.
    QString StrRaisonEchecCoursNumero(uint32_t ANumeroCours) const;
    QString StrCursusDuCours(uint32_t ANumeroCours) const;
    // The number in decimal, empty for 0; AValeurEffectifCalcule receives the number.
    QString StrEffectifCalculeDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                      int32_t& AValeurEffectifCalcule) const;
    QString StrPonderationT2DuCours(uint32_t ANumeroCours) const;
    QString StrDerniereModifDuCours(uint32_t ANumeroCours) const;

private:
    bool Existe(uint32_t ANumeroCours) const;
    // The weeks a resource list of the course is read on: the weeks given, met with the
    // course's weeks unless it is mobile.
    TypeDomaine SemainesRessources(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
    QString NomRessourceEchec(uint32_t ARessource, TypeGenreRessource AGenre) const;

    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
};

} // namespace orv
