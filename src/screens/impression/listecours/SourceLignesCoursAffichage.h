#pragma once
// The course list print's data read from the open base: the visible elements of the print's
// display table in rank order (a family cumul heading or a course, a child marked as the last
// of its parent when no child follows it), each course's teachers, classes and rooms with the
// weeks of their relations, and what its first line holds: the course's display row (whose
// cells the course list's columns say) and the paper's own details (grouping colour, site,
// state and fractioning pictures or texts, capacity sign), the site all the children of a
// parent share printed once, on the parent's line.
//
//   TSourceLignesCoursAffichage source(affichage, base, parametres, {noirEtBlanc, colonnes});
//   TLignesListeCours::Construire(table, reglages, source.Elements(), source);
//
// Every cursor moved is put back. Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/cours/lignes/TypeAffichageListeCours.h"
#include "screens/impression/listecours/LignesListeCours.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orv {

class TAffichageListeCours;
class TBaseXiOV;
struct IParametresUtilisateurClient;

struct TypeReglagesSourceLignesCours
{
    bool NoirEtBlanc = false;
    // The printed columns.
    TEnsembleColonnesLignes Colonnes;
    // The print's first sort column (the grouping colours alternate only when sorted by it).
    TypeColonneCours ColonneTri1 = TypeColonneCours::ColCoursJourHeure;
    // How the user colours courses: 0 by subject, 1 by course type, 2 by site.
    int32_t GenreCouleurCours = 0;
    // The colour of the texts of a child course outside the user's weeks.
    uint32_t CouleurHorsPeriode = 0x00A0A0A0;
    std::function<bool(uint32_t)> CoursProtege;
};

class TSourceLignesCoursAffichage final : public ISourceLignesCours
{
public:
    // Every argument outlives the source; the display table is initialised.
    TSourceLignesCoursAffichage(TAffichageListeCours& AAffichage, TBaseXiOV& ABase,
                                const IParametresUtilisateurClient& AParametres, TypeReglagesSourceLignesCours AReglages);
    ~TSourceLignesCoursAffichage() override;

    // The visible elements in rank order, their rows computed and kept for Cours and Details.
    std::vector<TypeElementListeCours> Elements();

    TypeCoursLignesImpression Cours(uint32_t ANumero) override;
    IDetailsLignesCours& Details(uint32_t ANumero) override;
    // One line a course, as the list of courses with a compulsory call prints it: the course's
    // display row and details, its family position (a parent in italics).
    void RemplirLigneUnique(TypeImpressionCours& ALigne, uint32_t ANumero);

private:
    class TDetails;
    struct TypeLigneSource
    {
        // Shared by the course's lines that print its values.
        std::shared_ptr<const TypeAffichageListeCours> Ligne;
        bool DernierFils = false;
    };

    TAffichageListeCours& FAffichage;
    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
    TypeReglagesSourceLignesCours FReglages;
    std::map<uint32_t, TypeLigneSource> FLignes;
    std::unique_ptr<TDetails> FDetails;
};

} // namespace orv
