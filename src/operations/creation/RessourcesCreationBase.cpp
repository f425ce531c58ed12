/*
 * Answers the creation rules' questions about resources by reading the open base at each call. The
 * object holds only a reference to the base, which must outlive it. Head counts and group lists go
 * through Existe first, so an unknown resource gives 0 or an empty list.
 */
#include "operations/creation/RessourcesCreation.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/parcours/Parcours.h"
#include "business/parcours/GardeCurseur.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "rules/traitement/LiensRessourcesCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

#include <algorithm>
#include <set>

namespace orv {

bool TRessourcesCreationBase::Existe(uint32_t ARessource)
{
    return ARessource != 0 && FBase.XiRessource()->Existe(ARessource);
}

TypeGenreRessource TRessourcesCreationBase::Genre(uint32_t ARessource)
{
    TypeRessource r;
    // A number that cannot be read answers Professeur, so the genre does not prove that the
    // resource exists; Existe does.
    return FBase.XiRessource()->TryGet(ARessource, r) ? r.Genre : TypeGenreRessource::Professeur;
}

int32_t TRessourcesCreationBase::NombreSalles(uint32_t ASalle)
{
    // A room counts for at least one, even when the query answers 0.
    return std::max<int32_t>(1, FBase.RequetesSalles()->NombreOccurrences(ASalle));
}

uint32_t TRessourcesCreationBase::GroupeDeSalles(uint32_t ASalle)
{
    return FBase.RequetesSalles()->NumeroGroupeDeSalles(ASalle);
}

std::vector<uint32_t> TRessourcesCreationBase::SallesDuGroupe(uint32_t AGroupe)
{
    std::vector<uint32_t> salles;
    for (uint32_t s : FBase.RequetesSalles()->ListeSallesDuGroupeDeSalles(AGroupe))
        salles.push_back(s);
    return salles;
}

std::vector<uint32_t> TRessourcesCreationBase::RessourcesLiees(uint32_t ARessource)
{
    // The set makes the returned list ascending and free of duplicates.
    const std::set<uint32_t> liees = TLiensRessourcesCours::RessourcesLiees(FBase, ARessource);
    return {liees.begin(), liees.end()};
}

bool TRessourcesCreationBase::EstGroupeDeSalles(uint32_t ARessource)
{
    return FBase.RequetesSalles()->EstUnGroupeDeSalles(ARessource);
}

uint32_t TRessourcesCreationBase::Effectif(uint32_t ARessource, const TypeDomaine& ASemaines)
{
    return Existe(ARessource) ? TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(FBase, ARessource, ASemaines) : 0;
}

std::vector<uint32_t> TRessourcesCreationBase::GroupesDe(uint32_t ARessource)
{
    std::vector<uint32_t> groupes;
    if (!Existe(ARessource))
        return groupes;
    TGestionCourant_* curseur = FBase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    // The walk below is not given ARessource: it starts from the resource the cursor stands on.
    // Without this positioning it would list the groups of another resource.
    if (!curseur->Acceder(ARessource))
        return groupes;
    ParcourirRessourcesLieesDeGenre(
        FBase, TypeGenreRessource::Groupe,
        [&](void*) {
            // The walk moves this same cursor to each linked group, so its number is read here,
            // during the visit.
            groupes.push_back(curseur->Numero());
            return false;
        },
        nullptr);
    return groupes;
}

bool TRessourcesCreationBase::RessourceDuCours(uint32_t ACours, uint32_t ARessource)
{
    // One relation between the course and the resource is enough, whatever their number.
    return !FBase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource).empty();
}

} // namespace orv
