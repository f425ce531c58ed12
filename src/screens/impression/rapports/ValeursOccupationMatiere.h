#pragma once
// The weekly hours by subject of a set of promotions over a period, read from the base without
// painting: for each subject, its minutes in every week of the period and over the period, with
// the weekly totals and the grand total of all subjects. Subjects come in label-then-code order
// (the blank subject never; under the user's data filtering only the visible ones), each once
// its promotions have a course of it; a subject whose total stays 0 is dropped.
//
// A course counts once per promotion it has (a parent course never; an unextracted one not when
// only extracted courses count; an unplaced one only when unplaced courses count): a placed
// course its duration on its weeks within the period, less the weeks whose day of the course is
// a public holiday unless holidays count; an unplaced course spreads the minutes of its weeks to
// place over its potential weeks, the remainder one minute more on each of its first potential
// weeks. An unplaced course whose weeks in the period all get that extra minute adds nothing, as
// the course's spread stops on its plain weeks (docs/formats.md).
//
//   TContexteOccupationMatiereImp c{base, {classe3A}, domaine};
//   const TOccupationMatiere o = CalculerOccupationMatiere(c);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"
#include "values/temps/FixedArrayOfTypeValeur.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;

// One subject's minutes.
class TValeursOccupationMatiere
{
public:
    explicit TValeursOccupationMatiere(uint32_t AMatiere) : FMatiere(AMatiere) {}

    // ADuree minutes on each week of ASemaines.
    void Ajouter(int32_t ADuree, const TypeDomaine& ASemaines);

    uint32_t FMatiere = 0;
    // Over the period.
    int32_t FTotalDomaine = 0;
    TFixedArrayOfTypeValeur FMatiereHebdo;
};

// The subjects' values in print order, owned.
class TListeValeursOccupationMatiere
{
public:
    TValeursOccupationMatiere& Ajouter(uint32_t AMatiere);
    // The first values of that subject, null when none.
    TValeursOccupationMatiere* Chercher(uint32_t AMatiere) const;
    // Null out of range.
    TValeursOccupationMatiere* Element(int32_t AIndice) const;
    int32_t Nombre() const { return int32_t(FElements.size()); }
    // Every subject whose total is 0 removed.
    void SupprimerVides();

private:
    std::vector<Possede<TValeursOccupationMatiere>> FElements;
};

struct TOccupationMatiere
{
    TListeValeursOccupationMatiere Matieres;
    TFixedArrayOfTypeValeur TotalHebdo;
    int32_t TotalGeneral = 0;
};

struct TContexteOccupationMatiereImp
{
    TContexteOccupationMatiereImp(TBaseXiOV& ABase, std::vector<uint32_t> APromotions, const TypeDomaine& ADomaine)
        : Base(ABase), Promotions(std::move(APromotions)), Domaine(ADomaine)
    {
    }

    TBaseXiOV& Base;
    std::vector<uint32_t> Promotions;
    TypeDomaine Domaine = DomainePlein;
    bool CompterCoursExtrait = false;
    bool CompterJoursFeries = false;
    bool CompterCoursNonPlaces = true;
    bool FiltrageDonneesActif = false;
    // Under data filtering; empty: every subject visible.
    std::function<bool(uint32_t AMatiere)> MatiereVisible = {};
};

TOccupationMatiere CalculerOccupationMatiere(const TContexteOccupationMatiereImp& AContexte);

} // namespace orv
