#pragma once
// TFicheAffichageProgramme: the "PROGRAMME" display of the teachers tab, beside the teachers
// list. With exactly one teacher selected it shows, on the left, the teacher's programmes with
// their contents and, on the right, the teacher's services and lessons
// (TFicheAffichageProgrammeService). The user creates programmes (creation row) and contents,
// renames them, edits descriptions, numbers of lessons and attached documents, reorders
// contents (the arrows of the list's bar or the menu), expands and collapses programmes (a
// click on the row, or the list's expand button), duplicates and deletes programmes and
// contents, associates a programme with a service by dropping it on the service, and removes
// associations. After every change the screen is refreshed and the rows the user had selected
// are selected again.
//
//   TFicheAffichageProgramme::Enregistrer(registre, [&]() -> IMondeProgrammes* { return monde.get(); });
//
// In consultation (session access Consultation) a click still expands or collapses and the
// attached documents still open; nothing else changes: no creation row, no deletion or drop,
// order arrows and menu commands disabled.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;

namespace orv {

class TFicheAffichageProgrammeService;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TSXSkinSplitter;
class TXiAffichageProgramme;
struct IMondeProgrammes;

// One command of the list's context menu: its text's key, shown, enabled, and what it runs.
struct TEntreeMenuProgramme
{
    const char16_t* Cle = nullptr;
    bool Visible = true;
    bool Actif = true;
    std::function<void()> Action;
};

class TFicheAffichageProgramme : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageProgramme, IMondeProgrammes>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageProgramme";

    TFicheAffichageProgramme(QWidget* AProprietaire, IMondeProgrammes& AMonde);
    ~TFicheAffichageProgramme() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.

    // ---- what the controls run (public so that tests reach them)
    void ActualiserProgrammes();
    void ListeProgrammeSurSelection();
    // A left click (not a double click) on a row: a programme row expands or collapses.
    void ListeProgrammeMouseUp(int32_t ARow, bool ADoubleClic);
    void BoutonDeploiementClick(bool ADeploye);
    // Moves the one selected content by ADelta places (-1 up, +1 down).
    void DeplacerContenu(int32_t ADelta);
    // 0: a content at the end of the row's programme; 1: above the selected content; 2: several
    // at the end (their number asked first).
    void AjouterContenus(int32_t ATag);
    void Dupliquer();
    // The confirmed deletion of the selected programmes and contents (deletion by dragging out,
    // the menu, the Delete key).
    void Supprimer();
    void EnleverAssociations();
    void ToutSelectionner();
    // The release of a drag of rows: over a service row of the services list with one programme
    // row dragged, associates it; anywhere else on the services list nothing; elsewhere the
    // deletion. AGlobal: the screen point.
    void ListeProgrammeSurSuppression(const QPoint& AGlobal);
    // The context menu's commands as they stand (empty while an in-place input is open).
    std::vector<TEntreeMenuProgramme> EntreesMenu();

    // The (programme, content) of each selected row, content 0 for a programme row.
    const std::vector<std::pair<uint32_t, uint32_t>>& Selection() const { return FSelection; }
    void SelectionnerLigne(uint32_t AProgramme, uint32_t AContenu);

    TSXSkinListe* ListeProgramme() const { return FListeProgramme; }
    TFicheAffichageProgrammeService* Services() const { return FServices; }
    TXiAffichageProgramme& Table() const { return *FTable; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QWidget* PanelProgramme() const { return FPanelProgramme; }
    QLabel* Titre() const { return FTitre; }
    TSXFlatBoutonImage* BtnUp() const { return FBtnUp; }
    TSXFlatBoutonImage* BtnDown() const { return FBtnDown; }
    // The list's rank of a grid row (1-based), 0 for the fixed rows and past the shown rows.
    int32_t RangDeRangee(int32_t ARow) const;

protected:
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void Disposer() override;

private:
    void ConstruireColonnes();
    void EvaluerBoutons();
    void EnregistrerSelection();
    void ReselectionnerEnregistres();
    void DisposerListe();
    void SplitterMoved();
    bool Consultation() const;
    bool TerminerSaisie();
    // The selected rows, in the list's order.
    std::vector<int32_t> RangsSelectionnes() const;
    // Opens the name input of the row at that rank, as a double click in its name cell does.
    void EditerNomDuRang(int32_t ARang);

    IMondeProgrammes& FMonde;
    Possede<TXiAffichageProgramme> FTable;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    TSXSkinSplitter* FSplitter = nullptr;
    QWidget* FPanelProgramme = nullptr;
    QLabel* FTitre = nullptr;
    TSXSkinListe* FListeProgramme = nullptr;
    QWidget* FPanelService = nullptr;
    TFicheAffichageProgrammeService* FServices = nullptr;
    TSXFlatBoutonImage* FBtnUp = nullptr;
    TSXFlatBoutonImage* FBtnDown = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> FSelection;
    bool FSurRafraichissement = false;
    bool FUnSeulProfesseur = false;
};

} // namespace orv
