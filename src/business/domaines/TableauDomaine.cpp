/*
 * Stores one 64-bit week set per element and combines the sets with bitwise operations, one bit
 * per week. Operations between two tables work over their common length and leave the rest of the
 * target alone. Operations on whole sets mostly mask the result to the school year, while
 * single-week ones touch just their own bit, so a bit outside the year can stay until a masking
 * operation reaches it. Queries either collect the numbers of matching elements or fold several
 * sets into one.
 */
#include "business/domaines/TableauDomaine.h"

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/TableauIndices.h"

#include <algorithm>

namespace orv {

namespace {

constexpr uint64_t MasqueAnnee = TypeDomaine::Masque;
// The highest week a single-week operation accepts. It lies beyond the weeks kept by the mask, so
// week 55 can be set and read back one at a time but is dropped by masked operations.
constexpr uint8_t DerniereSemaineBit = 55;

uint64_t BitSemaine(uint8_t ASemaine)
{
    // The cast has to come before the shift: a plain int 1 could not be shifted by 40. Callers
    // test the week first, as a shift of 64 or more is undefined.
    return uint64_t(1) << ASemaine;
}

} // namespace

TTableauDomaine::TTableauDomaine(uint32_t ANombreIndices) : FTabDomaines(ANombreIndices, 0)
{
}

void TTableauDomaine::Vider()
{
    std::fill(FTabDomaines.begin(), FTabDomaines.end(), 0);
}

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale)
{
    std::fill(FTabDomaines.begin(), FTabDomaines.end(), AValeurInitiale.FValeur);
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine)
{
    const size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
    std::copy_n(ATableauDomaine.FTabDomaines.begin(), n, FTabDomaines.begin());
}

// Elements past the common length keep their old sets; they are not cleared by the filter.
void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine)
{
    const size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
    const uint64_t filtre = ADomaine.FValeur & MasqueAnnee;
    for (size_t i = 0; i < n; ++i)
        FTabDomaines[i] = ATableauDomaine.FTabDomaines[i] & filtre;
}

void TTableauDomaine::Inverser()
{
    // The complement also turns on the bits outside the year, and the mask takes them off again.
    for (uint64_t& d : FTabDomaines)
        d = ~d & MasqueAnnee;
}

void TTableauDomaine::Ajouter(uint8_t ASemaine, int32_t AIndice)
{
    if (ASemaine <= DerniereSemaineBit)
        FTabDomaines[size_t(AIndice)] |= BitSemaine(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, int32_t AIndice)
{
    uint64_t& d = FTabDomaines[size_t(AIndice)];
    // The mask covers the old content as well: an element holding only bit 0 that receives weeks 4
    // to 6 ends with exactly 4 to 6.
    d = (d | ADomaine.FValeur) & MasqueAnnee;
}

void TTableauDomaine::Ajouter(uint8_t ASemaine, const TTableauIndices& AIndices)
{
    if (ASemaine > DerniereSemaineBit)
        return;
    // Positions in the list run from 1, while the values it holds are element numbers counted from
    // 0.
    for (int32_t i = 1; i <= AIndices.NombreElements(); ++i)
        FTabDomaines[AIndices.GetIndice(i)] |= BitSemaine(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, const TTableauIndices& AIndices)
{
    // Without this return the loop would still mask the listed elements and drop their bits
    // outside the year. The overload for the whole table has no such exit and masks even for an
    // empty set.
    if (ADomaine.EstVide())
        return;
    for (int32_t i = 1; i <= AIndices.NombreElements(); ++i) {
        uint64_t& d = FTabDomaines[AIndices.GetIndice(i)];
        d = (d | ADomaine.FValeur) & MasqueAnnee;
    }
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine)
{
    for (uint64_t& d : FTabDomaines)
        d = (d | ADomaine.FValeur) & MasqueAnnee;
}

void TTableauDomaine::Enlever(const TTableauDomaine& ATableauDomaines)
{
    const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
    for (size_t i = 0; i < n; ++i)
        FTabDomaines[i] = FTabDomaines[i] & ~ATableauDomaines.FTabDomaines[i] & MasqueAnnee;
}

void TTableauDomaine::Enlever(uint8_t ASemaine, int32_t AIndice)
{
    if (ASemaine <= DerniereSemaineBit)
        FTabDomaines[size_t(AIndice)] &= ~BitSemaine(ASemaine);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, int32_t AIndice)
{
    uint64_t& d = FTabDomaines[size_t(AIndice)];
    d = d & ~ADomaine.FValeur & MasqueAnnee;
}

void TTableauDomaine::Enlever(uint8_t ASemaine, const TTableauIndices& AIndices)
{
    if (ASemaine > DerniereSemaineBit)
        return;
    for (int32_t i = 1; i <= AIndices.NombreElements(); ++i)
        FTabDomaines[AIndices.GetIndice(i)] &= ~BitSemaine(ASemaine);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, const TTableauIndices& AIndices)
{
    if (ADomaine.EstVide())
        return;
    for (int32_t i = 1; i <= AIndices.NombreElements(); ++i) {
        uint64_t& d = FTabDomaines[AIndices.GetIndice(i)];
        d = d & ~ADomaine.FValeur & MasqueAnnee;
    }
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine)
{
    for (uint64_t& d : FTabDomaines)
        d = d & ~ADomaine.FValeur & MasqueAnnee;
}

void TTableauDomaine::CalculerIntersection(const TTableauDomaine& ATableauDomaines)
{
    const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
    for (size_t i = 0; i < n; ++i)
        FTabDomaines[i] = FTabDomaines[i] & ATableauDomaines.FTabDomaines[i] & MasqueAnnee;
}

bool TTableauDomaine::Present(int32_t AIndice, uint8_t ASemaine) const
{
    // The week is tested first so that the shift is never made with a week above 55; such a week
    // is simply absent.
    return ASemaine <= DerniereSemaineBit && (FTabDomaines[size_t(AIndice)] & BitSemaine(ASemaine)) != 0;
}

bool TTableauDomaine::Present(int32_t AIndice, const TypeDomaine& ADomaine) const
{
    // One shared week is enough. The mask keeps a common bit outside the year from counting as a
    // match.
    return (FTabDomaines[size_t(AIndice)] & ADomaine.FValeur & MasqueAnnee) != 0;
}

Possede<TTableauIndices> TTableauDomaine::IndicesDeLaSemaine(uint8_t ASemaine) const
{
    // A week out of range gives an empty table, not a null one, so callers can read the result
    // without a test.
    auto indices = Creer<TTableauIndices>(TTableauIndices::TaillePageDefaut);
    if (ASemaine > DerniereSemaineBit)
        return indices;
    const uint64_t bit = BitSemaine(ASemaine);
    // Walking the elements upwards is what makes the result ascending, since the numbers are
    // appended without sorting.
    for (size_t i = 0; i < FTabDomaines.size(); ++i)
        if (FTabDomaines[i] & bit)
            indices->AjouterUnIndiceNonTrie(uint32_t(i));
    return indices;
}

Possede<TTableauIndices> TTableauDomaine::IndicesAuDomaine(const TypeDomaine& ADomaine) const
{
    auto indices = Creer<TTableauIndices>(TTableauIndices::TaillePageDefaut);
    const uint64_t filtre = ADomaine.FValeur & MasqueAnnee;
    if (filtre == 0)
        return indices;
    for (size_t i = 0; i < FTabDomaines.size(); ++i)
        if (FTabDomaines[i] & filtre)
            indices->AjouterUnIndiceNonTrie(uint32_t(i));
    return indices;
}

TypeDomaine TTableauDomaine::DomaineAuxIndices(const TTableauIndices& AIndices) const
{
    // An empty list gives the empty set, the neutral start for a union.
    uint64_t d = 0;
    for (int32_t i = 1; i <= AIndices.NombreElements(); ++i)
        d |= FTabDomaines[AIndices.GetIndice(i)];
    return TypeDomaine(d & MasqueAnnee);
}

TypeDomaine TTableauDomaine::DomaineSansIndice() const
{
    // Starts from all weeks and strips those each element holds, stopping once none is left. For
    // the sets 1-10, 5-12, 1-50 and 30, weeks 51 and 52 remain.
    uint64_t d = MasqueAnnee;
    for (size_t i = 0; i < FTabDomaines.size() && d != 0; ++i)
        d &= ~FTabDomaines[i];
    return TypeDomaine(d & MasqueAnnee);
}

TypeDomaine TTableauDomaine::IntersectionElements() const
{
    // Starts from all weeks, the neutral value for an intersection, and stops as soon as nothing
    // is common. For 1-10, 5-12, 1-50 and 8-52, weeks 8 to 10 remain.
    uint64_t d = MasqueAnnee;
    for (size_t i = 0; i < FTabDomaines.size() && d != 0; ++i)
        d &= FTabDomaines[i];
    return TypeDomaine(d & MasqueAnnee);
}

} // namespace orv
