#pragma once
// TListeCouranteProfesseurs: the teacher list screen as the shared editing routines of the
// resource lists see it (the refresh after an SMS or publication change, the row count, the
// typed-name search): its kinds, its selection of teacher relations, the relation of a row's
// rank, its row count, its sort column, and the refresh, re-sort and row-count steps, all
// answered by the screen. ListeProfesseursAffichee gives it over the teacher list the displays
// registered for the teachers' list kind, when there is one.
//
//   const Possede<TListeCouranteProfesseurs> liste = ListeProfesseursAffichee();
//   ActualiserApresReceptionSMS(liste.get());            // null: no teacher list shown
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/edition/ListeCouranteRessources.h"

#include <memory>

namespace orv {

class TFicheListeProfesseur;
struct IAffichageListeOV;

class TListeCouranteProfesseurs : public IListeCouranteRessources
{
public:
    // AGarde (may be null) keeps the screen alive as long as this object.
    TListeCouranteProfesseurs(TFicheListeProfesseur& AFiche, IPtr<IAffichageListeOV> AGarde = {});
    ~TListeCouranteProfesseurs() override;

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
    TFicheListeProfesseur& FFiche;
    IPtr<IAffichageListeOV> FGarde;
};

// The teacher list registered for the teachers' list kind, null when none is or it is not the
// teacher list screen.
Possede<TListeCouranteProfesseurs> ListeProfesseursAffichee();

} // namespace orv
