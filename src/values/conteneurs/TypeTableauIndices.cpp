#include "values/conteneurs/TypeTableauIndices.h"
#include "platform/rtl/RechercheOrdonnee.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

constexpr uint32_t Pas = 5;

// Gives the block a new capacity; the memory behind it grows geometrically so that tables
// filled one value at a time stay linear.
void Reallouer(TypeTableauIndices& t, uint32_t ACapacite)
{
    if (ACapacite == 0) {
        t.Table.clear();
        t.Table.shrink_to_fit();
    } else {
        if (ACapacite > t.Table.capacity())
            t.Table.reserve(std::max<size_t>(ACapacite, 2 * t.Table.capacity()));
        t.Table.resize(ACapacite);
    }
    t.NombreMaxElements = ACapacite;
}

void InsererEnPosition(uint32_t AValeur, uint32_t APosition, TypeTableauIndices& t)
{
    if (t.NombreElements == t.NombreMaxElements)
        Reallouer(t, t.NombreMaxElements + Pas);
    auto debut = t.Table.begin();
    std::move_backward(debut + (APosition - 1), debut + t.NombreElements, debut + t.NombreElements + 1);
    t.Table[APosition - 1] = AValeur;
    ++t.NombreElements;
}

} // namespace

TypeTableauIndices::TypeTableauIndices(TypeTableauIndices&& o) noexcept
    : NombreMaxElements(std::exchange(o.NombreMaxElements, 0)),
      NombreElements(std::exchange(o.NombreElements, 0)),
      Table(std::move(o.Table))
{
    o.Table.clear();
}

TypeTableauIndices& TypeTableauIndices::operator=(TypeTableauIndices&& o) noexcept
{
    if (this != &o) {
        NombreMaxElements = std::exchange(o.NombreMaxElements, 0);
        NombreElements = std::exchange(o.NombreElements, 0);
        Table = std::move(o.Table);
        o.Table.clear();
    }
    return *this;
}

void InitialiserTableauIndices(TypeTableauIndices& ATable)
{
    ATable.Table.assign(Pas, 0);
    ATable.NombreMaxElements = Pas;
    ATable.NombreElements = 0;
}

void ViderTableauIndices(TypeTableauIndices& ATable)
{
    Reallouer(ATable, 0);
    ATable.NombreElements = 0;
}

void ReinitialiserTableauIndices(TypeTableauIndices& ATable)
{
    ViderTableauIndices(ATable);
    InitialiserTableauIndices(ATable);
}

bool ChercherDansTableauIndices(uint32_t AValeur, const TypeTableauIndices& ATable, uint32_t& APosition)
{
    // Positions 1 to NombreElements.
    const TResultatRecherche r =
        ChercherOrdonne(1, int32_t(ATable.NombreElements) + 1, TypeRechercheOrdonnee::Quelconque, [&](int32_t p) {
            const uint32_t x = ATable[uint32_t(p)];
            return AValeur < x ? -1 : (AValeur > x ? 1 : 0);
        });
    APosition = uint32_t(r.Position);
    return r.Trouve;
}

bool EstDansTableauIndices(const TypeTableauIndices& ATable, uint32_t AValeur)
{
    uint32_t p;
    return ChercherDansTableauIndices(AValeur, ATable, p);
}

bool ChercherNonTrieDansTableauIndices(uint32_t AValeur, const TypeTableauIndices& ATable,
                                       uint32_t& APosition)
{
    for (uint32_t i = 1; i <= ATable.NombreElements; ++i)
        if (ATable[i] == AValeur) {
            APosition = i;
            return true;
        }
    return false;
}

bool AjouterDansTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable)
{
    uint32_t p;
    if (ChercherDansTableauIndices(AValeur, ATable, p))
        return false;
    InsererEnPosition(AValeur, p, ATable);
    return true;
}

bool AjouterDoublonDansTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable)
{
    uint32_t p;
    ChercherDansTableauIndices(AValeur, ATable, p);
    InsererEnPosition(AValeur, p, ATable);
    return true;
}

bool AjouterEnFinTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable)
{
    InsererEnPosition(AValeur, ATable.NombreElements + 1, ATable);
    return true;
}

void SupprimerPositionTableauIndices(uint32_t APosition, TypeTableauIndices& ATable)
{
    auto debut = ATable.Table.begin();
    if (APosition < ATable.NombreElements)
        std::move(debut + APosition, debut + ATable.NombreElements, debut + (APosition - 1));
    ATable.Table[ATable.NombreElements - 1] = 0;
    --ATable.NombreElements;
    if (ATable.NombreMaxElements == ATable.NombreElements + Pas)
        Reallouer(ATable, ATable.NombreMaxElements - Pas);
}

bool RetirerDeTableauIndices(uint32_t AValeur, TypeTableauIndices& ATable)
{
    uint32_t p;
    if (!ChercherDansTableauIndices(AValeur, ATable, p))
        return false;
    SupprimerPositionTableauIndices(p, ATable);
    return true;
}

void CopierTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination)
{
    if (&ASource != &ADestination)
        ADestination = ASource;
}

void UnionDansTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination)
{
    if (!ADestination.AUnBloc()) {
        CopierTableauIndices(ASource, ADestination);
        return;
    }
    const TypeTableauIndices s = ASource; // the source may be the destination
    const uint32_t total = ADestination.NombreElements + s.NombreElements;
    uint32_t capacite = ADestination.NombreMaxElements;
    while (capacite < total)
        capacite += Pas;
    // One merge into a fresh block: the same result as inserting each missing value of the
    // source in place, at linear cost.
    std::vector<uint32_t> r;
    r.reserve(capacite);
    const TypeTableauIndices& d = ADestination;
    uint32_t i = 1, j = 1;
    while (j <= s.NombreElements) {
        while (i <= d.NombreElements && s[j] > d[i])
            r.push_back(d[i++]);
        if (i > d.NombreElements) {
            while (j <= s.NombreElements)
                r.push_back(s[j++]);
            break;
        }
        if (d[i] != s[j])
            r.push_back(s[j]);
        ++j;
    }
    while (i <= d.NombreElements)
        r.push_back(d[i++]);
    ADestination.NombreElements = static_cast<uint32_t>(r.size());
    r.resize(capacite, 0);
    ADestination.Table = std::move(r);
    ADestination.NombreMaxElements = capacite;
}

void SoustraireDeTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination)
{
    if (!ADestination.AUnBloc()) {
        InitialiserTableauIndices(ADestination);
        return;
    }
    const TypeTableauIndices s = ASource;
    for (uint32_t j = 1; j <= s.NombreElements; ++j)
        RetirerDeTableauIndices(s[j], ADestination);
}

void RetirerElementsCommuns(TypeTableauIndices& A, TypeTableauIndices& B)
{
    if (&A == &B) {
        while (A.NombreElements > 0)
            SupprimerPositionTableauIndices(A.NombreElements, A);
        return;
    }
    const TypeTableauIndices copie = A;
    for (uint32_t i = 1; i <= copie.NombreElements; ++i) {
        const uint32_t v = copie[i];
        if (EstDansTableauIndices(B, v) && EstDansTableauIndices(A, v)) {
            RetirerDeTableauIndices(v, A);
            RetirerDeTableauIndices(v, B);
        }
    }
}

int32_t ComparerTableauxIndices(const TypeTableauIndices& A, const TypeTableauIndices& B)
{
    if (A.NombreElements != B.NombreElements)
        return A.NombreElements < B.NombreElements ? -1 : 1;
    for (uint32_t i = 1; i <= A.NombreElements; ++i)
        if (A[i] != B[i])
            return A[i] < B[i] ? -1 : 1;
    return 0;
}

TypeTableauCardinaux TableauIndicesVersCardinaux(const TypeTableauIndices& ATable)
{
    return TypeTableauCardinaux(ATable.Table.begin(), ATable.Table.begin() + ATable.NombreElements);
}

uint32_t TableauIndicesDepuisTableau(TypeTableauIndices& ATable, const TypeTableauCardinaux& AValeurs)
{
    const auto n = static_cast<uint32_t>(AValeurs.size());
    const uint32_t capacite = n / Pas * Pas + Pas;
    std::vector<uint32_t> bloc(capacite, 0);
    std::copy(AValeurs.begin(), AValeurs.end(), bloc.begin());
    ATable.Table = std::move(bloc);
    ATable.NombreMaxElements = capacite;
    ATable.NombreElements = n;
    return n;
}

uint32_t ElementTableauIndices(const TypeTableauIndices& ATable, uint32_t APosition)
{
    return ATable[APosition];
}

} // namespace orv
