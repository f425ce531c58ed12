#pragma once
// TMondeImpressionListeEcranProgramme: the services of a list print opened from a resource list
// on screen (TMondeImpressionListeProgramme), with the columns that list shows as they stand when
// the dialog asks them, so that the printed columns follow the screen. The worlds of the courses,
// students, groups, subjects, parents, promotions, teachers and rooms list prints derive from it,
// naming their list's kind and its columns' kind in the catalogue.
//
//   class TMondeImpressionSallesProgramme : public TMondeImpressionListeEcranProgramme<IMondeImpressionSalles> {...};
//   ... : TMondeImpressionListeEcranProgramme(base, colonnes, catalogue,
//                                             {TypeGenreListe::GL_Salle, TypeEnumereListe::ListeAffichageSalle})
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"

#include <functional>
#include <optional>
#include <utility>

namespace orv {

// The list on screen a print follows: the kind of the list the current display shows first, and
// the kind of its columns in the user's column catalogue.
struct TListeEcranSuivie
{
    TypeGenreListe Genre;
    TypeEnumereListe Colonnes;
};

template <class TInterface>
class TMondeImpressionListeEcranProgramme : public TMondeImpressionListeProgramme<TInterface>
{
public:
    TMondeImpressionListeEcranProgramme(std::function<TBaseXiOV*()> ABase, std::function<TCatalogueColonnes*()> AColonnes,
                                        IPtr<IDefinitionImpressionOV> ACatalogue, TListeEcranSuivie AListeEcran)
        : TMondeImpressionListeProgramme<TInterface>(std::move(ABase), std::move(AColonnes), std::move(ACatalogue)),
          FListeEcran(AListeEcran)
    {
    }

    // The columns of the list the current display shows, as they stand (none without it).
    std::optional<TColonnesListeEcran> ColonnesListeEcran() override
    {
        return ColonnesListeEcranCourant(FListeEcran.Genre, FListeEcran.Colonnes);
    }

    // The skinned list the current display shows, whose columns give the printed cells' texts
    // (null without it).
    const TSXSkinListe* ListeEcran() override { return ListeSkinneeEcranCourant(FListeEcran.Genre); }

private:
    TListeEcranSuivie FListeEcran;
};

} // namespace orv
