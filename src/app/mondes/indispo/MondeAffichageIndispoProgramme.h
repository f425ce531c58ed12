#pragma once
// TMondeAffichageIndispoProgramme: the program's answers to the unavailability displays over the
// open base: the connected user's settings, the course grids' frame world, the session the painted
// changes are stored through (TMondeGrilleIndispoProgramme), the grids' marker subscribers, the
// current list's kind and selection, the course list's selection and the waiting box.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/indispoecrans/MondeAffichageIndispo.h"
#include "core/objet/IPtr.h"

#include <functional>
#include <memory>

namespace orv {

class IFichePatience;
class TContexteOperationsCoursProgramme;
class TMondeCadresGrilleProgramme;
class TMondeGrilleIndispoProgramme;
class TPreferencesGrilleCoursUtilisateur;

class TMondeAffichageIndispoProgramme final : public THoteEcranProgramme<IMondeAffichageIndispo>
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondeAffichageIndispoProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                    TContexteOperationsCoursProgramme& AOperations,
                                    std::function<TypeAbonnes()> AAbonnes = {});
    ~TMondeAffichageIndispoProgramme() override;
    TMondeAffichageIndispoProgramme(const TMondeAffichageIndispoProgramme&) = delete;
    TMondeAffichageIndispoProgramme& operator=(const TMondeAffichageIndispoProgramme&) = delete;

    TParametresUtilisateur& Parametres() override { return FParametres; }
    IPreferencesGrilleCours* PreferencesGrille() override;
    IMondeCadresGrille& Cadres() override;
    IMondeGrilleIndispo& GrilleIndispo() override;
    TypeAbonnes AbonnesMarqueurs() override;
    TypeGenreElementGrille GenreElementGrille() override;
    // The current list's selection (its screen's when it has one), else its current element.
    std::vector<uint32_t> SelectionListe() override;
    std::vector<uint32_t> CoursSelectionnes() override;
    void CommencerAttente(const QString& ATexte) override;
    void FinirAttente() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    std::function<TypeAbonnes()> FAbonnes;
    Possede<TMondeCadresGrilleProgramme> FCadres;
    Possede<TMondeGrilleIndispoProgramme> FGrilleIndispo;
    Possede<IFichePatience> FPatience;
    IPtr<TPreferencesGrilleCoursUtilisateur> FPreferences;
};

} // namespace orv
