#pragma once
// The display frame in which the planner paints, on a day-by-time grid, the unavailabilities and
// wishes of the selected teachers, classes or rooms (resource tabs) or of the selected courses
// (courses tab): he picks a pen, drags a rectangle, and on release the rectangle is added to or
// removed from every selected item through the services, which report what they refused.
// The grid is laid out by days and places (grid mode) or by weeks and the places of the
// planning days (planning mode). Registered under its class name for the displays that show it.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;

namespace orv {

class TCustomGrilleZoom;
class TRegistreClassesCadres;
class TSXbsSkinButton;
struct IMondeGrilleDisponibilites;

class TFicheAffichageDonneeGrilleOzM : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageDonneeGrilleOzM";
    using TFabriqueMonde = std::function<IMondeGrilleDisponibilites*()>;

    // Without a world the frame shows its empty message and never paints; AMonde outlives the
    // frame.
    TFicheAffichageDonneeGrilleOzM(QWidget* AProprietaire, IMondeGrilleDisponibilites* AMonde);
    ~TFicheAffichageDonneeGrilleOzM() override;

    // Registers the class under its name; each frame asks AFabrique for its world.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFabriqueMonde AFabrique);

    // Allows the drag or not; the cursor follows.
    void ActiverDesactiver(bool AOnActive);
    bool Active() const;
    TypeGenreDisponibilite Pinceau() const;
    // Cursor numbers: 15 inactive, 22 unavailability pen, 23 wish pen.
    int NumeroCurseur() const;

    // The controls, for the tests that drive them.
    TCustomGrilleZoom& Grille() const;
    TSXbsSkinButton& BtnIndisponibilites() const;
    TSXbsSkinButton& BtnVoeux() const;
    // Opens the planning configuration dialog of the grid's mode.
    TSXbsSkinButton& BtnConfiguration() const;
    QComboBox& ChoixAffichage() const;
    QLabel& LabelMessageAucuneSelection() const;
    QLabel& Titre() const;
    // The word shown at a cell (resource tabs), or whether the pen's place is set (courses tab).
    uint32_t MotAffiche(int AColonne, int ALigne) const;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    struct TImpl;
    Possede<TImpl> F;
};

} // namespace orv
