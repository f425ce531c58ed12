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

#include "controls/formes/SXSkinFormArrondie.h"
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

class TFicheCreationComposant : public TSXSkinFormArrondie
{
public:
    TFicheCreationComposant(IMondeParties& AMonde, QWidget* AParent = nullptr);
    ~TFicheCreationComposant() override;

    // Set by the caller before showing.
    bool FCreationTD = true;
    std::vector<uint32_t> FLignesaSelectionner;
    std::vector<uint32_t> FNumerosPartitionsSelectionnees;
    std::vector<uint32_t> FDiplomesSelectionnes;

    // Prepares the controls for the mode and the selection, then shows the dialog modally;
    // true when parts were asked for (the launch went through).
    bool Executer();
    // What showing does before the dialog appears (tests call it without showing).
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
    void Fermer(bool AValide);

    IMondeParties& FMonde;
    TypeContexteParties FContexte;
    bool FValide = false;
    int32_t FNombreCrees = 0;
};

} // namespace orv
