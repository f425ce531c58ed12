#pragma once
// The sort key of an article shown in a list: its number and its successive sort values, most
// significant first. Each value's French collation key (case ignored) is built once, when the
// value is added, so that sorting n articles builds n keys per field instead of comparing texts
// at each of the n log n comparisons.
//
//   std::vector<TypeTriRessource> cles;
//   TypeTriRessource& c = cles.emplace_back(numero);
//   c.Ajouter(nomSite);
//   c.Ajouter(nomSalle);
//   TrierTriRessources(cles);          // by the values, then the shorter key, then the number
//
// Keys may have different numbers of values: the values compare up to the shorter key's count,
// then the shorter key comes first, then the smaller article number, so the order is total
// whatever the keys hold.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeTriRessource
{
    TypeTriRessource() = default;
    explicit TypeTriRessource(uint32_t ANumero) : Numero(ANumero) {}

    uint32_t Numero = 0;
    QStringList ValeurTri;

    // Adds a value after the others, with its collation key.
    void Ajouter(const QString& AValeur);
    // The collation key of value i (empty when the machine has no French collator: the texts
    // are then compared).
    const QByteArray& Cle(qsizetype i) const { return FCles[size_t(i)]; }

private:
    std::vector<QByteArray> FCles;
};

// Orders two keys; see the header comment.
class TComparerRessource
{
public:
    // <0, 0 (same values and same number) or >0.
    static int Comparer(const TypeTriRessource& A, const TypeTriRessource& B);
    bool operator()(const TypeTriRessource& A, const TypeTriRessource& B) const { return Comparer(A, B) < 0; }
};

// Sorts the keys with TComparerRessource.
void TrierTriRessources(std::vector<TypeTriRessource>& ACles);
// The numbers of the keys, in their order.
std::vector<uint32_t> NumerosDesTriRessources(const std::vector<TypeTriRessource>& ACles);

// Text comparisons for multi-key comparers: AResultat receives <0, 0 or >0 and the answer is
// true when it is not 0. Case ignored (both names do the same), or case taken into account.
bool ComparerTextesSansCasse(const QString& A, const QString& B, int& AResultat);
bool ComparerLibellesSansCasse(const QString& A, const QString& B, int& AResultat);
bool ComparerTextesAvecCasse(const QString& A, const QString& B, int& AResultat);

} // namespace orv
