#pragma once
// TFicheAffichageModule: the detail frame of the module display, beside the module list. It
// shows the subjects of the selected modules with their nature, credits and hours per course
// type (TAffichageDetailModule). The user adds subjects from the creation row, renames a choice
// label, changes credits and hours in place or for the selected lines (menu), changes the
// optional subjects of a label and removes subjects and labels; the module list's rows are then
// updated. The check box hides the columns of course types no line uses; the user's order,
// visibility and widths of the columns (key button, drags) are kept in his settings.
//
//   TFicheAffichageModule::Enregistrer(registre, [&]() -> IMondeDetailModule* { return monde.get(); });
//
// In consultation (session access Consultation) there is no creation row, no cell is edited,
// the delete key removes nothing and every menu command is greyed.
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/detail/EntreeMenuDetail.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TAffichageDetailModule;
class TChoixColonnesDetail;
class TRegistreClassesCadres;
class TSXSkinCheckBox;
class TSXSkinListe;
struct IMondeDetailModule;

using TEntreeMenuDetailModule = TEntreeMenuDetail;

// The default widths of the columns of the module detail.
struct TLargeursDetailModule
{
    int32_t Matiere = 200;
    int32_t Nature = 70;
    int32_t ECTS = 50;
    int32_t Typologie = 75;
};

class TFicheAffichageModule : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageModule";
    using TFournisseurMonde = std::function<IMondeDetailModule*()>;

    TFicheAffichageModule(QWidget* AProprietaire, IMondeDetailModule& AMonde);
    ~TFicheAffichageModule() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // Sets the list up by the session access and builds its columns.
    void InitialiserAffichage();
    // Reads the shared module selection again and shows its detail, the selected lines kept.
    void ActualiserDetail();

    // ---- what the controls run (public so that tests reach them)
    void ListeModuleSurSelection();
    bool ListeModuleSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeModuleSurRequeteCreation();
    // The removal of the selected subjects and labels, after confirmation.
    void ListeModuleSurSuppression();
    void CBUniquementTypesUtilisesClick();
    void ListeModuleSurTailleColonneChangee();
    void ListeModuleColumnMoved();
    // The column dialog: order, visibility, and the default widths when asked.
    void ListeModuleBoutonCleClick();
    void ToutSelectionner();
    // The context menu's commands as they stand (empty while an in-place input is open or no
    // line is selected).
    std::vector<TEntreeMenuDetailModule> EntreesMenu();
    // The menu's changes of the selected lines: credits, hours of a course type.
    void ModifierECTSSelection();
    void ModifierDureeSelection();

    TSXSkinListe* ListeModule() const { return FListeModule; }
    TAffichageDetailModule& Table() const { return *FTable; }
    QLabel* Titre() const { return FTitre; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QWidget* PanelListeModule() const { return FPanelListeModule; }
    TSXSkinCheckBox* CBUniquementTypesUtilises() const { return FCBUniquementTypesUtilises; }
    // The names of the typology columns hidden because no line uses their course type.
    const std::vector<QString>& NomsColonnesCachees() const { return FNomsColonnesCachees; }

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override
    {
        (void)AActualiserListeSecondaire;
        ActualiserDetail();
    }
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    bool Consultation() const;
    bool TerminerSaisie();
    int32_t RangDeRangee(int32_t ARow) const;
    void ReconstruireColonnes();
    int32_t LargeurParDefautColonne(const QString& ANom) const;
    void Reconstruire();
    void MontrerSelection();
    void RafraichirLignesSelectionnees();
    // After an in-place edit: the selected lines read again; whether the edit may go on.
    bool ApresEdition(bool AValideeParTouche);
    void Disposer();

    IMondeDetailModule& FMonde;
    TLargeursDetailModule FLargeurs;
    Possede<TAffichageDetailModule> FTable;
    Possede<TChoixColonnesDetail> FChoixColonnes;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanelFenetreModule = nullptr;
    QWidget* FTitreListeModule = nullptr;
    QLabel* FTitre = nullptr;
    TSXSkinCheckBox* FCBUniquementTypesUtilises = nullptr;
    QWidget* FPanelListeModule = nullptr;
    TSXSkinListe* FListeModule = nullptr;
    std::vector<QString> FNomsColonnesCachees;
    bool FSurRafraichissement = false;
};

} // namespace orv
