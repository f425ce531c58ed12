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

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace orv {

class TAffichageListeEtudiant;
class TInfoColonneOVListeEtudiant;
struct TColonneEleveLectureSeule;
class TRegistreClassesCadres;
class TSXbsSkinDateEdit;
class TSXFlatBoutonImage;
class TSXSkinListe;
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

class TFicheAffEleves : public TImplFrameAffichageClientGraphique, public IFicheAffEleves
{
public:
    static constexpr const char* NomClasse = "TFicheAffEleves";
    using TFournisseurMonde = std::function<IMondeElevesDePromotions*()>;

    TFicheAffEleves(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde);
    ~TFicheAffEleves() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- what the list printing and the mail merge read of the frame
    TSXSkinListe* GetListeEleve() const { return FListeEleve; }
    std::vector<uint32_t> GetEtudiantsSelectionnes() const override;
    bool GetTousLesEtudiants() const override;
    TDateTime GetDateChoisie() const override;

    // ---- what the controls and the list's events run (public so that tests reach them)
    void BtnAffectationClick();
    void DateEditAffectationChange();
    void ListeEleveSurSelection();
    bool ListeEleveSurRequeteCreation();
    bool ListeEleveSurRequeteSelection(int32_t ARow);
    bool ListeEleveSurRequeteSuppression(int32_t ARow);
    void ListeEleveSurSuppression();
    void ListeEleveSurTerminerCreation();
    void ListeEleveSurTrierColonnes(uint8_t ATrisChanges);
    void ListeElevesSurTailleColonneChangee(int32_t ANumero);
    void ListeElevesColumnMoved();
    void ListeEleveMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    void BoutonCumulClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    void ListeEleveBoutonCleClick();
    void SelectionnerToutesLesLignes();
    // The context menu's items set up again (as before each opening).
    void PreparerMenuContextuel();

    TAffichageListeEtudiant* TableAffichage() const { return FTableAffichage.get(); }
    TSXSkinRadioButton* BtnTous() const { return FBtnTous; }
    TSXSkinRadioButton* BtnALaDate() const { return FBtnALaDate; }
    TSXbsSkinDateEdit* DateEditAffectation() const { return FDateEditAffectation; }
    QLabel* LabelTitre() const { return FLabelTitre; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    TSXSkinPanelTitre* PanelTitre() const { return FPanelTitreEleve; }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    bool EnMultiSelection() const { return FEnMultiSelection; }
    // The list's column at that position (from 0), or null.
    TInfoColonneOVListeEtudiant* ColonneAffichee(int32_t ACol) const;

    TDispositionAffEleves Disposition;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    // The kind of the list beside (GL_Classe, GL_Groupe; GL_Aucune for any other).
    TypeGenreListe GenreListeACote() const;
    std::vector<uint32_t> RelationsACote() const;
    void CreerColonnes();
    void AjouterColonnes(std::span<const TColonneEleveLectureSeule> AColonnes);
    void MettreAJourColonnesEcran(bool AUniquementLeTri);
    void RemplirTable();
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    void DisposerTitre(const QString& ATitre);
    void AjusterTailleListe();
    void MettreAJourSelection();
    void MemoriserSelection();
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IInterface> GardeVie();

    IMondeElevesDePromotions& FMonde;
    TSXSkinListe* FListeEleve = nullptr;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    TSXSkinPanelTitre* FPanelTitreEleve = nullptr;
    QLabel* FLabelTitre = nullptr;
    TSXSkinRadioButton* FBtnTous = nullptr;
    TSXSkinRadioButton* FBtnALaDate = nullptr;
    TSXbsSkinDateEdit* FDateEditAffectation = nullptr;
    QLabel* FLabelOrdonnesPar = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageCumulRubriques = false;
    bool FEnMultiSelection = false;
    bool FRemplissageCombo = false;
    bool FPoseColonnes = false;
    bool FSurActualisation = false;
    TypeEleve FEleveSaisi;
    TDispositionListeEtudiants FDispositionEleves;
    Possede<TAffichageListeEtudiant> FTableAffichage;
};

} // namespace orv
