#pragma once
// TListeMatieresCursus: one printed list of the cursus detail: the rows of its cursus (modules
// and their subjects), with the module, subject and nature columns fixed on the left of every
// page and the credits and course-type columns walked over as many pages as they need.
// Widths: W is " 9999h99 " in the bold list font; module and subject 4 W, nature 2 W, the others
// the visible width less 10 W shared by the course types and the credits, kept within W..2 W.
//
//   auto l = FairePossede<TListeMatieresCursus>(cursus, source, true);   // whole blocks
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/cursus/SourceDetailCursus.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeMatieresCursus : public TListeParcoursColonnes
{
public:
    // Column identifiers; the course type of rank k is KColonneType + k.
    static constexpr int32_t KColonneModule = 0;
    static constexpr int32_t KColonneMatiere = 1;
    static constexpr int32_t KColonneNature = 2;
    static constexpr int32_t KColonneECTS = 3;
    static constexpr int32_t KColonneType = 4;

    // The source outlives the list.
    TListeMatieresCursus(const std::vector<uint32_t>& ACursus, const TSourceDetailCursus& ASource, bool ABlocsEntiers);

    const std::vector<uint32_t>& Cursus() const { return FCursus; }
    const std::vector<TLigneDetailCursusImp>& Lignes() const { return FLignes; }
    const TSourceDetailCursus& Source() const { return FSource; }
    // The labels of the list's cursus joined by ", ".
    QString LibellesCursus() const;

protected:
    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override;

private:
    std::vector<uint32_t> FCursus;
    const TSourceDetailCursus& FSource;
    std::vector<TLigneDetailCursusImp> FLignes;
};

} // namespace orv
