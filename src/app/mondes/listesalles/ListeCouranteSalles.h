#pragma once
// TListeCouranteSalles: the room list screen as the shared editing routines of the resource lists see it
// (the refresh after a publication change, the row count, the typed-name search, the re-sort
// after an owner change): its kinds, its selection of room relations, the relation of a
// row's rank, its row count, its sort column, and the refresh, re-sort and row-count steps, all
// answered by the screen. ListeSallesAffichee gives it over the room list the displays registered
// for the rooms' list kind, when there is one.
//
//   const Possede<TListeCouranteSalles> liste = ListeSallesAffichee();
//   ActualiserApresPublication(liste.get());            // null: no room list shown
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/edition/ListeCouranteRessources.h"

#include <memory>

namespace orv {

class TFicheListeSalle;
struct IAffichageListeOV;

class TListeCouranteSalles : public IListeCouranteRessources
{
public:
    // AGarde (may be null) keeps the screen alive as long as this object.
    TListeCouranteSalles(TFicheListeSalle& AFiche, IPtr<IAffichageListeOV> AGarde = {});
    ~TListeCouranteSalles() override;

    TypeGenreListe GenreListe() const override;
    TypeGenreRessource GenreRessource() const override;
    std::vector<uint32_t> Selection() const override;
    uint32_t NumeroDuRang(uint32_t ARang) const override;
    uint32_t NombreLignes() const override;
    QString ColonneTri() const override;
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection) override;
    void ActualiserListe() override;
    void Retrier() override;
    void InitialiserNombreLignes(uint32_t ANombre) override;

private:
    TFicheListeSalle& FFiche;
    IPtr<IAffichageListeOV> FGarde;
};

// The room list registered for the rooms' list kind, null when none is or it is not the
// room list screen.
Possede<TListeCouranteSalles> ListeSallesAffichee();

} // namespace orv
