#pragma once
// The settings of the course list print kept in the dialog's settings: the capacity sign of
// rooms, the detail of a course by session or by period (one or the other), the repetition of
// a block's information on each line, and the states of the printed courses. A stored empty
// set of states comes back as the placed courses; without a stored set the imposed and placed
// courses are printed.
//
//   TOptionsImpCoursListe options;
//   options.Lire(reglages);
//   panneau->setText(TexteNombreEtatsImprimes(options.EtatsCoursImprimes));   // "2/5"
//
// Threads: the user-interface thread only.

#include "domain/enums/EnsembleEnum.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <vector>

namespace orv {

class TProprietes;

struct TOptionsImpCoursListe
{
    using TypeEtats = TEnsembleEnum<TypeEtatCours, 1>;

    bool AvecSigneCapacite = true;
    bool AvecCoursParSeance = false;
    bool AvecCoursParPeriode = false;
    bool AvecRedondance = false;
    TypeEtats EtatsCoursImprimes{TypeEtatCours::Impose, TypeEtatCours::Pose};

    // A missing key keeps its default.
    void Lire(const TProprietes& AReglages);
    void Ecrire(TProprietes& AReglages) const;

    // The two details exclude one another: checking one unchecks the other.
    void SetAvecCoursParSeance(bool A);
    void SetAvecCoursParPeriode(bool A);
};

// The states in their display order (placed, to place, in failure, not placeable, imposed).
std::vector<TypeEtatCours> EtatsImprimesEnOrdre(const TOptionsImpCoursListe::TypeEtats& AEtats);
// The count of printed states out of the five, "2/5".
QString TexteNombreEtatsImprimes(const TOptionsImpCoursListe::TypeEtats& AEtats);

} // namespace orv
