#pragma once
// The multi-column list with named column definitions, the one every list screen uses. It keeps
// three views of its definitions: by number (from 1), the user's order of all of them, and the
// shown columns (the grid's columns, in display order). Showing, hiding, allowing, moving,
// resizing and grouping columns under common titles go through it, and its editing runs walk
// the definitions' edit procedures.

#include "controls/listes/OzMDrawAbstractList.h"
#include "platform/rtl/Possede.h"

#include <QHash>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class TInfoColonne;
class TInfoColonneCallbacks;

class TOzMStringList : public TOzMDrawAbstractList
{
public:
    explicit TOzMStringList(QWidget* AParent = nullptr);
    ~TOzMStringList() override;

    // Owner hooks of the editing runs.
    std::function<void(TOzMStringList*, const TListCoord&, TypeToucheDeValidation, TListCoord&)> SurContinuerEdition;
    TNotification SurTerminerEdition;
    std::function<bool(TOzMStringList*)> SurTerminerCreation;
    // The continuation without an owner hook: Return and the arrows move on by one cell, the
    // creation row walks its columns.
    void ContinuerEditionParDefaut(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale,
                                   TListCoord& AOffsetSuivant) const;
    // Reports a developer's mistake (an empty or repeated column name); the list goes on.
    std::function<void(const QString&)> SignalerErreurDefinition;

    // Definitions.
    Possede<TInfoColonneCallbacks> CreerColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM = 0,
                                                const QString& ADefaultHint = {});
    uint32_t AjouterColonne(Possede<TInfoColonne> AColonne) override;
    void SupprimerColonnes();
    bool SupprimerColonne(int32_t ANumeroColonne);
    void ActualiserColonnes();
    int32_t TotalColCount() const { return int32_t(FDefinitions.size()); }
    TInfoColonne* Colonne(int32_t ANumero) const;

    int32_t NumeroColonneAffichee(int32_t APosition) const;
    int32_t NumeroColonneOrdre(int32_t APosition) const;
    int32_t PositionOrdreColonneParNom(const QString& ANom) const;
    void DeplacerColonneParNom(const QString& ANom, int32_t APosition);
    int32_t NumeroColonneParNom(const QString& ANom) const;
    int32_t PositionAfficheeColonne(int32_t ANumero) const;
    int32_t PositionOrdreColonne(int32_t ANumero) const;
    void DeplacerColonne(int32_t ANumero, int32_t APosition);
    int32_t LargeurColonne(int32_t ANumero) const;
    void ModifierLargeurColonne(int32_t ANumero, int32_t ALargeur);
    // Several widths at once, (number, width) each, the columns laid out once.
    void ModifierLargeursColonnes(const std::vector<std::pair<int32_t, int32_t>>& ALargeurs);
    int32_t LargeurMMColonne(int32_t ANumero) const;
    void ModifierLargeurMMColonne(int32_t ANumero, int32_t ALargeurMM);
    int32_t LargeurColonneParNom(const QString& ANom) const;
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur);
    QString NomColonne(int32_t ANumero) const;
    QString NomColonneAffichee(int32_t APosition) const;
    bool ColonneAffichee(int32_t ANumero) const;
    void AfficherColonne(int32_t ANumero, bool AAfficher);
    bool ColonneAfficheeParNom(const QString& ANom) const;
    void AfficherColonneParNom(const QString& ANom, bool AAfficher);
    bool ColonneAutorisee(int32_t ANumero) const;
    void AutoriserColonne(int32_t ANumero, bool AValeur);
    void AutoriserColonneParNom(const QString& ANom, bool AValeur);
    void RendreColonneEditable(int32_t ANumero, bool AValeur);
    void RendreColonneEditableParNom(const QString& ANom, bool AValeur);
    void DefinirOrdreCreation(int32_t ANoColonne, int32_t APosition);
    int32_t OrdreCreation(int32_t APosition) const;
    QString NomColonneALaPosition(int32_t APosition) const;
    int32_t PositionColParNom(const QString& ANom) const;
    bool LaColonneAUnHint(int32_t ANoColonne) const;
    void DefinirHintColonne(int32_t ANoColonne, const QString& AHint);
    void SetAvecSurColonne(bool AValeur);
    void AjouterColonneDansGroupeColonnes(const QString& AColonne, uint32_t AIDSurColonne, int32_t ARow);
    // The column groups under "row##name" keys (nullptr until the first group or SetAvecSurColonne).
    const QHash<QString, uint32_t>* DefinitionGroupeColonnes() const { return FGroupes ? &*FGroupes : nullptr; }
    // The group of the named column on that title row, 0 when it has none.
    uint32_t GroupeColonne(int32_t ARow, const QString& AColonne) const;
    // Takes a copy of a group definition made elsewhere when the list has none yet; false when
    // it already had one, which is kept.
    bool AffecterDefinitionGroupeColonnes(const QHash<QString, uint32_t>& AGroupes);
    uint32_t CalcRectPeintureTitre(const QString& AColonne, int32_t ARangAffiche, QRect& ARect, int32_t ARow) const;
    int32_t LargeurTotale() const;

protected:
    void ContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale, TListCoord& AOffsetSuivant) override;
    void TerminerEdition() override;
    bool TerminerCreation() override;
    void ColumnMoved(int32_t AFromIndex, int32_t AToIndex) override;
    void RowMoved(int32_t AFromIndex, int32_t AToIndex) override;
    void DrawCell(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    // The column's answer for its title cells.
    uint32_t BordsTitreOmis(int32_t ACol, int32_t ARow) const override;
    void ColWidthsChanged() override;
    void AppliquerProcedureEdition(int32_t AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;
    int32_t NombreDefinitions() const override { return TotalColCount(); }
    int32_t NumeroColonneAGrille(int32_t ACol) const override;
    int32_t ColonneGrilleDuNumero(int32_t ANumero) const override;
    bool ColonneEditable(int32_t ANumero) const override;
    int32_t EntreeOrdreCreation(int32_t APosition) const override;
    QString HintColonne(int32_t ACol) const override;

private:
    std::vector<Possede<TInfoColonne>> FDefinitions; // by number - 1
    std::vector<uint32_t> FOrdre;                            // the user's order, all numbers
    std::vector<uint32_t> FAffichees;                        // shown numbers, display order
    std::vector<uint32_t> FOrdreCreation;                    // column numbers, in creation order
    std::optional<QHash<QString, uint32_t>> FGroupes;
    bool FReconstruction = false;
};

} // namespace orv
