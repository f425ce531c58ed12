#pragma once
// What the shared editing routines of the resource lists ask of the list on display: its kinds,
// its selection, its rows by rank, and the refresh, re-sort and row-count steps. The list screens
// answer it; the tests answer it with a small fake. A routine is handed the list that asked, never
// reaches it through a global: a null list reads as "no list on display" (empty selection, the
// refresh steps do nothing).
//
//   void ActualiserApresPublication(IListeCouranteRessources* AListe);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreListe : uint8_t;
enum class TypeGenreRessource : uint8_t;

class IListeCouranteRessources
{
public:
    IListeCouranteRessources() = default;
    virtual ~IListeCouranteRessources() = default;
    IListeCouranteRessources(const IListeCouranteRessources&) = delete;
    IListeCouranteRessources& operator=(const IListeCouranteRessources&) = delete;

    // The kinds of the list screen (the list kind and the resource kind it shows).
    virtual TypeGenreListe GenreListe() const = 0;
    virtual TypeGenreRessource GenreRessource() const = 0;
    // The list's selection, ascending: relation numbers for rooms, teachers, promotions and
    // groups, student numbers for students, subject numbers for subjects.
    virtual std::vector<uint32_t> Selection() const = 0;
    // The relation (or article) number of the data row of that rank (from 1), 0 when none.
    virtual uint32_t NumeroDuRang(uint32_t ARang) const = 0;
    // The number of data rows the list shows.
    virtual uint32_t NombreLignes() const = 0;
    // The name of the column the list is sorted on ("ColProfPubliable"…), empty when none.
    virtual QString ColonneTri() const = 0;

    // The rows of those numbers made again from the base, the selection kept when asked.
    virtual void MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection) = 0;
    // Every row made again from the base.
    virtual void ActualiserListe() = 0;
    // The rows sorted again on the user's sort fields of the list.
    virtual void Retrier() = 0;
    // The list control's row count set again.
    virtual void InitialiserNombreLignes(uint32_t ANombre) = 0;
};

} // namespace orv
