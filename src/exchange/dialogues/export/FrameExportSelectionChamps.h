#pragma once
// TFrameExportSelectionChamps: the middle of the export dialog. It runs the export of the active
// kind into the in-memory preview target over the dialog's line limit and shows the result as a
// grid, one column per exported column, so that the user sees the first lines exactly as they
// will be exported. In the grid he selects a column (a press), moves its field left or right
// (Shift+arrows, or a press on one column released on another), removes it (Delete: a field
// spread over one column per family goes whole), resizes columns (kept by column name across
// rebuilds) or opens the field chooser (the list's key button) to pick and order the fields.
//
//   frame->Init(vueBase, vueCible, [this] { SetParametresModifies(true); });
//   frame->InitialiserListe();          // after every change of the exported lines
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IMondeExport;
class TCibleExport;
class TCibleExportSimul;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TViewExportBaseOV;
class TViewExportCibleOV;
class TViewImportExportTable;

class TFrameExportSelectionChamps : public TSXSkinFrame
{
public:
    // A grid column: the field it belongs to in the kind's view table, and its name in the
    // simulation (the field's path; one per family for a field spread over families).
    struct TypeNomColonneComplexe
    {
        QString NomRefExport;
        QString NomColonne;
    };

    TFrameExportSelectionChamps(IMondeExport& AMonde, QWidget* AParent);
    ~TFrameExportSelectionChamps() override;

    // The views are the dialog's (lent); the callback follows a change of the exported fields.
    void Init(TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible, std::function<void()> ASurListeChange);
    // Rebuilds the preview; with a Boolean first says whether the user may change the columns.
    void InitialiserListe();
    void InitialiserListe(bool AAvecChoixColonne);
    // The field chooser over the active kind; after Valider the preview is rebuilt.
    void OuvrirChoixChamps();

    // The grid's columns, in display order.
    int32_t NombreColonnes() const { return int32_t(FColonnes.size()); }
    const TypeNomColonneComplexe& Colonne(int32_t AIndex) const { return FColonnes[size_t(AIndex)]; }
    // The text of a simulated line (0: the field paths) in a grid column; the data rows.
    QString Valeur(int32_t ALigne, int32_t AColonne) const;
    int32_t NombreLignesDonnees() const;
    int32_t LargeurColonne(int32_t AIndex) const;
    // The selected column's index, -1 when none; a column selected by its index.
    int32_t ColonneSelectionnee() const;
    void SelectionnerColonne(int32_t AIndex);

    TSXSkinListe* AffListe = nullptr;
    TSXFlatBoutonImage* BtnSelect = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TViewImportExportTable* Table() const;
    int32_t IndexColonne(const QString& ANomColonne) const;
    // The selected field's place in the export choice, -1 without selection.
    int32_t PositionExportSelection() const;
    void Touche(int& AKey, Qt::KeyboardModifiers AModificateurs);
    void Supprimer();
    // The field of the selection exchanges its place with the next (+1) or previous (-1) one.
    void Deplacer(int32_t ASens);
    // The selection goes to the next (+1) or previous (-1) column, scrolled into sight.
    void Avancer(int32_t ASens);
    void RendreVisible(int32_t AIndex);
    void Presser(int32_t AX, int32_t AY);
    void Relacher(int32_t AX, int32_t AY);
    int32_t LargeurCalculee(int32_t AIndex) const;
    void Redessiner();

    IMondeExport& FMonde;
    TViewExportBaseOV* FViewBase = nullptr;
    TViewExportCibleOV* FViewCible = nullptr;
    std::function<void()> FOnCallBackSurListeChange;
    Possede<TCibleExport> FToSimul;
    TCibleExportSimul* FSimul = nullptr;
    std::vector<uint32_t> FNumeros;
    std::vector<TypeNomColonneComplexe> FColonnes;
    // The widths the user set, by column name.
    std::vector<std::pair<QString, int32_t>> FTailleColonne;
    TypeNomColonneComplexe FSelectCol;
    bool FAvecChoixColonne = true;
    bool FDeplacement = false;
    int32_t FColonnePressee = -1;
    bool FReconstruction = false;
};

} // namespace orv
