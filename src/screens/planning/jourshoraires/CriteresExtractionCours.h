#pragma once
// The criteria the course extraction dialog fills and the extraction reads: the action, the
// course states, splitting and placement properties, the weeks, the time ranges chosen on the
// day-by-time grid and the other filters. The record belongs to whoever runs the extraction
// (its values stay from one opening of the dialog to the next); nothing here is process-wide.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

enum class TypeActionExtraction : uint8_t { Remplacer = 0, Ajouter = 1, Enlever = 2 };

struct TCriteresExtractionCours
{
    TypeActionExtraction ActionExtraction = TypeActionExtraction::Remplacer;

    // Course states; all true when no box is checked.
    bool ExtractionVerrouilles = true;
    bool ExtractionPlaces = true;
    bool ExtractionNonPlaces = true;
    bool ExtractionNonPlacables = true;
    bool ExtractionEnEchec = true;
    // Splitting; both true when neither box is checked.
    bool ExtractionFractionnes = true;
    bool ExtractionNonFractionnes = true;
    // Placement properties; all true when neither parent box is checked.
    bool ExtractionToutesProprietesPlacement = true;
    bool ExtractionFixeNonMobiles = true;
    bool ExtractionFixeMobiles = true;
    bool ExtractionVariableDeterminees = true;
    bool ExtractionVariableMobiles = true;
    bool ExtractionVariableCumulables = true;

    // Resources: a course has all of the criteria's resources, or at least one of them.
    bool AuMoinsUneRessource = false;
    bool ExtractionAuMoinsUneRubrique = true;
    std::set<uint32_t> ExtractionSousFamilles;
    bool ExtractionAvecFamilles = false;
    std::set<uint32_t> ExtractionTypologies;
    bool ExtractionAvecTypologies = false;
    std::set<uint32_t> ExtractionRegroupements;
    bool ExtractionAvecRegroupements = false;
    bool ExtractionAvecDuree = false;
    uint32_t DureeDesCours = 0;
    bool ExtractionAvecPonderation = false;
    QString ExtractionProprietaire;
    uint32_t ExtractionAccessibleA = 0;

    TypeDomaine ExtractionDomaine;
    // The time ranges: one flag per place of the week (column × places per day + row).
    std::vector<bool> Plages;
    // A placed course lies entirely within the ranges; otherwise it overlaps them.
    bool ExtractionEntierementDansPlage = false;
    int32_t ExtractionAuMoinsNProfesseurs = 0;
    int32_t ExtractionAuMoinsNClasses = 0;
    bool ExtractionLimiteeAuxExtraits = false;
    bool ExtractionEnCours = false;

    bool AvecPlages() const;
};

// The extraction of courses by criteria: replaces, adds to or removes from the extracted
// courses as the criteria's action says.
struct IExtractionCoursSelonCriteres
{
    virtual ~IExtractionCoursSelonCriteres() = default;
    virtual void ExtraireCoursSelonCriteres(const TCriteresExtractionCours& ACriteres) = 0;
};

} // namespace orv
