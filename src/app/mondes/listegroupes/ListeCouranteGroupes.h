#pragma once
// TListeCouranteGroupes: the group list screen as the shared editing routines of the resource lists see it
// (the refresh after a publication change, the row count, the typed-name search, the re-sort
// after an owner change): its kinds, its selection of group and member relations, the relation of a
// row's rank, its row count, its sort column, and the refresh, re-sort and row-count steps, all
// answered by the screen. ListeGroupesAffichee gives it over the group list the displays registered
// for the groups' list kind, when there is one.
//
//   const Possede<TListeCouranteGroupes> liste = ListeGroupesAffichee();
//   ActualiserApresPublication(liste.get());            // null: no group list shown
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/edition/ListeCouranteRessources.h"

#include <memory>

namespace orv {

class TFicheListeGroupe;
struct IAffichageListeOV;

class TListeCouranteGroupes : public IListeCouranteRessources
{
public:
    // AGarde (may be null) keeps the screen alive as long as this object.
    TListeCouranteGroupes(TFicheListeGroupe& AFiche, IPtr<IAffichageListeOV> AGarde = {});
    ~TListeCouranteGroupes() override;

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
    TFicheListeGroupe& FFiche;
    IPtr<IAffichageListeOV> FGarde;
};

// The group list registered for the groups' list kind, null when none is or it is not the
// group list screen.
Possede<TListeCouranteGroupes> ListeGroupesAffichee();

} // namespace orv
