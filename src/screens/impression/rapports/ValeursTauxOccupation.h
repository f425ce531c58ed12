#pragma once
// The values of the occupancy-rate report, apart from its painting: one resource's texts for the
// whole period and for each printed week (TValeursTauxOccupation, read by the week's place in the
// period), the weeks printed (the first 52 of the period: a resource keeps 52 weekly texts, so a
// longer period is cut and the dialog says so) and the text of a week of the totals row.
//
//   const TSemainesTauxOccupation semaines = SemainesTauxOccupation(periode);
//   valeurs.DefinirSemaine(1, QStringLiteral("12 %"), false);
//   TexteTotalHebdomadaire({...});          // "F", "-", " 38 %" or " 12h30 / 40h00"
//
// Threads: any.

#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

inline constexpr int32_t NombreMaxSemainesTauxOccupation = 52;

class TValeursTauxOccupation
{
public:
    TValeursTauxOccupation(uint32_t ARessource, QString ATotalDomaine);

    uint32_t Ressource() const { return FRessource; }
    const QString& StrTotalDomaine() const { return FTotalDomaine; }
    // The ANumSemaine-th week of the period (from 1); a place past the 52 kept is refused.
    bool DefinirSemaine(int32_t ANumSemaine, QString ATexte, bool ACouleur);
    // Empty past the weeks kept.
    QString StrValeurHebdo(int32_t ANumSemaine) const;
    // The week's flag or its text "F" (a holiday week).
    bool MettreValeurEnRouge(int32_t ANumSemaine) const;
    // "I": the resource is unavailable the whole week.
    bool MettreFondEnRouge(int32_t ANumSemaine) const;

private:
    uint32_t FRessource = 0;
    QString FTotalDomaine;
    std::array<QString, NombreMaxSemainesTauxOccupation> FValeursHebdo{};
    std::array<bool, NombreMaxSemainesTauxOccupation> FCouleurHebdo{};
};

struct TSemainesTauxOccupation
{
    // The week numbers printed, in the period's order.
    std::vector<uint32_t> Semaines{};
    // The period had more weeks than are kept.
    bool Tronquee = false;
};
TSemainesTauxOccupation SemainesTauxOccupation(const std::vector<uint32_t>& ASemainesPeriode);
TSemainesTauxOccupation SemainesTauxOccupation(const TypeDomaine& APeriode);

struct TTotalHebdomadaireOccupation
{
    bool SemaineFeriee = false;
    bool FeriesComptes = false;
    bool EnTaux = false;
    bool DureeBrute = false;
    // The weekly total's numerator (a rate × 100 in rate display, minutes otherwise) and its
    // denominator (the available places).
    int64_t Numerateur = 0;
    int64_t Disponibilite = 0;
    int32_t PlacesParHeure = 1;
};
// "F" for a holiday week not counted, "-" without availability, the rate rounded half to even as
// "%3d %", or the duration (and " / " the availability as a duration unless raw).
QString TexteTotalHebdomadaire(const TTotalHebdomadaireOccupation& ATotal);

} // namespace orv
