#pragma once
// TMondeImpressionRessourcesProgramme<TInterface, TListe>: the services every resource list print
// with families asks of the program over its list's world (TListe: the promotion, teacher or room
// list's world of the open base): the open base and the user's column catalogue that world
// gives, the list's row table's context as it stands, the resources selected in the list of that
// kind the current display shows, with the relations of its rows and the resources selected under
// each sub-family, and the current family's name; with the services of every list print
// (TMondeImpressionListeProgramme). A kind adds its settings and what it alone asks.
//
//   class TMondeImpressionSallesProgramme
//       : public TMondeImpressionRessourcesProgramme<IMondeImpressionSalles, TMondeListeSalleProgramme> {...};
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "screens/listes/ressources/ContexteListesRessources.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

template <class TInterface, class TListe>
class TMondeImpressionRessourcesProgramme : public TMondeImpressionListeProgramme<TInterface>
{
public:
    // AListe answers the list's world of the open base (null between bases); ACatalogue may be
    // null (no print then); AGenre is the kind of the list the current display shows.
    TMondeImpressionRessourcesProgramme(std::function<TListe*()> AListe, IPtr<IDefinitionImpressionOV> ACatalogue,
                                        TypeGenreListe AGenre)
        : TMondeImpressionListeProgramme<TInterface>(BaseDuMonde(AListe), CatalogueDuMonde(AListe), std::move(ACatalogue)),
          SelectionEcran([AGenre] { return SelectionTrieeEcranCourant(AGenre); }),
          RelationsEcran([AGenre] { return RelationsSelectionneesEcranCourant(AGenre); }),
          ParFamilleEcran([AGenre] { return SelectionParFamilleEcranCourant(AGenre); }), FListe(std::move(AListe)),
          FGenre(AGenre)
    {
    }

    // A base is open with the list's world, the user's column catalogue and the print catalogue:
    // the dialog can be made.
    bool Disponible() const { return this->FServices.Disponible(); }
    // The resources selected in the list the current display shows (none when it shows no list
    // of that kind). Tests hand another.
    std::function<std::vector<uint32_t>()> SelectionEcran;
    // The relations of its selected rows and its resources selected under each sub-family, as the
    // list keeps them for the program (none when the current display shows no list of that
    // kind). Tests hand others.
    std::function<std::vector<uint32_t>()> RelationsEcran;
    std::function<IPtr<ISelectionFamille>()> ParFamilleEcran;

    // The list's context as it stands now, kept here while the row tables read it. Disponible()
    // holds while a dialog lives.
    const TContexteListesRessources& ContexteTable() override
    {
        FContexte = FListe()->ContexteTable();
        return FContexte;
    }
    std::vector<uint32_t> RelationsSelectionnees() const override
    {
        return RelationsEcran ? RelationsEcran() : std::vector<uint32_t>{};
    }
    IPtr<ISelectionFamille> SelectionParFamille() const override
    {
        return ParFamilleEcran ? ParFamilleEcran() : IPtr<ISelectionFamille>{};
    }
    QString NomFamilleCourante() override { return FListe()->NomFamilleCourante(); }
    const TSXSkinListe* ListeEcran() override { return ListeSkinneeEcranCourant(FGenre); }

protected:
    std::vector<uint32_t> SelectionEcranCourante() const { return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{}; }

    std::function<TListe*()> FListe;
    TContexteListesRessources FContexte;
    TypeGenreListe FGenre;
};

} // namespace orv
