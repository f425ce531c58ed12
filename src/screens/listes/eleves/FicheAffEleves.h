#pragma once
// TFicheAffEleves: the students of the promotions, parts or groups selected in the list beside
// (display "LISTEELEVES" of the promotions and groups tabs). Either every student those
// resources had during the year, with the entry and exit dates beside promotions (BtnTous), or
// those assigned to them at a chosen date, with their class, TD, option and group columns
// (BtnALaDate, the default). Beside promotions the creation row assigns further students (the
// assignment box opened by the student columns) and the deletion takes students out of the
// promotions, from a date or as if they had never been in them; beside groups neither.
// The columns and their settings are the student list's; every column is read-only. The
// selected students are published as the GL_Eleve entry of SelectionsDesListes.
//
//   TFicheAffEleves::Enregistrer(registre, [&]() -> IMondeElevesDePromotions* { return monde.get(); });
//
// The list prints read the frame through IFicheAffEleves when it is the current display.
// The frame reads GenreListeCourant to know the list beside and never sets it.
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/listes/eleves/FicheElevesLectureSeule.h"

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TRegistreClassesCadres;
class TSXbsSkinDateEdit;
class TSXSkinPanelTitre;
class TSXSkinRadioButton;
struct IMondeElevesDePromotions;

// Pixels of the frame.
struct TDispositionAffEleves
{
    // The width the frame needs in each width class, 1 to 7.
    std::array<int32_t, 7> LargeursNecessaires{400, 540, 700, 850, 950, 1050, 1300};
    int32_t HauteurTitre = 24;
    int32_t EcartListe = 4;
    int32_t HauteurMessage = 73;
    int32_t LargeurDate = 111;
    int32_t HauteurControlesTitre = 17;
    int32_t EcartDate = 5;
    int32_t EcartLabel = 10;
    int32_t LargeurCombo = 120;
    int32_t TaillePolice = 9;
    int32_t HauteurLigne = 19;
};

class TFicheAffEleves : public TFicheElevesLectureSeule<TImplFrameAffichageClientGraphique>, public IFicheAffEleves
{
public:
    static constexpr const char* NomClasse = "TFicheAffEleves";

    TFicheAffEleves(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde);
    ~TFicheAffEleves() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- what the list printing and the mail merge read of the frame
    TSXSkinListe* GetListeEleve() const { return FListe; }
    std::vector<uint32_t> GetEtudiantsSelectionnes() const override;
    bool GetTousLesEtudiants() const override;
    TDateTime GetDateChoisie() const override;

    // ---- what the controls and the list's events run (public so that tests reach them)
    void BtnAffectationClick();
    void DateEditAffectationChange();
    bool ListeEleveSurRequeteCreation();
    // A student still in the base: one gone is told and the frame built again.
    bool ListeSurRequeteSelection(int32_t ARow) override;
    bool ListeEleveSurRequeteSuppression(int32_t ARow);
    void ListeEleveSurSuppression();
    void ListeEleveSurTerminerCreation();
    void ListeEleveSurTrierColonnes(uint8_t ATrisChanges);
    void SelectionnerToutesLesLignes();
    // The context menu's items set up again (as before each opening).
    void PreparerMenuContextuel();

    TSXSkinRadioButton* BtnTous() const { return FBtnTous; }
    TSXSkinRadioButton* BtnALaDate() const { return FBtnALaDate; }
    TSXbsSkinDateEdit* DateEditAffectation() const { return FDateEditAffectation; }
    QLabel* LabelTitre() const { return FLabelTitre; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    TSXSkinPanelTitre* PanelTitre() const { return FPanelTitreEleve; }
    bool EnMultiSelection() const { return FEnMultiSelection; }

    TDispositionAffEleves Disposition;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void ReconstruireEleves() override { ActualiserCadre(true); }
    void MemoriserSelection() override;
    // The list takes the frame's font and row height and no more width than its columns.
    void AjusterTailleListe() override;

private:
    // The kind of the list beside (GL_Classe, GL_Groupe; GL_Aucune for any other).
    TypeGenreListe GenreListeACote() const;
    std::vector<uint32_t> RelationsACote() const;
    void CreerColonnes();
    void RemplirTable();
    void DisposerTitre(const QString& ATitre);

    QLabel* FLabelMessageAucuneSelection = nullptr;
    TSXSkinPanelTitre* FPanelTitreEleve = nullptr;
    QLabel* FLabelTitre = nullptr;
    TSXSkinRadioButton* FBtnTous = nullptr;
    TSXSkinRadioButton* FBtnALaDate = nullptr;
    TSXbsSkinDateEdit* FDateEditAffectation = nullptr;
    QLabel* FLabelOrdonnesPar = nullptr;
    bool FEnMultiSelection = false;
    bool FSurActualisation = false;
};

} // namespace orv
