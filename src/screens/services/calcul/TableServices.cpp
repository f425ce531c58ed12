/*
 * Stores service rows under stable numbers and orders them through field-by-field comparers. Creer
 * looks the row up in a hashed index of unique keys and inserts it only when no equal key is
 * found; Trouver uses the same index without adding anything. The index holds row numbers and
 * reads the rows themselves to hash and compare, so a row must be in place whenever its number is
 * hashed. Adding, deleting or modifying a row marks the display order stale, and OrdreAffichage
 * sorts again on the next request. Each derived table supplies the comparers that the shared code
 * calls.
 */
#include "platform/rtl/Possede.h"
#include "screens/services/calcul/TableServices.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace orv {

namespace {

// Compares instead of subtracting, because an unsigned difference such as 2 - 5 would wrap to a
// huge positive number.
int Cmp(uint64_t A, uint64_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

using TCle = TXiAffService::TCleAffichage;

// These two overloads hide that a row holds its set while a display key holds a pointer to it, so
// one template serves both.
const TNumerosServices& Secondaires(const TypeService& ALigne) { return ALigne.TableRessSecondaire; }
const TNumerosServices& Secondaires(const TCle& ACle) { return *ACle.TableRessSecondaire; }

// The comparers read a row or its display key alike (L: TypeService or TCleAffichage).

// Shown rows first.
template <class L>
int CmpExtrait(const L& A, const L& B)
{
    return Cmp(A.EstExtrait ? 0 : 1, B.EstExtrait ? 0 : 1);
}

// Rubric 0 after every other rank.
template <class L>
int CmpRubrique(const L& A, const L& B)
{
    // The key is widened to 64 bits so that rank 0 becomes UINT32_MAX + 1 and sorts even after
    // rank UINT32_MAX.
    auto cle = [](uint32_t r) { return r == 0 ? uint64_t(UINT32_MAX) + 1 : uint64_t(r); };
    return Cmp(cle(A.RangRubrique), cle(B.RangRubrique));
}

// Fewer elements first, then element by element.
int CmpNumeros(const TNumerosServices& A, const TNumerosServices& B)
{
    // Size decides before content: {9} sorts before {1, 2}, and an empty set before both.
    if (A.size() != B.size())
        return Cmp(A.size(), B.size());
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i] != B[i])
            return Cmp(A[i], B[i]);
    return 0;
}

enum class Champ : uint8_t { Matiere, Ressource, Niveau, Secondaires, Tertiaires, Cours };

template <class L>
int CmpChamp(Champ AChamp, const L& A, const L& B)
{
    switch (AChamp) {
    case Champ::Matiere: return Cmp(A.RangMatiere, B.RangMatiere);
    case Champ::Ressource: return Cmp(A.RangRelRessPrincipal, B.RangRelRessPrincipal);
    case Champ::Niveau: return Cmp(A.NiveauAffichage, B.NiveauAffichage);
    case Champ::Secondaires: return CmpNumeros(Secondaires(A), Secondaires(B));
    case Champ::Tertiaires:
        // Only the unique orders read them, and they compare rows.
        if constexpr (std::is_same_v<L, TypeService>)
            return CmpNumeros(A.TableRessTertiaire, B.TableRessTertiaire);
        else
            return 0;
    case Champ::Cours: return Cmp(A.NoCours, B.NoCours);
    }
    return 0;
}

// The first field that differs decides, so the order of the list is the sort priority; 0 means
// equal on the listed fields only.
template <class L>
int CmpChamps(std::initializer_list<Champ> AChamps, const L& A, const L& B)
{
    for (Champ c : AChamps)
        if (const int r = CmpChamp(c, A, B); r != 0)
            return r;
    return 0;
}

// Every display order: shown rows first, then the rubric, then the kind's fields.
template <class L>
int Affichage(std::initializer_list<Champ> AChamps, const L& A, const L& B)
{
    if (const int r = CmpExtrait(A, B); r != 0)
        return r;
    if (const int r = CmpRubrique(A, B); r != 0)
        return r;
    return CmpChamps(AChamps, A, B);
}

template <class L>
int AffichageMatiere(const TOptionsTableServices& AOptions, const L& A, const L& B)
{
    // The two orders differ in whether level or secondary resources weigh more. With equal subject
    // and resource, a level 1 row with {4, 5} comes before a level 2 row with {3} here, but after
    // it in the other order, where the smaller set wins.
    if (AOptions.AfficherMatiere)
        return Affichage({Champ::Matiere, Champ::Ressource, Champ::Niveau, Champ::Secondaires, Champ::Cours}, A, B);
    return Affichage({Champ::Matiere, Champ::Ressource, Champ::Secondaires, Champ::Niveau, Champ::Cours}, A, B);
}

template <class L>
int AffichageProf(const TOptionsTableServices& AOptions, const L& A, const L& B)
{
    // With the option set, the subject groups the rows right after the main resource; otherwise it
    // only separates rows whose secondary resources and level are equal.
    if (AOptions.MatiereEnTroisieme)
        return Affichage({Champ::Ressource, Champ::Matiere, Champ::Niveau, Champ::Secondaires, Champ::Cours}, A, B);
    return Affichage({Champ::Ressource, Champ::Secondaires, Champ::Niveau, Champ::Matiere, Champ::Cours}, A, B);
}

template <class L>
int AffichageSalle(const L& A, const L& B)
{
    // Level is not compared here, so rows that differ only by level tie and the stable sort leaves
    // them in creation order.
    return Affichage({Champ::Ressource, Champ::Matiere, Champ::Secondaires, Champ::Cours}, A, B);
}

} // namespace

int64_t TypeService::DureeTotale() const
{
    return DureeEnseignee.Cumuler(DomainePlein) + DureePonderee.Cumuler(DomainePlein)
        + DureeNonPlaces.Cumuler(DomainePlein) + DureeSurFerie.Cumuler(DomainePlein);
}

// The hash and equality objects keep a pointer to this table, so the table must stay at its
// address for as long as the index lives. The empty entry pushed here takes index 0, which makes 1
// the first row number and leaves 0 free to mean "none".
TXiAffService::TXiAffService(const TOptionsTableServices& AOptions)
    : FOptions(AOptions), FUnicite(0, THachageUnicite{this}, TEgaliteUnicite{this})
{
    FLignes.emplace_back();
}

TXiAffService::~TXiAffService() = default;

// Tertiary resources are left out of the hash: rows that differ only there share a hash value, and
// the equality test then separates them where the table's unique comparer reads that field. Adding
// a field here that some unique comparer ignores would make equal keys hash differently and let
// duplicates in.
size_t TXiAffService::THachageUnicite::operator()(uint32_t ANumero) const
{
    const TypeService& l = Table->Ligne(ANumero);
    uint64_t h = 0xcbf29ce484222325ull;
    auto melanger = [&h](uint64_t AValeur) {
        h ^= AValeur + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    melanger(l.RangRubrique);
    melanger(l.RangMatiere);
    melanger(l.NiveauAffichage);
    melanger(l.RangRelRessPrincipal);
    melanger(l.NoCours);
    for (uint32_t r : l.TableRessSecondaire)
        melanger(r);
    return size_t(h);
}

bool TXiAffService::TEgaliteUnicite::operator()(uint32_t A, uint32_t B) const
{
    return Table->ComparerUnicite(Table->Ligne(A), Table->Ligne(B)) == 0;
}

// Number 0 stands for the searched key, and FSonde is set only while Trouver runs.
const TypeService& TXiAffService::Ligne(uint32_t ANumero) const
{
    return ANumero == 0 ? *FSonde : *FLignes[ANumero];
}

uint32_t TXiAffService::Creer(const TypeService& ALigne)
{
    if (Trouver(ALigne) != 0)
        return 0;
    return Inserer(FairePossede<TypeService>(ALigne));
}

// The row is moved only after the search has failed, so a refused row is left intact for the
// caller.
uint32_t TXiAffService::Creer(TypeService&& ALigne)
{
    if (Trouver(ALigne) != 0)
        return 0;
    return Inserer(FairePossede<TypeService>(std::move(ALigne)));
}

// The row must be stored before its number enters the index, since the insertion hashes it through
// Ligne.
uint32_t TXiAffService::Inserer(Possede<TypeService> ALigne)
{
    FLignes.push_back(std::move(ALigne));
    const auto numero = uint32_t(FLignes.size() - 1);
    FUnicite.insert(numero);
    ++FNombre;
    FAffichageATrier = true;
    return numero;
}

// Searches without storing the key: FSonde lends it to number 0, which is never in the index, and
// find(0) then hashes and compares it like a row. The pointer is cleared afterwards because ACle
// belongs to the caller.
uint32_t TXiAffService::Trouver(const TypeService& ACle) const
{
    FSonde = &ACle;
    const auto it = FUnicite.find(0);
    FSonde = nullptr;
    return it == FUnicite.end() ? 0 : *it;
}

void TXiAffService::Detruire(uint32_t ANumero)
{
    if (!Existe(ANumero))
        return;
    // Erasing from the index hashes the row again, so this must come before the row is released.
    // The emptied slot stays in the vector, which keeps the other numbers valid.
    FUnicite.erase(ANumero);
    FLignes[ANumero].reset();
    --FNombre;
    if (FCourant == ANumero)
        FCourant = 0;
    FAffichageATrier = true;
}

bool TXiAffService::Existe(uint32_t ANumero) const
{
    return ANumero != 0 && ANumero < FLignes.size() && FLignes[ANumero];
}

const TypeService& TXiAffService::Get(uint32_t ANumero) const
{
    if (!Existe(ANumero))
        throw std::out_of_range("ligne de service inexistante");
    return *FLignes[ANumero];
}

TypeService& TXiAffService::Modifier(uint32_t ANumero)
{
    if (!Existe(ANumero))
        throw std::out_of_range("ligne de service inexistante");
    // The order is marked stale at the call, not at the write. If OrdreAffichage runs while a
    // caller still holds the reference, later writes through it go unnoticed until Modifier is
    // called again.
    FAffichageATrier = true;
    return *FLignes[ANumero];
}

// Builds the order on demand and keeps it until a change marks it stale. The reference returned is
// to the cached vector, which the next sort refills, so a caller that changes rows and asks again
// while looping needs its own copy.
const std::vector<uint32_t>& TXiAffService::OrdreAffichage() const
{
    if (FAffichageATrier) {
        std::vector<TCleAffichage> cles;
        cles.reserve(FNombre);
        for (uint32_t n = 1; n < FLignes.size(); ++n)
            if (const TypeService* l = FLignes[n].get())
                cles.push_back({l->EstExtrait, l->RangRubrique, l->RangMatiere, l->RangRelRessPrincipal,
                                l->NiveauAffichage, l->NoCours, &l->TableRessSecondaire, n});
        // Keys were gathered by ascending number, so the stable sort leaves ties in creation
        // order. The keys point into the rows' secondary sets and are dropped before the function
        // returns.
        std::stable_sort(cles.begin(), cles.end(), [this](const TCleAffichage& A, const TCleAffichage& B) {
            return ComparerClesAffichage(A, B) < 0;
        });
        FAffichage.clear();
        FAffichage.reserve(cles.size());
        for (const TCleAffichage& c : cles)
            FAffichage.push_back(c.Numero);
        FAffichageATrier = false;
    }
    return FAffichage;
}

// Counted afresh on each call, because EstExtrait can change through the reference given by
// Modifier without the table being told.
uint32_t TXiAffService::NombreExtraits() const
{
    uint32_t n = 0;
    for (uint32_t i = 1; i < FLignes.size(); ++i)
        if (FLignes[i] && FLignes[i]->EstExtrait)
            ++n;
    return n;
}

std::vector<uint32_t> TXiAffService::LignesParNoCoursDecroissant() const
{
    std::vector<uint32_t> lignes;
    for (uint32_t n = 1; n < FLignes.size(); ++n)
        if (FLignes[n] && FLignes[n]->NoCours != 0)
            lignes.push_back(n);
    // Rows of the same course stay in creation order: rows 1 to 4 with courses 7, 0, 9, 7 give 3,
    // 1, 4.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [this](uint32_t A, uint32_t B) { return FLignes[A]->NoCours > FLignes[B]->NoCours; });
    return lignes;
}

// A number without a row returns false and leaves the cursor where it was.
bool TXiAffService::Acceder(uint32_t ANumero)
{
    if (!Existe(ANumero))
        return false;
    FCourant = ANumero;
    return true;
}

const TypeService* TXiAffService::Courant() const
{
    return Existe(FCourant) ? FLignes[FCourant].get() : nullptr;
}

int TXiServiceMatiere::ComparerAffichage(const TypeService& A, const TypeService& B) const
{
    return AffichageMatiere(FOptions, A, B);
}

int TXiServiceMatiere::ComparerClesAffichage(const TCleAffichage& A, const TCleAffichage& B) const
{
    return AffichageMatiere(FOptions, A, B);
}

// Tertiary resources are not part of this key: two rows that differ only there count as the same
// row, and the second is refused.
int TXiServiceMatiere::ComparerUnicite(const TypeService& A, const TypeService& B) const
{
    if (const int r = CmpRubrique(A, B); r != 0)
        return r;
    return CmpChamps({Champ::Matiere, Champ::Niveau, Champ::Ressource, Champ::Secondaires, Champ::Cours}, A, B);
}

int TXiServiceProf::ComparerAffichage(const TypeService& A, const TypeService& B) const
{
    return AffichageProf(FOptions, A, B);
}

int TXiServiceProf::ComparerClesAffichage(const TCleAffichage& A, const TCleAffichage& B) const
{
    return AffichageProf(FOptions, A, B);
}

namespace {

// EstExtrait is not compared, so showing or hiding a row through Modifier leaves its place in the
// index valid. Unlike the subject key, this one also separates rows by tertiary resources.
int CmpUniciteRessource(const TypeService& A, const TypeService& B)
{
    if (const int r = CmpRubrique(A, B); r != 0)
        return r;
    return CmpChamps(
        {Champ::Ressource, Champ::Matiere, Champ::Niveau, Champ::Secondaires, Champ::Tertiaires, Champ::Cours}, A, B);
}

} // namespace

int TXiServiceProf::ComparerUnicite(const TypeService& A, const TypeService& B) const
{
    return CmpUniciteRessource(A, B);
}

int TXiServiceSalle::ComparerAffichage(const TypeService& A, const TypeService& B) const
{
    return AffichageSalle(A, B);
}

int TXiServiceSalle::ComparerClesAffichage(const TCleAffichage& A, const TCleAffichage& B) const
{
    return AffichageSalle(A, B);
}

int TXiServiceSalle::ComparerUnicite(const TypeService& A, const TypeService& B) const
{
    return CmpUniciteRessource(A, B);
}

Possede<TXiAffService> CreerTableServices(TypeGenreService AGenre, const TOptionsTableServices& AOptions)
{
    switch (AGenre) {
    case TypeGenreService::ServiceMatiere: return FairePossede<TXiServiceMatiere>(AOptions);
    case TypeGenreService::ServiceProf: return FairePossede<TXiServiceProf>(AOptions);
    case TypeGenreService::ServiceClasse: return FairePossede<TXiServiceClasse>(AOptions);
    case TypeGenreService::ServiceSalle: return FairePossede<TXiServiceSalle>(AOptions);
    }
    // A genre value outside the four cases gets the teacher table, so the caller always receives a
    // table.
    return FairePossede<TXiServiceProf>(AOptions);
}

} // namespace orv
