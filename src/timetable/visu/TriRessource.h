#pragma once
// The sort key of an article shown in a list: its number and its successive sort values, most
// significant first. Each value's French collation key (case ignored) is built once, when the
// value is added, and appended to the article's one contiguous key: a collation key ends with
// its only zero byte, so comparing the concatenations byte by byte orders the values one after
// the other, and a key whose values all begin another's comes first. Sorting n articles builds
// n keys per field and compares bytes, without comparing texts at each of the n log n
// comparisons.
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
#include <QByteArrayView>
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
    // The collation keys of the values, one after the other.
    const QByteArray& Cle() const { return FCle; }
    // False when the machine has no French collator: the texts are then compared.
    bool CleValide() const { return FCleValide; }

private:
    QByteArray FCle;
    bool FCleValide = true;
};

// Appends the French collation key of a text (ended by its zero byte) to AChaine; false when the
// machine has no French collator.
[[nodiscard]] bool AjouterCleCollation(QByteArray& AChaine, const QString& ATexte);

// A byte key and the article number it belongs to.
struct TypeCleOctetsNumero
{
    QByteArrayView Cle;
    uint32_t Numero = 0;
};

// The positions of the keys in their order: byte by byte, a key that begins another first,
// then the smaller number. The keys are copied once into one block and sorted by small entries
// holding their first eight bytes, so that most comparisons read no key at all.
std::vector<uint32_t> OrdreDesClesOctets(const std::vector<TypeCleOctetsNumero>& ACles);

// The sort keys of many articles made one after the other in one block, for lists sorted once:
// no allocation per article or value. Without a French collator on the machine, the values are
// kept as texts and compared as TComparerRessource does.
//
//   TClesTriArticles cles;
//   for (uint32_t salle : salles) { cles.Commencer(salle); cles.Ajouter(site); cles.Ajouter(nom); }
//   return cles.NumerosTries();
class TClesTriArticles
{
public:
    TClesTriArticles();
    // Begins the key of the next article.
    void Commencer(uint32_t ANumero);
    // Adds a value to the current article's key.
    void Ajouter(const QString& AValeur);
    // The articles' numbers in the order of their keys, then of their numbers.
    std::vector<uint32_t> NumerosTries() const;

private:
    bool FCollation;
    QByteArray FBloc;
    std::vector<uint32_t> FDebuts;
    std::vector<uint32_t> FNumeros;
    std::vector<TypeTriRessource> FTextes;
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
