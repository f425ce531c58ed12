#pragma once
// TFrameSelecteurPromotionsProfesseurs: the primary list of the call sheets ("FEUILLEAPPEL"). Its
// title holds a choice between the promotion list and the teacher list, the working date with
// previous and next working-day buttons, and the family combo of the list shown; below it one
// inner list frame at a time, to which nearly every list operation goes. Each change of choice
// frees the previous inner list (its family combo given back first) and makes the other one,
// which starts from the program-wide selection of its kind.
//
//   TFrameSelecteurPromotionsProfesseurs::Enregistrer(registre, [&]() -> TMondeSelecteurPromotionsProfesseurs* { ... });
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/selecteur/IFrameSelecteurPromotionsProfesseurs.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QWidget;

namespace orv {

class TJoursOuvres;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinPanelTitre;
class TSXbsSkinDateEdit;
struct IAffichageListeTitreOV;

// What the selector is handed: the maker of its inner lists, the year's dates and working days,
// today, and who dates an inner list.
struct TMondeSelecteurPromotionsProfesseurs
{
    // The inner list frame of that choice (0 promotions, 1 teachers) made in AParent; null when
    // none can be made.
    std::function<QWidget*(int32_t AChoix, QWidget* AParent)> CreerListe;
    TDateTime PremiereDate;
    // The last date of the year (the first + 364).
    TDateTime DerniereDate;
    // Null: every day is a working day.
    const TJoursOuvres* JoursOuvres = nullptr;
    std::function<TDateTime()> Aujourdhui;
    // Tells an inner list the date of its rows (may be empty).
    std::function<void(QWidget* AListe, TDateTime ADate)> DaterListe;
};

// Pixels of the title.
struct TDispositionSelecteur
{
    int32_t HauteurTitre = 22;
    int32_t EcartBoutons = 6;
};

class TFrameSelecteurPromotionsProfesseurs : public TImplFrameAffichageListe, public IFrameSelecteurPromotionsProfesseurs
{
public:
    static constexpr const char* NomClasse = "TFrameSelecteurPromotionsProfesseurs";
    using TFournisseurMonde = std::function<TMondeSelecteurPromotionsProfesseurs*()>;

    TFrameSelecteurPromotionsProfesseurs(QWidget* AProprietaire, TMondeSelecteurPromotionsProfesseurs& AMonde);
    ~TFrameSelecteurPromotionsProfesseurs() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IFrameSelecteurPromotionsProfesseurs
    TDateTime DonnerDate() override;
    int32_t DonnerChoix() override;
    void Choisir(int32_t AChoix) override;

    // ---- IAffichageListeOV, forwarded to the inner list
    TSXSkinListe* Liste() override;
    void InitialiserListe() override;
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override;
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override;
    void ActualiserListe() override;
    void DesactiverListe() override;
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    // The rows of two kinds of lists are never all selected at once here.
    void ToutSelectionner() override {}

    // ---- what the controls run (public so that tests reach them)
    void CBPromotionsProfesseursChange();
    void BtnPrecClick();
    void BtnSuivClick();
    void EditDateChange();

    // The inner list (null before the activation).
    IAffichageListeTitreOV* AffichageCourant() const { return FAffichageCourant.get(); }
    QComboBox* ComboChoix() const { return FCBPromotionsProfesseurs; }
    TSXbsSkinDateEdit* EditionDate() const { return FEditDate; }
    TSXSkinPanelTitre* PanelTitre() const { return FPanelTitre; }

    TDispositionSelecteur Disposition;

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;
    void EntrerAffichage() override;
    void SortirAffichage() override;

private:
    void RendreComboEmprunte();
    void LibererListe();
    void PlacerControlesTitre();
    // From ADepart, ASens days at a time, the first working day within the edit's bounds; an
    // invalid date when there is none.
    bool JourOuvreDepuis(TDateTime ADepart, int32_t ASens, TDateTime& AJour) const;

    TMondeSelecteurPromotionsProfesseurs& FMonde;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    QComboBox* FCBPromotionsProfesseurs = nullptr;
    TSXFlatBoutonImage* FBtnPrec = nullptr;
    TSXbsSkinDateEdit* FEditDate = nullptr;
    TSXFlatBoutonImage* FBtnSuiv = nullptr;
    QWidget* FPanelListe = nullptr;
    IPtr<IAffichageListeTitreOV> FAffichageCourant;
    // The frame's own reference while it is shown: the inner list takes its place in the
    // program-wide entry of its kind, which was the reference that kept the frame alive.
    IPtr<IAffichageListeOV> FGardeAffichage;
    // The last layout received (null before the first).
    Possede<TypeInfoRetaillage> FInfoRetaillage;
    QRect FRectRetaillage;
    QWidget* FOldParentCBOrdonnerRubriques = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    bool FInitialisationEnCours = false;
};

} // namespace orv
