#pragma once
// TListesImpressionProgramme: the program's answer to the printing's list builders over the open
// base and the connected user's settings: the screens' row tables made for one list each
// (TablesListesImpression.h), the lists' selections of the main window, the booking requests
// the user's list shows (all of them, or those addressed to the user or to his group), the
// user's list settings and the print sort columns of the print catalogue.
//
//   TListesImpressionProgramme listes(base, *ParametresUtilisateurDeLaBase(&base), &catalogue->TrisImpression());
//   TListeImp(listes).ConstruireListeDeSalle(TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpAffichage,
//                                            false, false);
//
// Threads: the user-interface thread only.

#include "printing/communs/ListesImpression.h"

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TTrisImpression;

class TListesImpressionProgramme final : public IListesImpression
{
public:
    // All three outlive this object; without print sort columns, the defaults.
    TListesImpressionProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TTrisImpression* ATris);

    Possede<ITableListeImp> CreerTable(const TDemandeTableImp& ADemande) override;
    TSelectionListeImp Selection(TypeGenreListe AGenre) override;
    std::vector<uint32_t> DemandesReservation(bool AExtrait) override;
    TReglagesListesImp Reglages() override;
    std::optional<std::vector<uint32_t>> RelationsPlanningGeneral() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    const TTrisImpression* FTris;
};

} // namespace orv
