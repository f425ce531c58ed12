#pragma once
// TMondeImpressionFichesRenseignementProgramme: the information sheets' world over the open
// base: what the sheets read (TContenuFichesRenseignementProgramme), the students or teachers
// of a data choice in the lists' display order and their counts, and the print services the
// timetable print world shares with every print.
//
//   TMondeImpressionFichesRenseignementProgramme monde(base, fabrique, emploi);
//   if (monde.Disponible()) TFicheImpEleveFicheIdent fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/identite/ContenuFichesRenseignementProgramme.h"
#include "app/mondes/impression/MondeImpressionSurEmploiProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/listes/MondeImpressionFichesRenseignement.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TMondeImpressionEmploiProgramme;

class TMondeImpressionFichesRenseignementProgramme : public TMondeImpressionSurEmploiProgramme<IMondeImpressionFichesRenseignement>
{
public:
    // ABase outlives the world; AEmploi answers the timetable print world (null between bases).
    TMondeImpressionFichesRenseignementProgramme(TBaseXiOV& ABase, const TFabriqueAppartenancesEleve& AFabrique,
                                                 std::function<TMondeImpressionEmploiProgramme*()> AEmploi);
    ~TMondeImpressionFichesRenseignementProgramme() override;

    // The timetable print world and its lists are there.
    bool Disponible() const;

    IContenuFichesRenseignement& Contenu() override;
    std::vector<uint32_t> Ressources(TypeRessourceFicheImp AGenre, TypeChoixDonneesImp AChoix) override;
    TypeDecompteDonneesImp Decompte(TypeRessourceFicheImp AGenre) override;

private:
    TBaseXiOV& FBase;
    TContenuFichesRenseignementProgramme FContenu;
};

} // namespace orv
