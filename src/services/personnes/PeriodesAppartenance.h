#pragma once
// The arithmetic of periods of membership: an entry and an exit date, both included, 0 leaving
// a bound open (from the year's first day, until its last); the year's dates a period may take.
//
//   TPeriodesAppartenance annee(base->ParametresTemps());
//   annee.DansAnnee(date);                        // between the first and the last correct date
//   TPeriodesAppartenance::Contient(p, date);     // 0 stands for the year's first day
//   TPeriodesAppartenance::Chevauchent(p, q);

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <vector>

namespace orv {

class TParametresTemps;
class TXiRelationRessourceEleve;
struct TypeRelationRessourceEleve;

class TPeriodesAppartenance
{
public:
    explicit TPeriodesAppartenance(const TParametresTemps* AParametresTemps);

    // Whether the date lies between the year's first date and its last correct date.
    bool DansAnnee(TDateTime ADate) const;

    static TDateTime Veille(TDateTime ADate) { return TDateTime(ADate.Valeur() - 1.0); }
    static TDateTime Lendemain(TDateTime ADate) { return TDateTime(ADate.Valeur() + 1.0); }
    // Whether the period holds the date; the date 0 is the year's first day.
    static bool Contient(const TypeRelationRessourceEleve& APeriode, TDateTime ADate);
    // Whether the two spans share a day (0: open bound).
    static bool Chevauchent(TDateTime AEntree1, TDateTime ASortie1, TDateTime AEntree2, TDateTime ASortie2);
    // Among the periods, the one whose entry is soonest strictly after the date; 0 when none.
    static uint32_t Suivante(TXiRelationRessourceEleve& APeriodes, const std::vector<uint32_t>& ANumeros,
                             TDateTime ADate);

private:
    TDateTime FPremiere;
    TDateTime FDerniere;
};

} // namespace orv
