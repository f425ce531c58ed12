#pragma once
// TXiAffService: the in-memory table of service rows, numbered from 1 in creation order (a
// deleted row's number is not reused), with a cursor and the sort orders the computation and the
// screen use: the display order (shown rows first, rubric 0 after every rubric), the unique order
// that finds the mother row of a key, and the course rows by course, descending. The four
// tables differ only in the comparers of the display and unique orders, chosen when the table is
// made (CreerTableServices).
//
//   auto table = CreerTableServices(TypeGenreService::ServiceProf, options);
//   const uint32_t n = table->Creer(ligne);        // 0: a row of that key exists
//   for (uint32_t numero : table->OrdreAffichage()) ...
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/services/calcul/Service.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace orv {

// What the comparers of a table depend on, fixed at its creation.
struct TOptionsTableServices
{
    bool AfficherMatiere = true;        // subject services show the subject column
    bool MatiereEnTroisieme = false;    // teacher or class services: the third key column is the subject
};

class TXiAffService
{
public:
    explicit TXiAffService(const TOptionsTableServices& AOptions);
    virtual ~TXiAffService();
    TXiAffService(const TXiAffService&) = delete;
    TXiAffService& operator=(const TXiAffService&) = delete;

    // Adds the row; 0 (and nothing added) when a row of the same unique key exists.
    uint32_t Creer(const TypeService& ALigne);
    uint32_t Creer(TypeService&& ALigne);
    // The row of the same unique key as ACle, 0 when none.
    uint32_t Trouver(const TypeService& ACle) const;
    void Detruire(uint32_t ANumero);
    bool Existe(uint32_t ANumero) const;
    uint32_t NombreArticles() const { return FNombre; }
    // EListError-like failure for a number without row: std::out_of_range.
    const TypeService& Get(uint32_t ANumero) const;
    // The row to change in place; the display order is sorted again when next asked. The unique
    // key of a row must not change.
    TypeService& Modifier(uint32_t ANumero);

    // Every row in display order (shown or not).
    const std::vector<uint32_t>& OrdreAffichage() const;
    // Rows with EstExtrait true.
    uint32_t NombreExtraits() const;
    // Course rows (course other than 0), course numbers descending.
    std::vector<uint32_t> LignesParNoCoursDecroissant() const;

    // The cursor (0: none).
    bool Acceder(uint32_t ANumero);
    uint32_t NumeroCourant() const { return FCourant; }
    const TypeService* Courant() const;

    // <0, 0, >0 as A sorts before, with, after B.
    virtual int ComparerAffichage(const TypeService& A, const TypeService& B) const = 0;
    virtual int ComparerUnicite(const TypeService& A, const TypeService& B) const = 0;

    // The fields of a row that the display order reads, side by side with its number: the display
    // sort compares these, where comparing the rows read two of them, scattered in memory, at
    // every step of the sort of a large table. ComparerClesAffichage orders them as
    // ComparerAffichage orders their rows.
    struct TCleAffichage
    {
        bool EstExtrait = false;
        uint32_t RangRubrique = 0;
        uint32_t RangMatiere = 0;
        uint32_t RangRelRessPrincipal = 0;
        uint32_t NiveauAffichage = 0;
        uint32_t NoCours = 0;
        const TNumerosServices* TableRessSecondaire = nullptr;
        uint32_t Numero = 0;
    };
    virtual int ComparerClesAffichage(const TCleAffichage& A, const TCleAffichage& B) const = 0;

protected:
    const TOptionsTableServices FOptions;

private:
    // The unique index is hashed: a lookup costs the same however many rows the table holds,
    // where an ordered index walked ever more rows scattered in memory as the base grew. The hash
    // reads only fields every unique comparer compares, so rows equal for the comparer hash alike.
    struct THachageUnicite
    {
        const TXiAffService* Table;
        size_t operator()(uint32_t ANumero) const;
    };
    struct TEgaliteUnicite
    {
        const TXiAffService* Table;
        bool operator()(uint32_t A, uint32_t B) const;
    };
    const TypeService& Ligne(uint32_t ANumero) const;
    uint32_t Inserer(Possede<TypeService> ALigne);

    std::vector<Possede<TypeService>> FLignes;  // [0] unused
    uint32_t FNombre = 0;
    uint32_t FCourant = 0;
    std::unordered_set<uint32_t, THachageUnicite, TEgaliteUnicite> FUnicite;
    // The key looked for by Trouver, read as row 0 by the unique comparer.
    mutable const TypeService* FSonde = nullptr;
    mutable std::vector<uint32_t> FAffichage;
    mutable bool FAffichageATrier = false;
};

class TXiServiceMatiere : public TXiAffService
{
public:
    using TXiAffService::TXiAffService;
    int ComparerAffichage(const TypeService& A, const TypeService& B) const override;
    int ComparerClesAffichage(const TCleAffichage& A, const TCleAffichage& B) const override;
    int ComparerUnicite(const TypeService& A, const TypeService& B) const override;
};

// Teacher and class services share their comparers.
class TXiServiceProf : public TXiAffService
{
public:
    using TXiAffService::TXiAffService;
    int ComparerAffichage(const TypeService& A, const TypeService& B) const override;
    int ComparerClesAffichage(const TCleAffichage& A, const TCleAffichage& B) const override;
    int ComparerUnicite(const TypeService& A, const TypeService& B) const override;
};

class TXiServiceClasse : public TXiServiceProf
{
public:
    using TXiServiceProf::TXiServiceProf;
};

class TXiServiceSalle : public TXiAffService
{
public:
    using TXiAffService::TXiAffService;
    int ComparerAffichage(const TypeService& A, const TypeService& B) const override;
    int ComparerClesAffichage(const TCleAffichage& A, const TCleAffichage& B) const override;
    int ComparerUnicite(const TypeService& A, const TypeService& B) const override;
};

Possede<TXiAffService> CreerTableServices(TypeGenreService AGenre, const TOptionsTableServices& AOptions);

} // namespace orv
