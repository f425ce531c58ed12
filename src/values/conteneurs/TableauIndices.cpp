/*
 * Holds 32-bit indices in a vector whose size is the capacity, FNombreMaxElements, while
 * FNombreElements says how many slots count. Positions run from 1 to that number. Two families of
 * methods share the storage: one keeps the values ascending and finds them by ordered search, the
 * other, named NonTrie, appends and scans. Searches, merges and set comparisons of the first
 * family give right answers only on ascending tables, so a table filled by the second must be
 * sorted before they are used. Insertions and removals go through InsererEnPosition and
 * SupprimerIemeElement, which also adjust the capacity.
 */
#include "values/conteneurs/TableauIndices.h"

#include "core/serialisation/Formatter.h"
#include "core/serialisation/Messages.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RechercheOrdonnee.h"

#include <algorithm>
#include <utility>

namespace orv {

// The page size stays 0 here until DeserialiserTout replaces it with the default.
TTableauIndices::TTableauIndices() : FTaillePage(0) {}

TTableauIndices::TTableauIndices(int32_t ATaillePage)
    : FTaillePage(ATaillePage > 0 ? ATaillePage : TaillePageDefaut)
{
}

// The new table takes the source's values and capacity but not its page size, which Assign does
// not copy.
TTableauIndices::TTableauIndices(const TTableauIndices* ATableauSrc) : FTaillePage(TaillePageDefaut)
{
    if (ATableauSrc)
        Assign(ATableauSrc);
}

TTableauIndices::~TTableauIndices()
{
    Vider();
}

// Sets the capacity and keeps the vector's size equal to it; new slots are 0. The callers see to
// it that a smaller capacity still holds their elements, and Vider resets the count itself.
void TTableauIndices::Reallouer(int32_t ACapacite)
{
    if (ACapacite <= 0) {
        FTable.clear();
        FTable.shrink_to_fit();
        FNombreMaxElements = 0;
        return;
    }
    const auto n = static_cast<size_t>(ACapacite);
    // Reserving at least double the memory keeps a table that grows page by page from copying its
    // values at each page.
    if (n > FTable.capacity())
        FTable.reserve(std::max(n, 2 * FTable.capacity()));
    FTable.resize(n);
    FNombreMaxElements = ACapacite;
}

void TTableauIndices::Vider()
{
    Reallouer(0);
    FNombreElements = 0;
}

// Gives the position of the value, or the one where it would have to be inserted, which is
// FNombreElements + 1 when it is larger than the rest. The table must be ascending.
int32_t TTableauIndices::RangIndice(uint32_t AIndice) const
{
    // Positions 1 to FNombreElements.
    return ChercherOrdonne(1, FNombreElements + 1, TypeRechercheOrdonnee::Quelconque, [&](int32_t p) {
               const uint32_t x = GetIndice(p);
               return AIndice < x ? -1 : (AIndice > x ? 1 : 0);
           }).Position;
}

bool TTableauIndices::TrouverIndice(uint32_t AIndice, int32_t& APositionTrouvee) const
{
    APositionTrouvee = RangIndice(AIndice);
    // The bound is tested first because the position may lie one past the last element.
    return APositionTrouvee <= FNombreElements && GetIndice(APositionTrouvee) == AIndice;
}

bool TTableauIndices::TrouverIndice(uint32_t AIndice) const
{
    int32_t p;
    return TrouverIndice(AIndice, p);
}

// Scans from the start and gives the first match. On failure APositionTrouvee is left untouched,
// whereas the ordered search leaves the insertion position in it.
bool TTableauIndices::TrouverIndiceNonTrie(uint32_t AIndice, int32_t& APositionTrouvee) const
{
    for (int32_t i = 1; i <= FNombreElements; ++i)
        if (GetIndice(i) == AIndice) {
            APositionTrouvee = i;
            return true;
        }
    return false;
}

// APosition must lie between 1 and FNombreElements + 1. Inserting 15 at position 2 of {10, 20, 30}
// shifts 20 and 30 one slot right and gives {10, 15, 20, 30}.
void TTableauIndices::InsererEnPosition(uint32_t AIndice, int32_t APosition)
{
    if (FNombreElements == FNombreMaxElements)
        Reallouer(FNombreMaxElements + Pas());
    // Taken after the growth, since Reallouer may move the storage and void earlier iterators. The
    // move runs from the end so that no value is overwritten before it has been shifted.
    auto debut = FTable.begin();
    std::move_backward(debut + (APosition - 1), debut + FNombreElements, debut + FNombreElements + 1);
    At(APosition) = AIndice;
    ++FNombreElements;
}

bool TTableauIndices::AjouterUnIndice(uint32_t AIndice)
{
    int32_t p;
    if (TrouverIndice(AIndice, p))
        return false;
    // The failed search already gave the position that keeps the order, so no second search is
    // needed.
    InsererEnPosition(AIndice, p);
    return true;
}

bool TTableauIndices::AjouterUnIndiceAvecDoublon(uint32_t AIndice)
{
    // When equal values exist, the new one goes in beside them, so the table stays ascending.
    InsererEnPosition(AIndice, RangIndice(AIndice));
    return true;
}

bool TTableauIndices::AjouterUnIndiceNonTrie(uint32_t AIndice)
{
    InsererEnPosition(AIndice, FNombreElements + 1);
    return true;
}

bool TTableauIndices::AjouterEnIemePosition(uint32_t AIndice, int32_t APosition)
{
    if (APosition <= 0)
        return false;
    // Past the end, the table is stretched to reach the position: with 2 elements and position 5,
    // slots 3 and 4 become 0 and the count becomes 5. The zeros count as elements from then on.
    if (APosition > FNombreElements) {
        int32_t capacite = FNombreMaxElements;
        while (capacite < APosition)
            capacite += Pas();
        Reallouer(capacite);
        std::fill(FTable.begin() + FNombreElements, FTable.begin() + (APosition - 1), 0u);
        At(APosition) = AIndice;
        FNombreElements = APosition;
    } else
        InsererEnPosition(AIndice, APosition);
    return true;
}

void TTableauIndices::SupprimerIemeElement(int32_t APosition)
{
    if (APosition < 1 || APosition > FNombreElements)
        return;
    auto debut = FTable.begin();
    std::move(debut + APosition, debut + FNombreElements, debut + (APosition - 1));
    // The freed slot goes back to 0, like the other unused slots.
    At(FNombreElements) = 0;
    --FNombreElements;
    // Gives back one step of capacity once a whole step is unused. With a step of 4 and a capacity
    // of 8, going from 5 elements to 4 brings the capacity down to 4.
    if (FNombreElements == FNombreMaxElements - Pas())
        Reallouer(FNombreMaxElements - Pas());
}

bool TTableauIndices::SupprimerUnIndice(uint32_t AIndice)
{
    int32_t p;
    if (!TrouverIndice(AIndice, p))
        return false;
    SupprimerIemeElement(p);
    return true;
}

bool TTableauIndices::SupprimerUnIndiceNonTrie(uint32_t AIndice)
{
    int32_t p;
    if (!TrouverIndiceNonTrie(AIndice, p))
        return false;
    SupprimerIemeElement(p);
    return true;
}

// Works on unsorted tables too, as each value is looked for among those already kept; the cost
// therefore grows with the square of the count when values differ.
void TTableauIndices::SupprimerDoublons()
{
    // The first occurrences in order, as a table filled by appending them would hold them:
    // its capacity is the whole pages they need.
    std::vector<uint32_t> uniques;
    for (int32_t i = 1; i <= FNombreElements; ++i)
        if (std::find(uniques.begin(), uniques.end(), GetIndice(i)) == uniques.end())
            uniques.push_back(GetIndice(i));
    const auto nombre = static_cast<int32_t>(uniques.size());
    // Rounds up to whole steps: 5 values with a step of 4 give 8 slots, and no value gives none.
    const int32_t capacite = (nombre + Pas() - 1) / Pas() * Pas();
    uniques.resize(static_cast<size_t>(capacite), 0);
    FTable = std::move(uniques);
    FNombreMaxElements = capacite;
    FNombreElements = nombre;
}

void TTableauIndices::Assign(const TTableauIndices* ASrc)
{
    // Assigning a table to itself must stop here, because Vider would empty the source before it
    // is copied.
    if (!ASrc || ASrc == this)
        return;
    Vider();
    FTable = ASrc->FTable;
    FNombreMaxElements = ASrc->FNombreMaxElements;
    FNombreElements = ASrc->FNombreElements;
}

void TTableauIndices::Add(const TTableauIndices* ASrc)
{
    if (!ASrc)
        return;
    // A table without storage takes the source as it stands, order and repeats included. Otherwise
    // both tables must be ascending for the merge.
    if (FNombreMaxElements == 0) {
        Assign(ASrc);
        return;
    }
    const std::vector<uint32_t> s = ASrc->Items(); // the source may be this table
    // Shared values are counted twice, so this is an upper bound: the merged values fit in the
    // capacity, and the resize below only pads with zeros.
    const int32_t total = FNombreElements + static_cast<int32_t>(s.size());
    int32_t capacite = FNombreMaxElements;
    while (capacite < total)
        capacite += Pas();
    // One merge: the same result as inserting each missing value of the source in place.
    std::vector<uint32_t> r;
    r.reserve(static_cast<size_t>(capacite));
    size_t i = 0, j = 0;
    const auto n = static_cast<size_t>(FNombreElements);
    // Each turn settles one source value: smaller values of this table go first, then the source
    // value unless this table has it. {1, 3, 5} with {3, 4} gives 1, skips the source's 3, then
    // adds 3, 4 and finally 5.
    while (j < s.size()) {
        while (i < n && s[j] > FTable[i])
            r.push_back(FTable[i++]);
        if (i >= n) {
            r.insert(r.end(), s.begin() + static_cast<std::ptrdiff_t>(j), s.end());
            break;
        }
        if (FTable[i] != s[j])
            r.push_back(s[j]);
        ++j;
    }
    while (i < n)
        r.push_back(FTable[i++]);
    FNombreElements = static_cast<int32_t>(r.size());
    r.resize(static_cast<size_t>(capacite), 0);
    FTable = std::move(r);
    FNombreMaxElements = capacite;
}

void TTableauIndices::Sub(const TTableauIndices* ASrc)
{
    if (!ASrc || FNombreElements == 0)
        return;
    // Items returns a copy, so a table can be subtracted from itself while it shrinks. Each source
    // value takes away at most one occurrence, found by ordered search in this table; the source
    // may be in any order.
    for (uint32_t v : ASrc->Items())
        SupprimerUnIndice(v);
}

void TTableauIndices::AddNonTries(const TTableauIndices* ASrc)
{
    if (!ASrc)
        return;
    if (FNombreMaxElements == 0) {
        Assign(ASrc);
        return;
    }
    // The loop runs over a copy, so appending a table to itself ends after doubling it.
    for (uint32_t v : ASrc->Items())
        AjouterUnIndiceNonTrie(v);
}

// Adds position by position, {1, 2} and {10, 20} giving {11, 22}. Tables of different lengths are
// left alone, except that one without storage becomes a copy of the source.
void TTableauIndices::Sommer(const TTableauIndices* ASrc)
{
    if (!ASrc)
        return;
    if (FNombreMaxElements == 0) {
        Assign(ASrc);
        return;
    }
    if (FNombreElements != ASrc->FNombreElements)
        return;
    for (int32_t i = 1; i <= FNombreElements; ++i)
        At(i) += ASrc->GetIndice(i); // unsigned: wraps
}

bool TTableauIndices::Parcourir(TObject* AParametre, int32_t& ARetour, const TypeMethodeParcoursIndice& ATraitement)
{
    ARetour = 0;
    for (int32_t i = 1; i <= FNombreElements; ++i) {
        // On a stop this is the position of the value that stopped the walk. After a full walk it
        // is the last position, and 0 for an empty table, so the returned flag is what tells a
        // stop from an end.
        ARetour = i;
        if (ATraitement && ATraitement(this, GetIndice(i), AParametre))
            return true;
    }
    return false;
}

void TTableauIndices::TriRapide(int32_t APremier, int32_t ADernier)
{
    // Hoare partition around the first element of the range.
    while (APremier < ADernier) {
        const uint32_t pivot = GetIndice(APremier);
        int32_t i = APremier - 1;
        int32_t j = ADernier + 1;
        for (;;) {
            // Strict comparisons stop both scans on values equal to the pivot, which keeps them
            // inside the range.
            do
                ++i;
            while (GetIndice(i) < pivot);
            do
                --j;
            while (GetIndice(j) > pivot);
            if (i >= j)
                break;
            std::swap(At(i), At(j));
        }
        // Recurse into the smaller part, loop on the larger: the depth stays logarithmic.
        if (j - APremier < ADernier - j) {
            TriRapide(APremier, j);
            APremier = j + 1;
        } else {
            TriRapide(j + 1, ADernier);
            ADernier = j;
        }
    }
}

void TTableauIndices::TrierRapidement()
{
    if (FNombreElements > 1)
        TriRapide(1, FNombreElements);
}

void TTableauIndices::TrierABulle()
{
    if (FNombreElements < 2)
        return;
    bool echange;
    do {
        // A pass without an exchange proves the order and ends the loop. Equal neighbours are not
        // exchanged, otherwise it would never end.
        echange = false;
        for (int32_t i = 1; i < FNombreElements; ++i)
            if (GetIndice(i) > GetIndice(i + 1)) {
                std::swap(At(i), At(i + 1));
                echange = true;
            }
    } while (echange);
}

// Walks two ascending tables side by side. A value smaller than the source's current one can no
// longer appear there, which ends the search. The empty table is included in anything, even in an
// absent source, and a repeated value needs as many occurrences in the source.
bool TTableauIndices::EstInclusDans(const TTableauIndices* ASrc) const
{
    if (FNombreElements == 0)
        return true;
    if (!ASrc)
        return false;
    int32_t i = 1, j = 1;
    while (i <= FNombreElements && j <= ASrc->FNombreElements) {
        const uint32_t a = GetIndice(i), b = ASrc->GetIndice(j);
        if (a == b)
            ++i, ++j;
        else if (a < b)
            return false;
        else
            ++j;
    }
    return i > FNombreElements;
}

bool TTableauIndices::AUnIndiceEnCommun(const TTableauIndices* ASrc) const
{
    if (!ASrc)
        return false;
    // Both tables must be ascending: the smaller of the two values cannot occur further on in the
    // other table, so its side advances.
    int32_t i = 1, j = 1;
    while (i <= FNombreElements && j <= ASrc->FNombreElements) {
        const uint32_t a = GetIndice(i), b = ASrc->GetIndice(j);
        if (a == b)
            return true;
        if (a < b)
            ++i;
        else
            ++j;
    }
    return false;
}

// The caller owns the returned table, which is empty and not null when there is no source. It
// takes the source's page size.
Possede<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices* ASrc) const
{
    Possede<TTableauIndices> r(Creer<TTableauIndices>(ASrc ? ASrc->FTaillePage : TaillePageDefaut));
    if (!ASrc)
        return r;
    int32_t i = 1, j = 1;
    while (i <= FNombreElements && j <= ASrc->FNombreElements) {
        const uint32_t a = GetIndice(i), b = ASrc->GetIndice(j);
        if (a == b) {
            // Common values are met in ascending order, so appending them keeps the result sorted
            // without a search.
            r->AjouterUnIndiceNonTrie(a);
            ++i, ++j;
        } else if (a < b)
            ++i;
        else
            ++j;
    }
    return r;
}

void TTableauIndices::AjouterIndices(std::initializer_list<uint32_t> AValeurs)
{
    // Values may come in any order and repeats are dropped, because each goes through the ordered
    // insertion.
    for (uint32_t v : AValeurs)
        AjouterUnIndice(v);
}

void TTableauIndices::AjouterIndices(const std::vector<uint32_t>& AValeurs)
{
    for (uint32_t v : AValeurs)
        AjouterUnIndice(v);
}

std::vector<uint32_t> TTableauIndices::Items() const
{
    // Stops at the element count, leaving out the unused slots at the end of the vector.
    return std::vector<uint32_t>(FTable.begin(), FTable.begin() + FNombreElements);
}

void TTableauIndices::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    // Only the elements are written; the capacity and page size are not, and the reader works them
    // out with its own page size.
    AFormatter->WriteInteger(FNombreElements);
    for (int32_t i = 0; i < FNombreElements; ++i)
        AFormatter->WriteCardinal(FTable[static_cast<size_t>(i)]);
}

void TTableauIndices::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    int32_t nombre = 0;
    if (AFormatter->ReadInteger(nombre) < 0)
        return;
    if (nombre < 0) {
        // A negative count is damage, never a size.
        if (AFormatter->GetWithExceptions())
            throw EReadError(serialisation::MsgErreurLectureFlux());
        return;
    }
    // Grow as the values arrive rather than trusting the count with one allocation: a damaged
    // count fails at the end of the data instead of reserving gigabytes.
    std::vector<uint32_t> valeurs;
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t v = 0;
        // Values gather in a local vector, so a read that breaks off leaves the table's previous
        // elements in place.
        if (AFormatter->ReadCardinal(v) < 0)
            return;
        valeurs.push_back(v);
    }
    Vider();
    // The rounding below divides by the page size, which is 0 after the constructor without
    // arguments. With pages of 16, 20 values give a capacity of 32.
    if (FTaillePage <= 0)
        FTaillePage = TaillePageDefaut;
    const int32_t capacite = (nombre + FTaillePage - 1) / FTaillePage * FTaillePage;
    valeurs.resize(static_cast<size_t>(capacite), 0);
    FTable = std::move(valeurs);
    FNombreMaxElements = capacite;
    FNombreElements = nombre;
}

void TTableauIndices::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
{
    // Ours under IInstanciateur (page size 16), and the serialisable objects' own under
    // IInstanciateurObjetSerialisable, as the base class would attach it.
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateur::IID, CreerPartage<TInstanciateurTableauIndices>(AClasse));
    AttacherInstanciateur(AMetaInfoClasse, IInstanciateurObjetSerialisable::IID,
                          CreerPartage<TInstanciateurObjetSerialisable>(AClasse));
}

Possede<TObject> TInstanciateurTableauIndices::Instancier()
{
    // Passes the page size explicitly, so a table made through its meta-class does not start with
    // the 0 of the constructor without arguments.
    return Creer<TTableauIndices>(TTableauIndices::TaillePageDefaut);
}

// The meta-classes of the classes of TableauIndices.h, made here once.
ORV_META_CLASSE_DEFINIE(TTableauIndices, TObjetSerialisable)

} // namespace orv
