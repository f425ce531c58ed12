#pragma once
// TFicheListeCours2: the course list, the primary list of the course displays. One row per
// course of the base, or the courses under the families of one course family genre when totals
// by family are on. Every change of selection loads the selected courses into the course sheet,
// moves the base's current course and refreshes the rest of the current display; the user
// sorts on two keys, edits cells in place (TInfoColonneOVListeCours), deletes the selected
// courses, chooses the grouping family and customises the columns.
// TFicheListeCoursAppelOblig: the same list for the mandatory calls, without the sheet.
//
//   TFicheListeCours2::Enregistrer(registre, [&]() -> IMondeListeCours* { return monde.get(); });
//
// The screen is handed its world (IMondeListeCours); the selection it shares with the other
// screens is the GL_Cours entry of SelectionsDesListes, and GenreListeCourante is GL_Cours while
// it exists.
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QTimer;
class QWidget;

namespace orv {

class TAffichageListeCours;
class TBaseXiOV;
class TBoutonOeil;
class TInfoColonneOVListeCours;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeListeCours;
struct TContexteAffichageListeCours;
struct TypeCompteursCours;

// Lines of difference between the list's selection and the sheet beyond which the sheet is
// loaded behind the waiting form.
inline constexpr int32_t KEcartSelectionSansPatience = 50;

class TFicheListeCours2 : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeCours2";
    using TFournisseurMonde = std::function<IMondeListeCours*()>;

    TFicheListeCours2(QWidget* AProprietaire, IMondeListeCours& AMonde);
    ~TFicheListeCours2() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeCours; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesTri(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Cours; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeCoursSurSuppression(); }
    void ActualiserListe() override { ActualiserListeCours(true); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override { ToutSelectionnerAvecPeres(true); }

    // The sheet is shown after each selection.
    virtual bool AfficherFicheApresSelection() const { return true; }

    void MettreAJourColonnesTri(bool AUniquementLeTri);
    void MettreAJourLignesDe(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection);
    void ActualiserListeCours(bool AGererSelection);
    void ToutSelectionnerAvecPeres(bool AAvecPeres);

    // ---- what the list's events run (public so that the program's answers and tests reach them)
    void ListeCoursSurSelection();
    bool ListeCoursSurRequeteSelection(int32_t ARow);
    bool ListeCoursSurRequeteModification(int32_t ACol, int32_t ARow);
    void ListeCoursSurTrierColonnes(uint8_t ATrisChanges);
    void ListeCoursSurSuppression();
    // Ctrl was down at the last mouse move over the list.
    void DefinirCtrlEnfonce(bool AValeur) { FCtrlEnfonce = AValeur; }
    // A left button released over a line (ADoubleClic: the release ends a double click); false
    // when a selected course no longer exists (the display was refreshed, nothing else done).
    bool ListeCoursMouseUp(int32_t ARow, bool ADoubleClic);
    // A left button pressed at (AX, AY) of the list: on the info icon of the export-status column
    // of a course with findings to tell, the info box is armed (deletion off until the release).
    void ListeCoursMouseDown(int32_t AX, int32_t AY);
    // The armed box's timer went off: the box of the one selected course, while the button is down.
    void AfficherInfosExportLumerel();
    bool InfosExportArmees() const;
    // The cursor number over the cell (0 default, 1 double click, 24 long click).
    int32_t CurseurSurCellule(int32_t ACol, int32_t ARow, bool ASurIconeInfo);
    void BoutonCumulClick();
    // The family button of the family column's title, and a click released on a title cell.
    void BtnFamilleClick();
    void ListeCoursClicTitre(int32_t ACol);
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    // Column widths and order written back to the user's column catalogue.
    void ListeCoursSurTailleColonneChangee(int32_t ANumero);
    void ListeCoursColumnMoved();
    // The title, the selection and extraction counters.
    void AfficherInfosListeCours();
    // A course operation changed these courses: their rows are brought up to date.
    void SurCoursTraites(bool& AConcernee, const std::vector<uint32_t>& ACours);

    TAffichageListeCours* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    // The eye of the user's data filter (none when the host makes none).
    TBoutonOeil* BoutonOeil() const { return FBoutonOeil.get(); }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }
    TypeEnumereListe ListeAffichageCours() const { return FListeAffichageCours; }
    uint8_t DrapeauxRetriCours() const { return FDrapeauxRetriCours; }
    const std::vector<uint32_t>& TabFamilles() const { return FTabFamilles; }
    QWidget* PanelBtnFamille() const { return FPanelBtnFamille; }
    QComboBox* ComboRubriques() const { return FCBOrdonnerRubriques; }
    QString Titre() const;

protected:
    void GererSelectionListeCours();
    void ChargerSelectionDansFiche();
    void MettreAJourSelection(bool AGererSelection);
    // True when an in-place input had to be closed.
    bool TerminerSaisie();
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeCours& FMonde;

private:
    void InitialiserListeCours();
    void AjouterColonne(TypeColonneCours AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void RemplirComboRubriques();
    void EvaluerBoutonCumul();
    bool ExisteFamilleCours() const;
    int32_t RangDeLigne(int32_t ARow) const;
    const TInfoColonneOVListeCours* ColonneAffichee(int32_t ACol) const;

    TSXSkinListe* FListeCours = nullptr;
    QLabel* FTitre = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    Possede<TBoutonOeil> FBoutonOeil;
    TypeEnumereListe FListeAffichageCours = TypeEnumereListe::ListeAffichageCours;
    bool FSurAffichageCumulRubriques = false;
    std::vector<uint32_t> FTabFamilles;
    Possede<TContexteAffichageListeCours> FContexteTable;
    Possede<TAffichageListeCours> FTableAffichage;
    bool FSurActivation = false;
    bool FSurToutSelectionner = false;
    bool FCtrlEnfonce = false;
    bool FDoubleClicEnCours = false;
    uint8_t FDrapeauxRetriCours = 0;
    // The export info box: armed by its timer, being built, shown, the release during the build.
    Possede<QTimer> FTimerInfosExport;
    bool FBoiteInfosExport = false;
    bool FOnPeutDetruireLaBoiteInfos = true;
    bool FIlFautDetruireLaBoiteInfos = false;
};

// The mandatory-call course list: the sheet is hidden after initialisation and never shown.
class TFicheListeCoursAppelOblig : public TFicheListeCours2
{
public:
    static constexpr const char* NomClasse = "TFicheListeCoursAppelOblig";
    using TFicheListeCours2::TFicheListeCours2;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    void InitialiserListe() override;
    bool AfficherFicheApresSelection() const override { return false; }
};

// One column of the course lists, in the order the lists show them: its value, its width, the
// hint of its title cell and whether the course list edits it.
struct TColonneListeCoursDefinie
{
    TypeColonneCours Genre;
    int32_t Largeur;
    QString Hint;
    bool Editable;
};
// The columns of the course list over that world (those the base's set-up and the user's rights
// show); the cursus column also when the base does not show it, with ACursusToujours.
std::vector<TColonneListeCoursDefinie> ColonnesDefiniesListeCours(IMondeListeCours& AMonde, bool ACursusToujours);

// The list's title when it is not grouped by family, by the first count that is not zero:
// extracted courses, courses in the active period, courses shown, none.
QString TitreListeCours(const TypeCompteursCours& ACompteurs);

// The number of the courses of the set that exist and are not child courses.
int32_t NombreCoursSansFils(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours);

} // namespace orv
