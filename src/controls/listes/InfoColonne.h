#pragma once
// A named column of the multi-column list: its name, its width in pixels and millimetres,
// whether it is allowed and editable, and how it draws its title, creation and data cells and
// edits its cells. The screens derive their own columns from it.

#include "controls/listes/TypesListe.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TOzMStringList;

class TInfoColonne
{
public:
    TInfoColonne(const QString& ANom, int32_t ALargeur, const QString& ADefaultHintCelluleTitre = {});
    TInfoColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM, const QString& ADefaultHintCelluleTitre);
    virtual ~TInfoColonne() = default;

    TOzMStringList* OzmStringList = nullptr;
    QString DefaultHint;
    QString Nom;
    int32_t Largeur = 0;
    int32_t LargeurMM = 0;
    uint32_t Numero = 0;
    bool Autorisee = true;
    bool Editable = true;

    virtual QString HintCelluleTitre() const { return DefaultHint; }
    virtual void DessinerCellule(int32_t, int32_t, QRect&, TListOzMDrawState) {}
    virtual void DessinerCelluleTitre(int32_t, int32_t, QRect&, TListOzMDrawState) {}
    // The borders the list leaves out of the title cell at (ACol, ARow): BordTitreHaut,
    // BordTitreGauche. A title drawn over two cells asks to lose the border between them.
    virtual uint32_t BordsTitreOmis(int32_t ACol, int32_t ARow) const
    {
        (void)ACol;
        (void)ARow;
        return 0;
    }
    virtual void DessinerCelluleCreation(int32_t, int32_t, QRect&, TListOzMDrawState) {}
    virtual void AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation&, bool&) {}
    virtual bool EditableAvecProcedureEdition() const { return Editable; }
};

// A column whose drawing and editing are given as functions (the list is their first argument).
class TInfoColonneCallbacks : public TInfoColonne
{
public:
    using TOzMDrawCellProc = std::function<void(TOzMStringList*, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState)>;
    using TOzMEditCellProc =
        std::function<void(TOzMStringList*, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer)>;

    using TInfoColonne::TInfoColonne;

    TOzMDrawCellProc ProcedureDrawCellTitre, ProcedureDrawCellCreation, ProcedureDrawCell;
    TOzMEditCellProc ProcedureEdition;

    bool AvecProcedureEdition() const { return bool(ProcedureEdition); }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer) override;
    bool EditableAvecProcedureEdition() const override { return Editable && AvecProcedureEdition(); }
};

} // namespace orv
