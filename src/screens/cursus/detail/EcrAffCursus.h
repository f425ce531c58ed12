#pragma once
// TFicheAffichageCursus: the detail frame of the cursus display, beside the cursus list. It
// shows every subject the selected cursus teach, attached to a cursus or brought by a module,
// with its module, nature, credits and hours per course type (TAffichageDetailCursus). The
// user renames a cursus-level choice label, changes credits and hours in place or for the
// selected lines (menu), adds modules or subjects from the creation row, changes the optional
// subjects of a label and removes subjects, labels or modules from the cursus; the cursus
// list's rows are then updated. The check box hides the columns of course types no line uses.
//
//   TFicheAffichageCursus::Enregistrer(registre, [&]() -> IMondeDetailCursus* { return monde.get(); });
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

class TAffichageDetailCursus;
class TChoixColonnesDetail;
class TRegistreClassesCadres;
class TSXSkinCheckBox;
class TSXSkinListe;
struct IMondeDetailCursus;

using TEntreeMenuDetailCursus = TEntreeMenuDetail;

class TFicheAffichageCursus : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageCursus";
    using TFournisseurMonde = std::function<IMondeDetailCursus*()>;

    TFicheAffichageCursus(QWidget* AProprietaire, IMondeDetailCursus& AMonde);
    ~TFicheAffichageCursus() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // Sets the list up by the session access and builds its columns.
    void InitialiserLaListeCursus();
    void MettreAJourColonnes();
    // Reads the shared cursus selection again and shows its detail, the selected lines kept.
    void ActualiserDetail();

    // ---- what the controls run (public so that tests reach them)
    void ListeCursusModSurSelection();
    bool ListeCursusModSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeCursusModSurRequeteCreation();
    // The removal of the selected lines' items from their cursus, after confirmation.
    void EnleverDuCursus();
    void CBUniquementTypesUtilisesClick();
    void ToutSelectionner();
    // The context menu's commands as they stand (empty while an in-place input is open).
    std::vector<TEntreeMenuDetailCursus> EntreesMenu();
    // The menu's changes of the selected lines: credits, hours of a course type.
    void ModifierECTSSelection();
    void ModifierDureeSelection();
    // The user's choice of columns: kept when a column is moved or resized, and changed by the
    // column dialog of the key button.
    void ListeCursusModColumnMoved();
    void ListeCursusModSurTailleColonneChangee();
    void ListeCursusModBoutonCleClick();

    TSXSkinListe* ListeCursusMod() const { return FListeCursusMod; }
    TAffichageDetailCursus& Table() const { return *FTable; }
    QLabel* Titre() const { return FTitre; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QWidget* PanelFenetreCursusMod() const { return FPanelFenetreCursusMod; }
    TSXSkinCheckBox* CBUniquementTypesUtilises() const { return FCBUniquementTypesUtilises; }
    // The names of the typology columns hidden because no line uses their course type (made,
    // not shown).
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
    void MontrerSelection();
    void RafraichirLignesSelectionnees();
    // After an in-place edit: the selected lines read again; whether the edit may go on.
    bool ApresEdition(bool AValideeParTouche);
    void Disposer();
    int32_t LargeurParDefautColonne(const QString& ANom) const;

    IMondeDetailCursus& FMonde;
    Possede<TAffichageDetailCursus> FTable;
    Possede<TChoixColonnesDetail> FChoixColonnes;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QWidget* FPanelFenetreCursusMod = nullptr;
    QWidget* FTitreListeCursusMod = nullptr;
    QLabel* FTitre = nullptr;
    TSXSkinCheckBox* FCBUniquementTypesUtilises = nullptr;
    TSXSkinListe* FListeCursusMod = nullptr;
    std::vector<QString> FNomsColonnesCachees;
    bool FSurRafraichissement = false;
};

} // namespace orv
