#pragma once
// TFicheCreationComposant: the modal dialog that creates in one go a number of TDs in chosen TD
// partitions of the selected promotions (TD mode), or a number of options in their options
// partitions (option mode), with names and codes the resource service builds from a pattern
// ("TD##": the number on two digits in place of "##") and the prefixes asked (the promotion's
// code, the promotion's name, the partition's name). In TD mode it lists the TD partitions of
// the selected promotions, merged by name, where the user chooses the targets and may create or
// rename partitions in place. The prefixes shorten what the patterns may hold: the promotion's
// code leaves 5 characters to the code, each name prefix takes 11 of the name's 30.
//
//   TFicheCreationComposant fiche(monde, parent);
//   fiche.FCreationTD = true;
//   fiche.FDiplomesSelectionnes = promotions;
//   fiche.FNumerosPartitionsSelectionnees = partitions;
//   if (fiche.Executer()) …      // fiche.FNumerosPartitionsSelectionnees: the targets chosen
//
// A pattern or a number refused leaves the dialog open on what was typed.
// Threads: the user-interface thread only.
//
// The parts of promotions:
// The promotions tab's display "COMPOSANTE" shows the TD partitions, TDs and options of the
// promotions selected in the promotions list (`TFicheAffichageParties`), and its two buttons open
// the automatic creation of TDs or options (`TFicheCreationComposant`). Decisions:
//
// - **One context a client.** The merged tables (`TypeContexteParties`: partitions by name, TDs and
//   options by name and code, compared with `CompareTextFr`) belong to the screen or to the dialog
//   that fills them; nothing designates "the context in use" process-wide. The dialog's context
//   works on the promotions it was handed (`FixerPromotions`), the screen's asks the world at each
//   use. Filling keeps one map from the item's key to its line, so it is near linear in the items
//   whatever the number of promotions (`bench/PartiesPromotions_bench.cpp`: 1, 10 and 100 promotions
//   of 3 partitions and 8 TDs).
//
// - **A world handed in** (`IMondeParties`): the selected promotions, session access and rights over
//   TDs, the boxes and the waiting box, the user's displayed weeks and automatic-creation choices,
//   extraction marks, refreshes, the in-place inputs and the modal run of the dialog. The program's
//   answer (`TMondePartiesProgramme`) reads the promotions among the GL_Classe entry of
//   `InfosListes` (rows are resource relations; a promotion is kept once); its family
//   (`CreerEcransParties`) registers the frame class while a base is open. Tests use
//   `screens/parties/testing`, an open test base with the real resource, TD, option and partition
//   services on its service list and a recording world.
//
// - **Changes go through the services**: partitions through the partition clients of
//   `rules/ressources` (`CreerPartitionPourClasses`, `RenommerPartitionPourClasses`,
//   `SupprimerPartitions`), TDs and options through the array wrappers of `business/services`, the
//   automatic creation through `IServiceRessource::CreationAutomatiqueTDOptions` (error mode
//   "continue, answer the successes"), whose out list counts what was made.
//
// - **Deletions say what they left.** A deletion answers a `TypeBilanSuppressionParties`: whether it
//   was sent, and the items sent that still exist afterwards (refused by the service); the screen
//   refreshes, then names them once (`SignalerNonSupprimes`).
//
// - **A refused pattern keeps the dialog open**: an empty name pattern or a number that is not one
//   is told and leaves the dialog on what was typed.
//
// - **Promotions without an options partition** (the reference base's) get one before options are
//   made for them (`PartitionsOptionsDesPromotions`), on the creation line as in the dialog.
//
// - Not built yet: the menus' head-count item for the selection (the shared head-count dialog of the
//   resource lists does not exist yet).
//
// - Seen by `PartiesBaseOuverte_test` (a TD typed on the creation line and three options made by the
//   dialog on a copy of the reference base), `references/parties_td_fusionnes.png` and the screen
//   tour.

#include "screens/dialogues/FicheValidee.h"
#include "screens/parties/SupAffParties.h"

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinListe;
struct IMondeParties;
enum class TypeToucheDeValidation : uint8_t;

class TFicheCreationComposant : public TFicheValidee
{
public:
    TFicheCreationComposant(IMondeParties& AMonde, QWidget* AParent = nullptr);
    ~TFicheCreationComposant() override;

    // Set by the caller before showing.
    bool FCreationTD = true;
    std::vector<uint32_t> FLignesaSelectionner;
    std::vector<uint32_t> FNumerosPartitionsSelectionnees;
    std::vector<uint32_t> FDiplomesSelectionnes;

    // Prepares the controls for the mode and the selection: what showing does before the dialog
    // appears (tests call it without showing). Executer answers true when parts were asked for
    // (the launch went through).
    void Preparer();

    // ---- events (public so that tests reach them)
    void MettreAJourSelection();
    void EditCodeChange();
    void EditNomChange();
    void cbChCompositionNomTDClick();
    void EditNombreExit();
    // The launch: true when it went through and the dialog closes.
    bool BtnValiderClick();
    void EditerPartition(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
    // The number of parts created by the last launch, and the number asked.
    int32_t NombreCrees() const { return FNombreCrees; }

    QLabel* Label4 = nullptr;
    QWidget* PanelListe = nullptr;
    TSXSkinListe* ListeChoixPartition = nullptr;
    QWidget* GroupBox1 = nullptr;
    QLabel* TitreGroupBox = nullptr;
    QLabel* LabelCode = nullptr;
    TSXbsSkinEdit* EditCode = nullptr;
    QLabel* LabelNom = nullptr;
    TSXbsSkinEdit* EditNom = nullptr;
    QLabel* lblPrefixePar = nullptr;
    TSXSkinCheckBox* cbChCodePromotion = nullptr;
    TSXSkinCheckBox* cbChNomPromotion = nullptr;
    TSXSkinCheckBox* cbChNomPartition = nullptr;
    QLabel* LabelNombre = nullptr;
    TSXbsSkinEdit* EditNombre = nullptr;
    TSXSkinCheckBox* CheckBoxHorsEnseignement = nullptr;
    QLabel* CheckBoxHorsEnseignement2 = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

    const TypeContexteParties& Contexte() const { return FContexte; }

private:
    void DefinirColonnes();
    void RemplirListe();
    std::vector<uint32_t> LignesSelectionnees() const;

    IMondeParties& FMonde;
    TypeContexteParties FContexte;
    int32_t FNombreCrees = 0;

protected:
    void AvantAffichage() override;
    void ApresAffichage() override;
};

} // namespace orv
