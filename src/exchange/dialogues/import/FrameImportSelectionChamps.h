#pragma once
// TFrameImportSelectionChamps: the heart of the import dialog. It shows the first lines of the
// source as a grid, one column per source column, lets the user pair each column with a field of
// the kind imported through the menu on the column's title ("Champ ignoré" unpairs it; mandatory
// fields are starred, red while missing, bold while paired), runs the import in simulation over
// the preview's lines after every change and paints each cell after what the real import would
// do with it (kept; corrected, ignored or defaulted in red italics; a refused line or an
// impossible import in red bold), the reason in the cell's hint and the count of missing
// mandatory fields under the grid. Unpaired columns are grey. Column widths are measured once
// and kept by source column name.
//
//   frame->SetSurListeChange([this] { CallBackSurModificationChamp(); });
//   frame->Init(vueSimul, *vueTable, true, &correspSauvee, *import);   // after every re-read
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "exchange/champs/ExceptionsImportStatut.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;
class QLabel;

namespace orv {

class IMondeImport;
class TChampImportExport;
class TCorrespondanceImport;
class TImport;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TSXSkinPopupMenu;
class TSourceImport;
class TViewImportExportTable;
class TViewImportSimulation;

// What an import dialog asks of its mapping frame.
class IImportSelectionChamps
{
public:
    virtual ~IImportSelectionChamps() = default;
    // Records the views (lent); with ARelire a new preview source is asked of the simulation
    // view and a new correspondence built from it; then the grid is rebuilt, re-paired from the
    // saved correspondence when re-read.
    virtual void Init(TViewImportSimulation& AViewSimul, TViewImportExportTable& AViewTable, bool ARelire,
                      TCorrespondanceImport* ACorrespSauvee, TImport& AImport) = 0;
    // The grid hidden and emptied, the message under it too.
    virtual void SetListeInvisible() = 0;
    virtual void SetSurListeChange(std::function<void()> ASurListeChange) = 0;
    // The correspondence edited here; none before the first source.
    virtual TCorrespondanceImport* GetCorrespondance() const = 0;
};

class TFrameImportSelectionChamps : public TSXSkinFrame, public IImportSelectionChamps
{
public:
    TFrameImportSelectionChamps(IMondeImport& AMonde, QWidget* AParent);
    ~TFrameImportSelectionChamps() override;

    void Init(TViewImportSimulation& AViewSimul, TViewImportExportTable& AViewTable, bool ARelire,
              TCorrespondanceImport* ACorrespSauvee, TImport& AImport) override;
    // The directory and data-source dialogs: their source and correspondence lent (the source
    // refills the correspondence), the grid rebuilt with re-pairing.
    void Init(TViewImportSimulation& AViewSimul, TViewImportExportTable& AViewTable, TCorrespondanceImport* ACorrespSauvee,
              Possede<TCorrespondanceImport>& ACorrespondance, TImport& AImport, TSourceImport* ASource);
    // The second mode: the user removes columns (Delete) and chooses them (the key button).
    void SetListeAvecSupression();
    // The selected column removed from the source (a source whose columns are chosen), the new
    // last selected when it was the last.
    void SupprimerColonne();
    // The column chooser over the source; after Valider the grid is rebuilt.
    void OuvrirChoixColonnes();
    void SetListeInvisible() override;
    void SetSurListeChange(std::function<void()> ASurListeChange) override { FSurListeChange = std::move(ASurListeChange); }
    TCorrespondanceImport* GetCorrespondance() const override { return FCorresp ? FCorresp->get() : nullptr; }

    // The grid rebuilt over the current source (ARepairer: paired again from the saved
    // correspondence, the remembered widths forgotten).
    void ReconstruireListe(bool ARepairer);
    // The source column at that index paired with the kind's field at that position of the view
    // table (a negative position: none), as the title's menu does.
    void Associer(int32_t AColonne, int32_t APositionChamp);
    // The title's menu of that column built and shown at its title.
    void OuvrirMenuColonne(int32_t AColonne);

    // What the grid shows: its source columns, the title of one, a cell's text, outcome and
    // hint (ALigne from 1), its data rows, the message under it, a column's width.
    int32_t NombreColonnes() const { return int32_t(FColonnes.size()); }
    QString NomColonne(int32_t AColonne) const { return FColonnes[size_t(AColonne)]; }
    QString TitreColonne(int32_t AColonne) const;
    bool ColonneAssociee(int32_t AColonne) const;
    QString TexteCellule(int32_t AColonne, int32_t ALigne) const;
    TypeSolutionErreurImportation SolutionCellule(int32_t AColonne, int32_t ALigne) const;
    QString HintCellule(int32_t AColonne, int32_t ALigne) const;
    int32_t NombreLignesDonnees() const;
    // The title rows: two in the second mode (the source column's name above its field), one
    // otherwise; the grid's row of the first data line is the last title row + 1.
    int32_t LignesTitre() const { return FAvecSuppression ? 2 : 1; }
    QString MessageErreur() const;
    int32_t LargeurColonne(int32_t AColonne) const;
    int32_t ColonneSelectionnee() const { return FSelectCol; }
    void SelectionnerColonne(int32_t AColonne);
    // The menu of the titles as last built (items with their field's position as data).
    TSXSkinPopupMenu* Menu() const { return PopupChoixColonne; }

    TSXSkinListe* AffListe = nullptr;
    TSXFlatBoutonImage* BtnSelect = nullptr;
    QWidget* PanelMessage = nullptr;
    QLabel* LabelChampsObligatoires = nullptr;
    QLabel* LabelMessageErreur = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    // The field of the view table at that position in the importer; none for a negative one.
    TChampImportExport* ChampParPosition(int32_t APosition) const;
    void ConstruireMenu();
    // The item's text and whether it (or a field under it) is required, missing, paired.
    struct TEtatItem
    {
        bool Requis = false;
        bool Manquant = false;
        bool Associe = false;
    };
    TEtatItem EtatItem(const QAction* AAction) const;
    void Simuler();
    int32_t LargeurCalculee(int32_t AColonne) const;
    // Sizes again the columns whose width was computed on the hidden grid's provisional size.
    void RecalculerLargeursProvisoires();
    void Presser(int32_t AX, int32_t AY);
    void Touche(int& AKey, Qt::KeyboardModifiers AModificateurs);
    void Avancer(int32_t ASens);
    void Redessiner();

    IMondeImport& FMonde;
    TSXSkinPopupMenu* PopupChoixColonne = nullptr;
    TViewImportSimulation* FViewSimul = nullptr;
    TViewImportExportTable* FViewTable = nullptr;
    TImport* FTableDestin = nullptr;
    TCorrespondanceImport* FCorrespSauvee = nullptr;
    // The source and the correspondence: the frame's own for a text, or lent by the dialog.
    TSourceImport* FSource = nullptr;
    Possede<TSourceImport> FSourcePossedee;
    Possede<TCorrespondanceImport>* FCorresp = nullptr;
    Possede<TCorrespondanceImport> FCorrespondancePossedee;
    bool FAvecSuppression = false;
    std::function<void()> FSurListeChange;
    // The source columns in the source's order, and the grid's column numbers.
    std::vector<QString> FColonnes;
    std::vector<uint32_t> FNumeros;
    std::map<QString, int32_t> FTailleColonne;
    // The columns whose remembered width was computed while the grid was hidden, on a size its
    // layout had not given it yet: computed again once the frame shows at its own size.
    std::set<QString> FLargeursProvisoires;
    int32_t FSelectCol = 0;
    int32_t FPopupChampSource = -1;
    bool FReconstruction = false;
};

} // namespace orv
