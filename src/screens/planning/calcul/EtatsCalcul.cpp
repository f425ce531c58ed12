/*
 * Adds up, in one pass over the visible courses, the places they take in the working weeks, by
 * course state. A course counts for its weeks times its length, once in the row of all courses and
 * again in the extracted row when it is extracted.
 */
#include "screens/planning/calcul/EtatsCalcul.h"

#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/cours/EvaluerCours.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

TTableEtatsCalcul CompterEtatsCalcul(TBaseXiOV& ABase, const TypeDomaine& ADomaineTravail, bool AFractionnerCoursFixes)
{
    TTableEtatsCalcul t;
    TBaseXiOV& base = ABase;
    TXiCours* table = base.XiCours();
    const TypeDomaine verrouillees = base.ParametresTemps()->DomaineVerrouillage();
    TIndexComparaison<TypeCours>* index = table->FIndexParVisualisableEtDansDomaine;
    // The index runs visible and in the display domain first.
    for (uint32_t r = 1; r <= index->NombreArticles(); ++r) {
        const uint32_t n = index->NumeroDuRang(r);
        const TypeCours c = table->Get(n);
        // The first course outside the visible group ends the pass, which holds only while the
        // index keeps that group in front.
        if (!c.EstVisualisable || !c.DansDomaine)
            break;
        if (c.ParenteCours == TypeParenteCours::CoursPere || c.Etat == TypeEtatCours::NonPlacable)
            continue;
        if (DifferenceDomaines(c.DomainePotentiel & ADomaineTravail, verrouillees).EstVide())
            continue;
        const TypeDomaine traitement = DomaineTraitementCours(ABase, n, ADomaineTravail, AFractionnerCoursFixes);
        uint32_t semaines = 0;
        // Settled or immobile courses count the weeks they really have. Others count the weeks
        // they ask for, capped, unless superposable, by the potential weeks left: 10 weeks asked,
        // 6 left and a length of 2 give 12.
        if (c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose || !c.CoursMobile)
            semaines = DifferenceDomaines(c.DomaineCours & traitement, verrouillees).NombreSemaines();
        else if (c.Fractionnement == TypeGenreFractionnement::Superposable)
            semaines = c.NombreSemaines;
        else
            semaines = std::min<uint32_t>(c.NombreSemaines,
                                          DifferenceDomaines(c.DomainePotentiel & traitement, verrouillees).NombreSemaines());
        const uint32_t duree = semaines * c.Duree;
        const size_t etat = size_t(c.Etat);
        // A state beyond the five columns is left out.
        if (etat >= t.Durees[0].size())
            continue;
        t.Durees[0][etat] += duree;
        if (c.EstExtrait) {
            t.Durees[1][etat] += duree;
            t.DureeTotaleExtraite += duree;
            t.AvecExtraits = true;
        }
    }
    return t;
}

} // namespace orv
