#pragma once
// TListeTauxOccupation: the one printed list of the occupancy-rate report: a row a resource of
// the list (its texts read from the display when the list is made), then the weekly totals row
// over all of them. The name column is fixed on the left of every page; one column a week of the
// period (at most the first 52), then the total column, walked over as many pages as they need.
//
//   auto l = FairePossede<TListeTauxOccupation>(std::vector<uint32_t>{salle1, salle2}, domaine, lecture);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/rapports/ValeursTauxOccupation.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class ILectureTauxOccupation;

class TListeTauxOccupation : public TListeParcoursColonnes
{
public:
    // Column identifiers; the k-th week of the period (from 1) is KColonneSemaine + k - 1.
    static constexpr int32_t KColonneNom = 0;
    static constexpr int32_t KColonneTotal = 1;
    static constexpr int32_t KColonneSemaine = 2;

    // The reading outlives the list.
    TListeTauxOccupation(std::vector<uint32_t> ARessources, const TypeDomaine& ADomaine, const ILectureTauxOccupation& ALecture);

    const QString& TitreGrille() const { return FTitreGrille; }
    // The weeks printed, in the period's order.
    const std::vector<uint32_t>& Semaines() const { return FSemaines; }
    // The resource of the current row; null on the totals row.
    const TValeursTauxOccupation* LigneCourante() const;
    QString NomLigneCourante() const;
    // The totals row's text of the week (week number).
    QString TexteTotalSemaine(uint32_t ASemaine) const;

protected:
    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override;

private:
    const ILectureTauxOccupation& FLecture;
    std::vector<uint32_t> FListeRessources;
    QString FTitreGrille;
    std::vector<TValeursTauxOccupation> FListeLignes;
    std::vector<QString> FNoms;
    std::vector<uint32_t> FSemaines;
    std::array<int64_t, NombreMaxSemainesTauxOccupation + 1> FTotalHebdoDureeCours{};
    std::array<int64_t, NombreMaxSemainesTauxOccupation + 1> FTotalHebdoDisponibilite{};
};

} // namespace orv
