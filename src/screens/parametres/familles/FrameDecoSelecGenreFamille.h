#pragma once
// TFrameDecoSelecGenreFamille: the content of the selection box in which the kinds of one family
// are ticked: subjects, then modules and cursus (when the base uses them or the family holds
// one), teachers, promotions, students (when the base manages them or the family holds them),
// rooms and courses. The first row of the default family cannot be unticked and shows the
// non-editable colour; validation stays disabled while every kind is unticked. Validation sends
// the added and removed kinds in one call; a refusal is left in MessageErreur for the caller,
// since the box must close first.
//
//   ChoisirGenresFamille(monde, famille, rectCellule);   // the box, then the message
//
// Threads: the user-interface thread only.

#include "controls/selection/ContenuSelec.h"
#include "domain/enums/Enumerations.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeFamilles;

// The code and the translation key of a kind's row; an unknown code reads as subjects.
QString CodeGenreFamille(TypeGenreFamilles AGenre);
TypeGenreFamilles GenreFamilleDeCode(const QString& ACode);
const char16_t* CleTexteGenreFamille(TypeGenreFamilles AGenre);

class TFrameDecoSelecGenreFamille : public TContenuSelec
{
public:
    TFrameDecoSelecGenreFamille(IMondeFamilles& AMonde, uint32_t ANumeroFamille);

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    void OnSelect(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                  const TTableauEntiers& ASelectionMoins) override;
    bool OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;
    bool DessinerCellule(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, TCanevas& ACanevas,
                         const QRect& ARect) override;

    // The codes of the rows, in row order.
    const std::vector<QString>& GenresFamilles() const { return FGenresFamilles; }
    const QString& MessageErreur() const { return FMessageErreur; }
    // Whether validation is allowed by the last change of ticks.
    bool ValidationPermise() const { return FValidationPermise; }

private:
    TypeGenreFamilles GenreDeLigne(int32_t ARow) const;
    bool LigneProtegee(int32_t ARow) const;

    IMondeFamilles& FMonde;
    uint32_t FNumeroFamille;
    std::vector<QString> FGenresFamilles;
    QString FMessageErreur;
    bool FValidationPermise = true;
};

// Opens the box over the family's kinds beside ARect (screen coordinates), then tells a refusal.
void ChoisirGenresFamille(IMondeFamilles& AMonde, uint32_t ANumeroFamille, const QRect& ARect);

} // namespace orv
