#pragma once
// TFicheAffichageGrilleOZM: the timetable display beside the lists of teachers, classes,
// students, groups, rooms and courses: one to four day grids (TFrameEnsembleGrilleSelecteur)
// whose first one shows the resource the current list selects (the first selected student when
// a class or group list shows its students, the resource the course sheet proposes beside the
// course list) with the courses of the display weeks. The course sheet follows the grids; the
// main menu's grid commands act on them while the display lives; the number of grids and each
// position's resource are taken from the user's settings when the display is made and given
// back when it goes.
// TFicheAffichageGrilleOZMDemandeReservation (FicheAffichageGrilleOZMDemandeReservation.h) is
// the same display beside the booking requests.
//
//   TFicheAffichageGrilleOZM::Enregistrer(registre, [&]() -> IMondeEmploiDuTemps* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/enums/GenreElementGrille.h"
#include "platform/rtl/Possede.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "values/conteneurs/RessourceEx.h"

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class IMondeEmploiDuTemps;
class TFrameEnsembleGrilleSelecteur;
class TFrameGrille;
class TMenusEnsembleGrille;

class TFicheAffichageGrilleOZM : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageGrilleOZM, IMondeEmploiDuTemps>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageGrilleOZM";

    // AMonde outlives the display.
    TFicheAffichageGrilleOZM(QWidget* AProprietaire, IMondeEmploiDuTemps& AMonde);
    ~TFicheAffichageGrilleOZM() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.

    // The resource of each grid (the empty resource for a grid without exactly one).
    std::vector<TypeRessourceEx> GetRessources() const;
    TFrameEnsembleGrilleSelecteur* EnsembleFrameGrille() const { return FEnsembleFrameGrille; }
    QWidget* PanelGrille() const { return FPanelGrille; }

protected:
    // For the booking-request display: its frame class.
    using TClasseFrame = std::function<TFrameGrille*(TFrameEnsembleGrilleSelecteur*, TypeGenreElementGrille)>;
    TFicheAffichageGrilleOZM(QWidget* AProprietaire, IMondeEmploiDuTemps& AMonde, TClasseFrame AClasseFrame);

    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    // The grid panel fills the frame, the set of grids fills the panel.
    void Disposer() override;

    // The course sheet's courses, ascending; none without a sheet.
    std::vector<uint32_t> CoursDeLaFiche() const;
    // The sheet's courses selected in the grids (called while notifications are held).
    void SelectionnerCoursDeLaFiche();

    IMondeEmploiDuTemps& FMonde;

private:
    // The resource the current list kind selects for the first grid; false: the grids keep theirs.
    bool RessourceDeLaListeCourante(TypeRessourceEx& ARessource, bool& ADepuisListeCours);

    QWidget* FPanelGrille = nullptr;
    TFrameEnsembleGrilleSelecteur* FEnsembleFrameGrille = nullptr;
    Possede<TMenusEnsembleGrille> FMenus;
};

// The list's selected resource as the first grid takes it: none for 0.
std::vector<TypeRessourceEx> ListeDeRessource(const TypeRessourceEx& ARessource);

} // namespace orv
