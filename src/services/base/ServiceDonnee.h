#pragma once
// TServiceDonnee: the operations the course service and the resource services share. The cursor
// helpers write a table's cursor window (the record a service has just filled) through the
// table's typed writes; deleting a course relation takes its booking-request links with it; the
// compactability of a course family tells how alike its courses are.
//
//   TypeCours& c = BaseXiOV()->XiCours()->_Courant()->Contenu;
//   c.Duree = 2;
//   const uint32_t n = CreerCoursDepuisCurseur();   // 0 when the table refused it
//
// It registers nothing itself. Threads: the user-interface thread, one call at a time.

#include "services/base/ServiceOV.h"

#include <cstdint>

namespace orv {

struct TypeDisponibiliteRessource;

class TServiceDonnee : public TServiceOV
{
public:
    using TServiceOV::TServiceOV;

protected:
    void DefinirProxies() override {}

    // Creates a course from the course cursor's window (the cursor's pending changes are
    // dropped first) and positions the cursor on it; 0 when the table refused it.
    uint32_t CreerCoursDepuisCurseur();
    // Write the cursor's window over its current article; a refusal is ignored.
    void ModifierCoursCourant();
    void ModifierRelationCoursCourante();
    void ModifierDisponibiliteCoursCourante();
    // Creates a course availability from that cursor's window and positions on it; 0 when refused.
    uint32_t CreerDisponibiliteCoursDepuisCurseur();
    // Creates a resource availability from the record and positions that table's cursor on it;
    // 0 when refused.
    uint32_t CreerDisponibiliteRessource(TypeDisponibiliteRessource& ADisponibilite);

    // In one transaction: the booking-request links of the relation, then the relation.
    void SupprimerRelationCours(uint32_t ANumeroRelation);
    // For a parent or child course: compares the first course of the family with each other one
    // (course comparison over the aspects of MasqueCompactabilite) and stores the union of the
    // differences as the Compactabilite of every course of the family. Nothing for a simple
    // course. The course cursor is left where it was.
    void MettreAJourCompactabilite(uint32_t ANumeroCours);

    // Duration, subject, type, weightings, memo, mobility, splitting, relations (and site).
    static constexpr uint16_t MasqueCompactabilite = 26367;
};

} // namespace orv
