#pragma once
// TListeCursusDePromo: the printed list of one promotion's cursus: subject and nature fixed on
// the left of every page, credits and course types walked over as many pages as they need.
// Widths: W is " XX 9999h99 " and W2 " 99999 " in the bold list font; subject 3 W, nature W,
// credits W2, each course type the visible width less 4 W and W2 shared out, kept within W..2 W.
// Its title is the promotion's, followed by the continuation text once the list is under way.
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/cursus/SourceCursusDePromo.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeCursusDePromo : public TListeParcoursColonnes
{
public:
    static constexpr int32_t KColonneMatiere = 0;
    static constexpr int32_t KColonneNature = 1;
    static constexpr int32_t KColonneECTS = 2;
    static constexpr int32_t KColonneType = 3;

    // The source outlives the list.
    TListeCursusDePromo(uint32_t APromotion, const TSourceCursusDePromo& ASource, bool ABlocsEntiers);

    uint32_t Promotion() const { return FPromotion; }
    const std::vector<TLigneCursusDePromoImp>& Lignes() const { return FLignes; }
    QString TitreListe() const;

protected:
    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override;

private:
    uint32_t FPromotion;
    const TSourceCursusDePromo& FSource;
    std::vector<TLigneCursusDePromoImp> FLignes;
};

} // namespace orv
