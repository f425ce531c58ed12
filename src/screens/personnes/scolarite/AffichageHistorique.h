#pragma once
// TAffichageHistorique: the time line of a student's memberships of promotions, TD groups and
// options. For each date on which something changed, a date heading followed by what the student
// left, then what he entered on that date, most recent date first; each promotion is followed by
// its parts that changed the same day (drawn under it), then come the parts whose promotion did
// not change that day (drawn with their promotion named). A zero date of a relation stands for
// the year's first date; an entry from the start of the year carries no arrow.
//
//   TAffichageHistorique historique(monde);
//   historique.Initialiser(eleve);
//   for (uint32_t r = 1; r <= historique.NombreLignes(); ++r) historique.GetElementDeLigne(r, ligne);
//
// The schooling view's frame paints it; a printout builds its own.
// Threads: the user-interface thread only.

#include "data/lignes/TableLignes.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <tuple>

namespace orv {

struct IMondeAppartenancesEleve;
enum class TypeChampTriAppartenance : uint8_t;
enum class TypeGenreRessource : uint8_t;

struct TypeAffichageHistorique
{
    // A part row: the row number of its promotion at the same date and direction, 0 when none.
    uint32_t FArticleClasse = 0;
    TDateTime DateChangement;
    bool EstArticleDate = false;
    TypeGenreRessource GenreRessource{};
    uint32_t NumeroRessource = 0;
    uint32_t NumeroRessourceMere = 0;
    bool EstEntree = false;
    // An entry of a relation without entry date (member from the start of the year).
    bool EstAffectationALAnnee = false;
    // A part row without the row of its promotion.
    bool HorsPromotion = false;
    QString StrDate;
    QString StrNomAAfficher;
    QString NomRessource;
    QString CodeRessource;
    QString LibelleLong;
    // The text drawn under its promotion (kept for the linking).
    QString TexteSousPromotion;
};

class TAffichageHistorique : public Table<TypeAffichageHistorique>
{
public:
    using T = TypeAffichageHistorique;

    // AMonde outlives the table.
    explicit TAffichageHistorique(IMondeAppartenancesEleve& AMonde);

    // Rebuilds every row for the student.
    void Initialiser(uint32_t ANumeroEleve);
    uint32_t NombreLignes();
    // The row at a rank from 1 of the display order; false (ALigne emptied) when none.
    bool GetElementDeLigne(uint32_t ANumeroLigne, T& ALigne);

    static bool EstPromotion(const T& ALigne);
    static bool EstPartie(const T& ALigne);

private:
    void AjouterRelation(uint32_t ARelation);
    void AjouterDate(TDateTime ADate);
    void AjouterLigne(uint32_t ARelation, bool AEntree, TDateTime ADate);
    void LierAuxPromotions();
    uint32_t TrouverLignePromotion(const T& APartie);
    // The promotion row of a part row, null when none.
    const T* Promotion(const T& APartie) const;
    int32_t ComparerLignes(const T& A, const T& B) const;
    int32_t ComparerChampsTri(const T& A, const T& B) const;

    IMondeAppartenancesEleve& FMonde;
    TIndexTable<T>* IndexTri = nullptr;
    TDateTime FPremiereDate;
    TypeChampTriAppartenance FParamTriPromo{};
    TypeChampTriAppartenance FParamTriTDOpt{};
    // While rows are made: the dates that have their heading row, and the first resource row of
    // each (resource, date, entry) in creation order, so that building stays linear.
    std::set<double> FDates;
    std::map<std::tuple<uint32_t, double, bool>, uint32_t> FLignesRessources;
};

// The text of a date in the short date format.
QString TexteDateHistorique(TDateTime ADate);
// A field comparison of two resources after a sort field, then by name and code, case ignored.
int32_t ComparerChampsAppartenance(TypeChampTriAppartenance AChamp, const QString& ANomA, const QString& ACodeA,
                                   const QString& ALibelleA, const QString& ANomB, const QString& ACodeB,
                                   const QString& ALibelleB);

} // namespace orv
