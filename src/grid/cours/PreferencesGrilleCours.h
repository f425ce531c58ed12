#pragma once
// What course grids read of the connected user's preferences for the open base: whether courses
// may be placed on public holidays, the course states in which locking applies, and which linked
// resources a grid also shows. The program's planning worlds hand their grids the connected
// user's (TPreferencesGrilleCoursUtilisateur, grid/preferences); a grid given none takes the
// defaults of TypePreferencesGrilleCours.

#include "core/objet/Interface.h"
#include "timetable/requetes/RequetesCours.h"

#include <cstdint>

namespace orv {

// Which linked resources a resource's grid shows as well.
enum class TypeCoursAAfficherRessourceLiee : uint8_t {
    carl_ClasseAvecParties,
    carl_GroupeAvecComposantes,
    carl_PartiesAvecClasse,
    carl_PartiesAvecPartieLiee,
    carl_GroupeSalleAvecSalle,
    carl_SalleAvecGroupeSalle,
    carl_SalleAvecDemande
};

struct TypeEnsembleCoursAAfficherRessourceLiee
{
    uint8_t Bits = 0;
    void Inclure(TypeCoursAAfficherRessourceLiee A) { Bits = uint8_t(Bits | (1u << unsigned(A))); }
    bool Contient(TypeCoursAAfficherRessourceLiee A) const { return (Bits >> unsigned(A)) & 1u; }
};

struct TypePreferencesGrilleCours
{
    bool PlacementSurJourFerie = false;
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif;
    TypeEnsembleCoursAAfficherRessourceLiee CoursAAfficherRessourceLiee;
};

struct IPreferencesGrilleCours : virtual IInterface
{
    ORV_INTERFACE("{3D7E1B92-5A4C-4E0F-8B61-C29F07A4D513}")
    virtual TypePreferencesGrilleCours PreferencesGrilleCours() const = 0;
};

} // namespace orv
