#pragma once
// TListeCouranteFiche: a resource list screen (rooms, teachers, promotions, groups) as the shared
// editing routines of the resource lists see it (the refresh after a publication change, the row
// count, the typed-name search, the re-sort after an owner change): its kinds, its selection, the
// relation of a row's rank, its row count, its sort column, and the refresh, re-sort and row-count
// steps, all answered by the screen. A kind is its traits (TGenre: the screen's class, its row
// type, its list and resource kinds, its column names, the relation a row stands for); the
// methods are written once (ListeCouranteFicheCorps.h) and instantiated in the kind's source.
// ListeCouranteAffichee gives it over the screen the displays registered for the kind's list,
// when there is one.
//
//   using TListeCouranteSalles = TListeCouranteFiche<TGenreListeCourante<TFicheListeSalle, ...>>;
//   const Possede<TListeCouranteSalles> liste = ListeSallesAffichee();
//   ActualiserApresPublication(liste.get());            // null: no room list shown
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/edition/ListeCouranteRessources.h"

namespace orv {

struct IAffichageListeOV;

template <class TGenre>
class TListeCouranteFiche final : public IListeCouranteRessources
{
public:
    using TGenreListe = TGenre;
    using TFiche = typename TGenre::TFiche;

    // AGarde (may be null) keeps the screen alive as long as this object.
    explicit TListeCouranteFiche(TFiche& AFiche, IPtr<IAffichageListeOV> AGarde = {});
    ~TListeCouranteFiche() override;

    TypeGenreListe GenreListe() const override { return TGenre::Liste; }
    TypeGenreRessource GenreRessource() const override { return TGenre::Ressource; }
    std::vector<uint32_t> Selection() const override;
    uint32_t NumeroDuRang(uint32_t ARang) const override;
    uint32_t NombreLignes() const override;
    QString ColonneTri() const override;
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection) override;
    void ActualiserListe() override;
    void Retrier() override;
    void InitialiserNombreLignes(uint32_t ANombre) override;

private:
    TFiche& FFiche;
    IPtr<IAffichageListeOV> FGarde;
};

// The screen registered for TGenre's list kind, null when none is or it is not that screen.
template <class TGenre>
Possede<TListeCouranteFiche<TGenre>> ListeCouranteAffichee();

} // namespace orv
