#pragma once
// TListeOccupationMatiere: one printed list of the weekly hours by subject, for its promotions
// over the period: one row a subject (its values computed when the list is made), then the totals
// row. The subject column is fixed on the left of every page; one column a week of the period in
// week order, then the total column, walked over as many pages as they need. W is " 9999h99 "
// in the bold list font: the subject column 4 W, every other column W.
//
//   auto l = FairePossede<TListeOccupationMatiere>(std::vector<uint32_t>{classe}, domaine, source, true);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/rapports/ValeursOccupationMatiere.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TSourceOccupationMatiere;

class TListeOccupationMatiere : public TListeParcoursColonnes
{
public:
    // Column identifiers; the k-th week of the period (from 1) is KColonneSemaine + k - 1.
    static constexpr int32_t KColonneMatiere = 0;
    static constexpr int32_t KColonneTotal = 1;
    static constexpr int32_t KColonneSemaine = 2;

    // The source outlives the list. ABlocEntier: the list takes a block of its own.
    TListeOccupationMatiere(std::vector<uint32_t> APromotions, const TypeDomaine& ADomaine,
                            const TSourceOccupationMatiere& ASource, bool ABlocEntier);

    const std::vector<uint32_t>& Promotions() const { return FListeRessources; }
    const TOccupationMatiere& Valeurs() const { return FValeurs; }
    // The weeks of the period, in order.
    const std::vector<uint32_t>& Semaines() const { return FSemaines; }
    // The subject of the current row; null on the totals row.
    const TValeursOccupationMatiere* MatiereCourante() const;
    // The names of the promotions that still exist, then the continuation text once under way.
    QString TitreListe() const;
    QString TexteTotalSemaine(uint32_t ASemaine) const;
    QString TexteTotalGeneral() const;

    QString GetNomDocument() const override;
    bool ListeDeDocumentIdentique(const TListe& AListe) const override;

protected:
    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override;

private:
    std::vector<uint32_t> FListeRessources;
    TypeDomaine FDomaine;
    const TSourceOccupationMatiere& FSource;
    TOccupationMatiere FValeurs;
    std::vector<uint32_t> FSemaines;
};

// Minutes as hours and minutes with the program's hour sign ("2h51").
QString TexteMinutesOccupationMatiere(int32_t AMinutes);

} // namespace orv
