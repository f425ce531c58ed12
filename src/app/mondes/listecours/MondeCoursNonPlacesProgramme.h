#pragma once
// TMondeCoursNonPlacesProgramme: the unplaced-courses window's world over the open base: the
// course list's world, the connected user's sort keys of that window, the grid's permutation
// search, the extraction of a course's family, the session's processing weeks, the family menu
// of the shared globals, the main form's width and the modal showing through the skin manager.
// InstallerCoursNonPlaces (EcransListeCours.h) makes one for each opening of the window.
//
// Threads: the user-interface thread only.

#include "screens/cours/liste/MondeCoursNonPlaces.h"

#include <functional>

namespace orv {

class TMondeListeCoursProgramme;
class TParametresUtilisateur;

class TMondeCoursNonPlacesProgramme final : public IMondeCoursNonPlaces
{
public:
    // AListe and AParametres outlive this object; ADefinirSemainesTraitement sets the session's
    // processing weeks (empty: nothing is set).
    TMondeCoursNonPlacesProgramme(TMondeListeCoursProgramme& AListe, TParametresUtilisateur& AParametres,
                                  std::function<void(const TypeDomaine&)> ADefinirSemainesTraitement);

    IMondeListeCours& Liste() override;
    TypeColonneCours ColonneTri(int32_t ANumero) override;
    void DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne) override;
    std::vector<uint32_t> CoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                                 const TypeEnsembleEtatCours& AEtats,
                                                 const TypeDomaine& ADomaine) override;
    void ExtraireFamilleCours(uint32_t ACours) override;
    void DefinirSemainesTraitement(const TypeDomaine& ASemaines) override;
    void ChoisirFamilleDansPopUp(const QPoint& APoint) override;
    int32_t LargeurClientFenetrePrincipale() override;
    bool Executer(TFicheCoursNonPlaces& AFiche) override;

private:
    TMondeListeCoursProgramme& FListe;
    TParametresUtilisateur& FParametres;
    std::function<void(const TypeDomaine&)> FDefinirSemainesTraitement;
};

} // namespace orv
