#pragma once
// TFicheStandard: the settings page of the default availability: the week of the standard
// teacher or the standard promotion (new teachers and promotions start with its wishes and
// unavailabilities) as a grid of working days and places, on which the user paints with the
// unavailability pen or the wish pen. Each stroke is saved as soon as the mouse is released; a
// save the base refuses is told once and the grid reads the base again.
//
//   TFicheStandard::Enregistrer(registre, [&]() -> IMondeDisponibiliteStandard* { return monde; });
//
// In consultation the grid takes no stroke and shows the forbidden cursor. The user's pen is
// kept in his settings when the page goes.
// Threads: the user-interface thread only.

#include "business/occupation/Occupation.h"
#include "display/cadres/ImplFrameAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace orv {

class TInfosLibelleHoraire;
class TRegistreClassesCadres;
class TSXCustomGrille;
class TSXSkinPanelTitre;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TTraitDisponibiliteStandard;
struct IMondeDisponibiliteStandard;
struct TCoordonneeGrille;
enum class TypeGenreDisponibilite : uint8_t;
enum class TypeRessourceStandard : uint8_t;

class TFicheStandard : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheStandard";
    using TFournisseurMonde = std::function<IMondeDisponibiliteStandard*()>;

    TFicheStandard(QWidget* AProprietaire, IMondeDisponibiliteStandard& AMonde);
    ~TFicheStandard() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // The week of the chosen kind read again from the base.
    void Actualiser() override;
    void ChargerGrilleStandard();

    TypeRessourceStandard GenreRessource() const;
    TypeGenreDisponibilite GenrePinceau() const { return FGenrePinceau; }
    void ChoisirPinceau(TypeGenreDisponibilite AGenre);
    // The word of (day, row) as the grid shows it.
    uint32_t Mot(int AColonne, int ALigne) const;
    const TypeTableauParPlace& Semaine() const { return FSemaine; }

    // ---- the grid's mouse (public so that tests reach them)
    void GrilleStandardMouseDown(const TCoordonneeGrille& ACellule);
    void GrilleStandardMouseMove(const TCoordonneeGrille& ACellule);
    void GrilleStandardMouseUp();

    TSXbsSkinComboBox* CBChoix() const { return FCBChoix; }
    TSXCustomGrille* GrilleStandard() const { return FGrilleStandard; }
    TSXbsSkinButton* BtnIndisponibilites() const { return FBtnIndisponibilites; }
    TSXbsSkinButton* BtnVoeux() const { return FBtnVoeux; }
    QLabel* LabelDisponibilites() const { return FLabelDisponibilites; }
    QLabel* LabelVoeux() const { return FLabelVoeux; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect);
    void AppliquerCurseur();
    void Enregistrer();
    // A double click on an hour title types that label (outside consultation).
    void BrancherLibellesHoraires();

    IMondeDisponibiliteStandard& FMonde;
    Possede<TTraitDisponibiliteStandard> FTrait;
    TypeTableauParPlace FSemaine;
    uint32_t FPlacesParJour = 0;
    TypeGenreDisponibilite FGenrePinceau;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    TSXbsSkinComboBox* FCBChoix = nullptr;
    QLabel* FLabelDisponibilites = nullptr;
    QLabel* FLabelVoeux = nullptr;
    TSXbsSkinButton* FBtnIndisponibilites = nullptr;
    TSXbsSkinButton* FBtnVoeux = nullptr;
    TSXCustomGrille* FGrilleStandard = nullptr;
    std::vector<std::optional<TInfosLibelleHoraire>> FInfosTitres;
};

} // namespace orv
