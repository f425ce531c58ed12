/*
 * Computes how many people a sheet brings together and how many its rooms cannot seat. The first
 * count cuts the year into stretches on which the same rubrics take part and keeps the largest
 * sum; the second goes week by week, adding the public and subtracting the rooms. Both leave out a
 * class, part or option whose group was counted earlier in the list, so the order of the rubrics
 * matters. Sheets of existing courses have their weekly excesses supplied by a callback.
 */
#include "operations/creation/EffectifsCreation.h"

#include "business/rubriques/Rubrique.h"
#include "operations/creation/RessourcesCreation.h"
#include "operations/fiche/FicheCours.h"

#include <algorithm>

namespace orv {

namespace {

using GR = TypeGenreRubrique;

bool EstRubriquePublic(GR AGenre)
{
    return AGenre == GR::RubGroupe || AGenre == GR::RubClasse || AGenre == GR::RubTD || AGenre == GR::RubOption;
}

// Whether a class, part or option is a member of one of the groups already counted.
bool SemaineDans(const TypeDomaine& ASemaines, uint32_t ASemaine)
{
    // Week w is bit w of the mask, so week 1 is read at bit 1, not bit 0.
    return ((ASemaines.Masquee() >> ASemaine) & 1u) != 0;
}

// AGroupes holds the groups met so far, not all those of the sheet: a group has to come before its
// classes for them to be left out.
bool MembreDUnGroupeCompte(IRessourcesCreation& ARessources, uint32_t ARessource, const std::vector<uint32_t>& AGroupes)
{
    if (AGroupes.empty())
        return false;
    for (uint32_t g : ARessources.GroupesDe(ARessource))
        if (std::find(AGroupes.begin(), AGroupes.end(), g) != AGroupes.end())
            return true;
    return false;
}

} // namespace

bool CalculerEffectifFiche(const TypeFicheCours& AFiche, IRessourcesCreation& ARessources, uint32_t& AMax)
{
    // A course whose place is not yet fixed is counted over all its potential weeks.
    TypeDomaine d = AFiche.MobiliteFiche != TypeMobiliteCours::Determine ? AFiche.DomainePotentielFiche
                                                                          : AFiche.DomaineFiche;
    d = TypeDomaine(d.Masquee());
    AMax = 0;
    bool aucune = true;
    const TRubriqueDynArray rubriques = AFiche.Rubriques();
    // Each pass narrows p to the weeks shared by the rubrics it counts, then removes p from d.
    // With A (30 people, weeks 1 to 10) and B (20, weeks 5 to 10), the first pass gives 50 on
    // weeks 5 to 10, the second 30 on weeks 1 to 4, and AMax is 50. p is a non-empty part of d, so
    // the loop ends.
    while (!d.EstVide()) {
        // The stretch of the year on which the same rubrics take part.
        TypeDomaine p = d;
        uint32_t total = 0;
        std::vector<uint32_t> groupes;
        for (const TRubrique* r : rubriques) {
            if (!EstRubriquePublic(r->GenreRubrique()) || r->NumeroRessource() == 0)
                continue;
            const TypeDomaine commun = p & r->DomaineRubrique();
            if (commun.EstVide())
                continue;
            // Set as soon as a rubric takes part, even if its head count turns out to be 0.
            aucune = false;
            const uint32_t res = r->NumeroRessource();
            if (r->GenreRubrique() == GR::RubGroupe) {
                total += ARessources.Effectif(res, commun);
                groupes.push_back(res);
            } else if (!MembreDUnGroupeCompte(ARessources, res, groupes))
                total += ARessources.Effectif(res, commun);
            p = commun;
        }
        AMax = std::max(AMax, total);
        d = TypeDomaine(d.Masquee() & ~p.Masquee());
    }
    return aucune;
}

QString TexteEffectifCalcule(bool AAucuneRubrique, uint32_t AMax)
{
    return AAucuneRubrique || AMax == 0 ? QStringLiteral("-") : QString::number(AMax);
}

TypeExcedentsHebdomadaires ExcedentsEffectifHebdomadairesFiche(const TypeFicheCours& AFiche,
                                                               IRessourcesCreation& ARessources, uint32_t ASaufSalle,
                                                               const TExcedentsCours& AExcedentsCours)
{
    TypeExcedentsHebdomadaires excedents{};
    switch (AFiche.ModeUtilisation) {
    case TypeModeUtilisationFicheCours::CreationCours: {
        // The rubrics that count, read once: the head counts on their weeks do not depend on
        // the week looked at.
        struct TypeRubriqueComptee
        {
            GR Genre;
            uint32_t Ressource;
            TypeDomaine Semaines;
            uint32_t Effectif;
            std::vector<uint32_t> GroupesDeLaRessource; // a class, part or option's groups
        };
        std::vector<TypeRubriqueComptee> comptees;
        for (const TRubrique* r : AFiche.Rubriques()) {
            const GR g = r->GenreRubrique();
            // The range test relies on the order of the enumeration: a genre placed between
            // RubGroupe and RubSalle would be counted too.
            if (g < GR::RubGroupe || g > GR::RubSalle || r->NumeroRessource() == 0 || r->NumeroRessource() == ASaufSalle)
                continue;
            TypeRubriqueComptee c{g, r->NumeroRessource(), r->DomaineRubrique(), 0, {}};
            c.Effectif = ARessources.Effectif(c.Ressource, c.Semaines);
            if (g != GR::RubGroupe && g != GR::RubSalle)
                c.GroupesDeLaRessource = ARessources.GroupesDe(c.Ressource);
            comptees.push_back(std::move(c));
        }
        for (uint32_t w = 1; w <= TypeDomaine::NombreSemainesAnnee; ++w) {
            // A head count entered on the sheet replaces the sum over the public rubrics; 0 means
            // it has to be computed. The type is signed because the rooms may bring v below zero.
            int64_t v = AFiche.EffectifDesCours;
            const bool compter = v == 0;
            std::vector<uint32_t> groupes;
            for (const TypeRubriqueComptee& c : comptees) {
                if (!SemaineDans(c.Semaines, w)) {
                    v = 0;
                    continue;
                }
                if (c.Genre == GR::RubGroupe) {
                    if (compter) {
                        v += c.Effectif;
                        groupes.push_back(c.Ressource);
                    }
                } else if (c.Genre == GR::RubSalle) {
                    // A room without a capacity clears the excess reached so far instead of
                    // subtracting nothing.
                    if (c.Effectif != 0)
                        v -= c.Effectif;
                    else
                        v = 0;
                } else if (compter && std::none_of(c.GroupesDeLaRessource.begin(), c.GroupesDeLaRessource.end(),
                                                   [&](uint32_t AGroupe) {
                                                       return std::find(groupes.begin(), groupes.end(), AGroupe)
                                                              != groupes.end();
                                                   }))
                    v += c.Effectif;
            }
            // With a group of 30, one of its classes listed after it and a room for 24, v goes 30,
            // 30, 6, and the week gets 6. Spare seats give 0.
            excedents[w - 1] = v > 0 ? static_cast<uint32_t>(v) : 0;
        }
        break;
    }
    case TypeModeUtilisationFicheCours::Extraction: break;
    default:
        if (!AExcedentsCours)
            break;
        for (uint32_t c : AFiche.Cours) {
            // With a room left out, only the courses that have it count.
            if (ASaufSalle != 0 && !ARessources.RessourceDuCours(c, ASaufSalle))
                continue;
            const TypeExcedentsHebdomadaires e = AExcedentsCours(c, ASaufSalle);
            // The courses are compared, not added: excesses of 3 and 5 in the same week give 5.
            for (size_t i = 0; i < excedents.size(); ++i)
                excedents[i] = std::max(excedents[i], e[i]);
        }
        break;
    }
    return excedents;
}

bool ExcedentsHebdomadairesSousSeuilCreation(const TypeExcedentsHebdomadaires& AExcedents, const TypeDomaine& ASemaines,
                                             uint32_t ASeuil)
{
    // Weeks outside the table are ignored, and testing w >= 1 first keeps w - 1 from wrapping
    // round. An excess equal to the threshold still passes.
    for (uint32_t w : ASemaines.EnTableau())
        if (w >= 1 && w <= AExcedents.size() && AExcedents[w - 1] > ASeuil)
            return false;
    return true;
}

} // namespace orv
