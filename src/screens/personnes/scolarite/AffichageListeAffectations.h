#pragma once
// TAffichageListeAffectations: the rows of a student's memberships of promotions, TD groups and
// options with their entry and exit dates, one row per relation. Each promotion is followed by
// its parts; the parts whose promotion is not among the student's memberships come last, under a
// heading row. Several relations of one resource (the student left and came back) follow each
// other in date order. The table follows the student service's changes row by row
// (MettreAJourLignes) and keeps the selected rows.
//
//   TAffichageListeAffectations affectations(monde);
//   affectations.Initialiser(eleve);
//   affectations.MettreAJourLignes({relation});   // after the service changed or deleted it
//
// The assignment frame shows it; a printout builds its own.
// Threads: the user-interface thread only.

#include "data/lignes/TableLignes.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IMondeAppartenancesEleve;
struct TypeAppartenanceEleve;
enum class TypeChampTriAppartenance : uint8_t;
enum class TypeGenreRessource : uint8_t;

// The names of the list's columns.
inline constexpr const char* KColPromotionAffectation = "ColPromotion";
inline constexpr const char* KColEntreeAffectation = "ColEntree";
inline constexpr const char* KColSortieAffectation = "ColSortie";

struct TypeAffichageListeAffectations
{
    // A part row: the row number of a row of its promotion, 0 when none.
    uint32_t FArticleClasse = 0;
    uint32_t NumeroRelationRessourceEleve = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroRessourceMere = 0;
    TypeGenreRessource GenreRessource{};
    QString NomRessource;
    QString CodeRessource;
    QString LibelleLongRessource;
    TDateTime DateEntree;
    TDateTime DateSortie;
    QString Promotion;
    QString Entree;
    QString Sortie;
    bool EstLigneTitreHorsPromotion = false;
    bool EstHorsPromotion = false;
};

class TAffichageListeAffectations : public Table<TypeAffichageListeAffectations>
{
public:
    using T = TypeAffichageListeAffectations;

    // AMonde outlives the table.
    explicit TAffichageListeAffectations(IMondeAppartenancesEleve& AMonde);
    ~TAffichageListeAffectations() override;

    void Initialiser(uint32_t ANumeroEleve);
    uint32_t NombreLignes();
    // The row at a rank from 1; false (ALigne emptied) when none.
    bool GetElementDeLigne(uint32_t ANumeroLigne, T& ALigne);
    bool LaLignePrecedenteALaMemePromo(uint32_t ARang);
    bool LaLigneSuivanteALaMemePromo(uint32_t ARang);
    QString GetHint(const QString& ANomColonne, uint32_t ALigne);

    // After the service changed or deleted these relations: their rows (and those of the same
    // resource, or the parts of a deleted promotion) read again, the gone ones deleted, the
    // heading row added or removed.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumerosRelations);

    // The ranks of the selected rows, ascending.
    std::vector<uint32_t> GetSelection();
    // The rows at these ranks become the selection (missing rows and the heading left out).
    void SetSelection(const std::vector<uint32_t>& ALignesSelectionnees);
    // The relations of the selected rows, ascending.
    std::vector<uint32_t> GetRelationsRessourceEleveSelectionnes();

    static bool EstPromotion(const T& ALigne);

private:
    bool RemplirLigne(uint32_t ARelation, T& ALigne);
    void LierAuxPromotions();
    uint32_t TrouverParRessource(uint32_t ARessource);
    uint32_t TrouverParRelation(uint32_t ARelation);
    uint32_t LigneTitre();
    void AjouterOuRetirerTitre();
    // A part's promotion row looked up again.
    void LierPartie(T& ALigne);
    const T* Promotion(const T& APartie) const;
    int32_t ComparerLignes(const T& A, const T& B) const;
    int32_t ComparerChampsTri(const T& A, const T& B) const;

    IMondeAppartenancesEleve& FMonde;
    TypeChampTriAppartenance FParamTriPromo{};
    TypeChampTriAppartenance FParamTriTDOpt{};
    TListeArticles<T>* FSelection = nullptr;
    TIndexTable<T>* IndexTri = nullptr;
    TIndexTable<T>* IndexNumeroRessource = nullptr;
    TIndexTable<T>* IndexNoRelRssourceEleve = nullptr;
};

} // namespace orv
