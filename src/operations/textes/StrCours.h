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
