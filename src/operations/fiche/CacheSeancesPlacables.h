#pragma once
// TCacheSeancesPlacables: per course, the last summary of its placeable lessons that the course
// lists show, kept for the whole program and dropped by every change of the open base that
// could change it. A list asks Get and computes only when the answer has no caption.
//
// The first Get or SetCache follows the base handed in: its publisher (a course modified drops the
// courses of its resources on the relation's weeks; a resource modified, or a course relation
// created, modified or deleted, drops the courses of that resource and of the resources that
// constrain it; the display weeks, the public-holiday option and the lock states of a single
// selection in the user's settings drop everything), and the opening and closing of bases (each
// empties the cache and moves the subscriptions to the new base). Dropping is targeted: only
// the courses sharing a constraining resource and a week with the change go, except for a
// resource with the inter-week constraint, whose courses go on every week.
//
//   TypeResultNbSeancesPlacables r = TCacheSeancesPlacables::Get(base, cours);
//   if (r.Libelle.isEmpty()) { r = Calculer(cours); TCacheSeancesPlacables::SetCache(base, cours, r); }
//
// Threads: the user-interface thread only; the publisher's calls come synchronously on it.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace orv {

class TBaseXi;
class TBaseXiOV;
enum class TypeOperationOuverture : uint8_t;

struct TypeResultNbSeancesPlacables
{
    int32_t OrdreAffichage = 0;
    uint32_t NbSeancesPlacables = 0;
    QString Libelle;
    bool AvecCouleur = false;
    int32_t Couleur = 0; // a colour value (TColor)
    QString Hint;
};

class TCacheSeancesPlacables
{
public:
    // An empty record when the course has no summary. The first call follows ABase; later ones
    // read the cells of the base followed then (the opening of a base moves the cache to it).
    static TypeResultNbSeancesPlacables Get(TBaseXiOV& ABase, uint32_t ACours);
    static void SetCache(TBaseXiOV& ABase, uint32_t ACours, const TypeResultNbSeancesPlacables& AVal);
    static void ToutInvalider();
    // The number of summaries kept.
    static size_t Nombre();

    // Drops the courses of the resource and of the resources that constrain it that meet the
    // weeks (all weeks for a resource with the inter-week constraint).
    static void InvaliderPourRessource(uint32_t ARessource, const TypeDomaine& ADomaine);
    // What the opening and closing of a base does to the cache (also reached through the
    // process-wide event once the cache follows the bases).
    static void SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation);
    // Forgets everything, the followed base and the subscriptions included: a test's fresh start.
    static void Reinitialiser();
};

} // namespace orv
