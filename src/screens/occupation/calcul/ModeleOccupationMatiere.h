#pragma once
// TModeleOccupationMatiere: how many minutes each subject takes in every displayed week for the
// classes (or parts) selected in the class list, with a total per subject, per week and over
// everything. A class not shown deployed carries the courses of its TD parts and options; a
// deployed one only its own (its parts are items of the selection of their own). A placed course
// counts its duration on the weeks of its relations with the resource; an unplaced course spreads
// its minutes over its potential weeks, the remainder one more minute on each of the first
// weeks. The subject of a row is the resource's personal subject when it has one.
//
//   TModeleOccupationMatiere m;
//   m.Calculer({base, reglages, selection, estDeployee, valeurTri});
//   m.TrierSur(QStringLiteral("TotalPrMat"));
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeAffichageOccupationMatiere
{
    std::set<uint32_t> NumerosCours;
    uint32_t NumeroMatiere = 0;
    // The subject's sort value, or Total when sorted on "TotalPrMat".
    int64_t ValeurTri = 0;
    // Minutes over the period.
    int32_t Total = 0;
    // Minutes per week, by week number 1..52.
    std::array<int32_t, 53> Taux{};
};

struct TReglagesOccupationMatiere
{
    TypeDomaine Domaine = DomainePlein;
    bool CompterCoursExtrait = false;
    bool CompterJoursFeries = false;
    bool CompterCoursNonPlaces = true;
};

struct TContexteOccupationMatiere
{
    TBaseXiOV& Base;
    TReglagesOccupationMatiere Reglages;
    // The selected resource-relation records of the class list.
    std::vector<uint32_t> Selection;
    // Whether the class is shown deployed (its parts as rows of their own); empty: never.
    std::function<bool(uint32_t AClasse)> EstDeployee;
    // The sort value of a subject; empty: its number.
    std::function<int64_t(uint32_t AMatiere)> ValeurTriMatiere;
};

// The courses a cell of the display counts, each with the weeks of ASemaines in which the
// resource takes part in it (its placed weeks for an imposed or placed course, its potential
// weeks otherwise; with AAvecParties, a class's TD parts and options count for it). A course
// that no longer exists gets no week.
struct TDetailCoursMatiere
{
    std::vector<uint32_t> Cours;
    std::vector<TypeDomaine> Domaines;
    // At least one course has a week left.
    bool AuMoinsUneSemaine() const;
};
TDetailCoursMatiere DetailCoursMatiere(TBaseXiOV& ABase, const std::set<uint32_t>& ACours, uint32_t ARessource,
                                       bool AAvecParties, const TypeDomaine& ASemaines);

class TModeleOccupationMatiere
{
public:
    // Replaces the rows and the totals.
    void Calculer(const TContexteOccupationMatiere& AContexte);
    void Vider();

    const std::vector<TypeAffichageOccupationMatiere>& Lignes() const { return FLignes; }
    // The rows by rank (ascending ValeurTri, then creation order).
    std::vector<uint32_t> ParRang() const;
    // "TotalPrMat": by total minutes; any other column: by the subjects' sort values.
    void TrierSur(const QString& AColonne);
    const QString& ColonneTri() const { return FColonneTri; }

    int32_t TotalHebdomadaire(uint32_t ASemaine) const { return ASemaine <= 52 ? FTotalHebdomadaire[ASemaine] : 0; }
    int32_t TotalGeneral() const { return FTotalGeneral; }
    const TypeAffichageOccupationMatiere* LigneDeMatiere(uint32_t AMatiere) const;

private:
    void AjouterCours(const TContexteOccupationMatiere& AContexte, uint32_t ARessource, uint32_t ACours);

    std::vector<TypeAffichageOccupationMatiere> FLignes;
    std::map<uint32_t, uint32_t> FParMatiere;
    std::array<int32_t, 53> FTotalHebdomadaire{};
    int32_t FTotalGeneral = 0;
    QString FColonneTri = QStringLiteral("Matiere");
    std::function<int64_t(uint32_t)> FValeurTri;
};

} // namespace orv
