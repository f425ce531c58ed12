#pragma once
// TAffichageSelecPlanningGeneral: the rows of the general planning's selection box in its tree
// form. Sorted by a family, every resource stands under each sub-family of that family it belongs
// to (a heading, folded at first; the resources of none under the heading without rubric, last);
// classes are followed by their TD and option parts, room groups by their rooms, each foldable.
// Resource rows carry a tick.
//
//   TAffichageSelecPlanningGeneral t(base);
//   t.Initialiser(candidats, TypeGenreFamilles::GF_Salles, 11, famille);
//   t.PloyerOuDeployerLaRubriqueDeRang(1);        // the first heading opens
//   t.CocherOuDecocherElementDuRang(2);           // its first resource is ticked
//   t.GetRessourcesCochees();
//
// A parent row (a class, a room group) is made only for a parent among the candidates: a part
// whose class is not offered stands on its own.
//
// Threads: the user-interface thread only.

#include "data/lignes/TableLignes.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;

// The sort numbers of the box: by name, capacity, occupation rate, site; from 11 on, a family.
inline constexpr int32_t cTriSelecNom = 0;
inline constexpr int32_t cTriSelecCapacite = 1;
inline constexpr int32_t cTriSelecTauxOccupation = 2;
inline constexpr int32_t cTriSelecSite = 3;
inline constexpr int32_t cTriSelecPremiereFamille = 11;

struct TypeAffichageSelecPlanningGeneral
{
    uint32_t FNiveauCumul = 0; // 1 heading, 2 resource
    bool FEstValeurAucun = false;
    bool FEstDeploye = false;
    uint32_t FNumeroArticleCumul = 0;
    uint32_t FNumeroArticlePere = 0;
    uint32_t FNumeroRessMere = 0;
    uint32_t NumeroRessource = 0;
    TypeRessource Ressource;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    bool EstDansUnGroupeDeSalles = false;
    bool EstUnGroupeDeSalles = false;
    int32_t NombreFils = 0;
    QString Nom;
    uint32_t NumeroRubrique = 0;
    QString Rubrique;
    QString NomPartition;
    QString NomSite;
    uint32_t CouleurPartie = 0;
    uint32_t NumeroPartition = 0;
    bool EstCoche = false;
};

// A TD or an option: a part of a class.
inline bool EstGenrePartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// The order of two resources under a sort number: capacity, occupation rate or site's name
// first when sorted so, then name, first name and code (case counts).
int32_t ComparerRessourcesSelonTri(const TypeRessource& A, const QString& ASiteA, const TypeRessource& B,
                                   const QString& ASiteB, int32_t ANoTri);

class TAffichageSelecPlanningGeneral
{
public:
    // The base outlives the table.
    explicit TAffichageSelecPlanningGeneral(TBaseXiOV& ABase);
    ~TAffichageSelecPlanningGeneral();
    TAffichageSelecPlanningGeneral(const TAffichageSelecPlanningGeneral&) = delete;
    TAffichageSelecPlanningGeneral& operator=(const TAffichageSelecPlanningGeneral&) = delete;

    // Rebuilds every row for those resources; AFamille is the family of a family sort.
    void Initialiser(const std::vector<uint32_t>& ARessources, TypeGenreFamilles AGenreFamille, int32_t ANoTri,
                     uint32_t AFamille);

    // Ranks from 1 among the visible rows, in display order; nothing for a rank without row.
    void PloyerOuDeployerLaRubriqueDeRang(uint32_t ARang);
    // A class's or a room group's row.
    void PloyerOuDeployerLaRessourceDeRang(uint32_t ARang);
    void CocherOuDecocherElementDuRang(uint32_t ARang);
    // An empty row for a rank without row.
    TypeAffichageSelecPlanningGeneral GetElementDeRang(uint32_t ARang);
    uint32_t NombreArticlesVisibles();
    // The positions, from 0, of the ticked resource rows among the visible rows.
    std::vector<int32_t> GetElementsCochesVisibles();
    // The resources of the ticked rows, shown or folded away.
    std::set<uint32_t> GetRessourcesCochees();

    const std::vector<uint32_t>& ElementsSelectionnes() const { return FElementsSelectionnes; }
    TypeGenreFamilles GenreFamille() const { return FGenreFamille; }
    int32_t NoTri() const { return FNoTri; }
    uint32_t NumeroFamilleTri() const { return FNumeroFamilleTri; }
    bool AvecFamille() const { return FNoTri >= cTriSelecPremiereFamille && FNumeroFamilleTri != 0; }

private:
    using TLigne = TypeAffichageSelecPlanningGeneral;

    uint32_t LigneRubrique(uint32_t ASousFamille);
    // The row of the resource under the rubric, made when missing.
    uint32_t LigneRessource(uint32_t ARubrique, uint32_t ARessource);
    std::vector<uint32_t> SousFamillesDe(uint32_t ARessource, const TypeRessource& AEnregistrement);
    bool EstVisible(const TLigne& ALigne) const;
    bool Deploye(uint32_t ANumeroLigne) const;
    int32_t CompareIndexTri(const TLigne& A, const TLigne& B) const;
    int32_t CompareRessources(const TLigne& A, const TLigne& B) const;
    int32_t CompareClassesEtParties(const TLigne& A, const TLigne& B) const;
    int32_t CompareSallesEtGroupes(const TLigne& A, const TLigne& B) const;
    // The record and site name of a resource (a mother's too), read once.
    const TypeRessource& Enregistrement(uint32_t ARessource) const;
    QString NomSite(uint32_t ARessource) const;
    void Basculer(uint32_t ARang, bool (*AConcerne)(const TLigne&), bool TLigne::*AChamp);

    TBaseXiOV& FBase;
    Table<TLigne> FTable;
    TIndexTable<TLigne>* FIndexTri = nullptr;
    std::vector<uint32_t> FElementsSelectionnes;
    std::set<uint32_t> FCandidats;
    TypeGenreFamilles FGenreFamille = TypeGenreFamilles::GF_Professeurs;
    int32_t FNoTri = cTriSelecNom;
    uint32_t FNumeroFamilleTri = 0;
    std::map<uint32_t, uint32_t> FRubriques;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> FLignes;
    mutable std::map<uint32_t, std::pair<TypeRessource, QString>> FEnregistrements;
};

} // namespace orv
