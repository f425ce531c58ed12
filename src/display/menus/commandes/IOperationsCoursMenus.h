#pragma once
// The course operations and the course sheet as the course commands reach them.

#include "display/menus/commandes/TypesCommandesMenus.h"

#include <QString>

#include <optional>

namespace orv {

// What grouping courses under a parent gave.
struct TRegroupementSousPere
{
    // The courses could be grouped; otherwise Raisons says why.
    bool Possible = false;
    QString Raisons;
    // The course service refused the grouping.
    bool Echec = false;
    // The course answered is a parent (a simple grouping needs none).
    bool PereRetourne = false;
    // A parent course was already among the sheet's courses.
    bool PereDejaSelectionne = false;
};

class IOperationsCoursMenus
{
public:
    virtual ~IOperationsCoursMenus() = default;
    // The sheet's courses without deleted ones and redundant children; AAvecFils: parents
    // replaced by their children.
    virtual TListeNumeros CoursFiche(bool AAvecFils) = 0;
    // The active-weeks text that ends a confirmation (" ?" when it adds nothing).
    virtual QString TexteDomaineFiche() = 0;
    // The common number of sessions of those courses, nothing when they differ.
    virtual std::optional<int32_t> NombreSeancesCommun(const TListeNumeros& ACours) = 0;
    // The kind of the sheet's only course.
    virtual int32_t GenreCours(int32_t ACours) = 0;

    virtual void Executer(TypeOperationCours AOperation) = 0;
    virtual void Modifier(TypeProprieteCours APropriete, const TListeNumeros& ACours, int32_t AValeur) = 0;
    // AModeSeances: 0 none, 1 mobile, 2 cumulable.
    virtual void ModifierProprietesPlacement(const TListeNumeros& ACours, bool AVariable, int32_t AModeSeances) = 0;
    virtual void AjouterSeance(int32_t ACours) = 0;
    virtual void RemplacerRessources(const TListeRessourcesMenus& ASalles, bool ARemplacer) = 0;
    virtual void CreerCoursParRessource(const TListeRessourcesMenus& ARessources) = 0;
    // Reloads those courses into the sheet; saves and restores the current course.
    virtual void RechargerFiche(const TListeNumeros& ACours) = 0;
    virtual void TrierCours() = 0;
    // Groups the courses under a parent when they can be, refreshes the course list and loads
    // the parent (or the courses) into the sheet; nothing when the operation did not run.
    virtual std::optional<TRegroupementSousPere> RegrouperSousPere(const TListeNumeros& ACours) = 0;
    // Whether the sheet holds an unplaced course.
    virtual bool FicheAvecCoursNonPlace() = 0;
    // Shows the sessions of the one teaching service those courses' sessions belong to over the
    // user's, the sheet's and the year's weeks; false when they belong to several services.
    virtual bool AfficherDetailService(const TListeNumeros& ACours) = 0;
};

} // namespace orv
