#pragma once
// TRequetesCoursProtectionDemande: whether courses may be grouped under one parent: they must not
// already belong to different parents, must share their placement properties, label, owner,
// access rights, export status and wishes and unavailabilities, and must not overlap in weeks
// unless they are superposable.
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "domain/enums/EnsembleEnum.h"
#include "values/conteneurs/Ensemble.h"

#include <QString>

#include <cstdint>

namespace orv {

class TParametresTemps;
class TRequetesCours;
class TRequetesRessources;
class TXiCours;
class TXiDemandeReservation;
class TXiDisponibiliteCours;
class TXiDisponibiliteRessource;
class TXiProtectionCours;
class TXiRelationParenteCours;

// Why courses cannot be grouped under one parent.
enum class TypeEchecFusionCours : uint8_t {
    EFC_OK,                        // the courses can be grouped
    EFC_ErreurMemePere,            // no selected course is a simple course
    EFC_ErreurPereDifferent,       // the courses belong to different parents
    EFC_ErreurProprietesPlacement, // mobility or splitting differs
    EFC_ErreurDomaineNonCumulable, // weeks overlap while the courses are not superposable
    EFC_ErreurEtiquette,           // grouping label differs
    EFC_ErreurProprietaire,        // owner differs
    EFC_ErreurDroitsAcces,         // protection, or the users and groups given access, differ
    EFC_ErreurStatutExportPN,      // export status differs
    EFC_ErreurVoeuxIndispos,       // wishes and unavailabilities differ
    EFC_ErreurAutre                // fewer than two courses, a course missing, or a local course
};
// Bit n for the reason of ordinal n, in 16 bits.
using TypeEchecsFusionCours = TEnsembleEnum<TypeEchecFusionCours, 2>;

// The text shown to the user for the reasons: empty for EFC_OK or EFC_ErreurAutre alone; lines
// end with a carriage return and a line feed.
QString StrEchecsFusionCours(const TypeEchecsFusionCours& AEchecs);

class TRequetesCoursProtectionDemande : public TRequetesXi
{
public:
    TRequetesCoursProtectionDemande(TXiCours* AXiCours,
        TXiProtectionCours* AXiProtectionCours,
        TXiDemandeReservation* AXiDemandeReservation,
        TXiRelationParenteCours* AXiRelationParenteCours,
        TParametresTemps* AParametresTemps,
        TRequetesCours* ARequetesCours,
        TRequetesRessources* ARequetesRessources,
        TXiDisponibiliteCours* AXiDisponibiliteCours,
        TXiDisponibiliteRessource* AXiDisponibiliteRessource);

    // Whether the courses of the set (at least two) can be grouped under one parent: the
    // reasons why not ({EFC_OK} when they can) and the number of the parent some of them
    // already have (0 when none). A course missing from the base or local adds EFC_ErreurAutre;
    // the parent of a child course must exist (EExceptionArticleInexistant). Wishes and
    // unavailabilities are compared only when the business layer makes them.
    uint32_t LesCoursPeuventEtreRegroupesSousLePere(const TEMPLATE_ENSEMBLE<uint32_t>& ATableauCours,
                                                    TypeEchecsFusionCours& AEchecsFusionCours) const;

protected:
    TXiCours* FXiCours;
    TXiProtectionCours* FXiProtectionCours;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiRelationParenteCours* FXiRelationParenteCours;
    TParametresTemps* FParametresTemps;
    TRequetesCours* FRequetesCours;
    TRequetesRessources* FRequetesRessources;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TXiDisponibiliteRessource* FXiDisponibiliteRessource;
};

} // namespace orv
