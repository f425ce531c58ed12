#pragma once
// TContenuSelecReference: the content of the shared selection box that picks a parent's parental
// link, profession or situation: one row an entry by label, the row of the chosen number when it
// opens, the number of the first selected row on OK (0 with none), and the entries created on the
// new line, renamed in place and deleted from the box, a deleted chosen entry leaving 0.
// ChoisirLienParente, ChoisirProfession and ChoisirSituation run the box modally over it.
//
//   uint32_t profession = parent.Profession;
//   if (ChoisirProfession(monde, profession) == 1) ...   // OK
//
// Threads: the user-interface thread only.

#include "controls/selection/ContenuSelec.h"
#include "screens/personnes/listes/ChoixReference.h"

#include <functional>

namespace orv {

class TContenuSelecReference : public TContenuSelec
{
public:
    // Asks a text over the screen rectangle (ALongueurMax characters at most); false when cancelled.
    using TSaisieTexte = std::function<bool(const QRect& ARect, int32_t ALongueurMax, QString& ATexte)>;

    // AMonde outlives the content; ANumero: the number chosen when it opens.
    TContenuSelecReference(IMondeListeEdition& AMonde, TypeGenreListeEdition AGenre, uint32_t ANumero);

    uint32_t Numero() const { return FChoix.Numero(); }
    const TChoixReference& Choix() const { return FChoix; }

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeResultatEdition OnEdit(TSXSelec* ASender, int32_t ARow, int32_t ACol, const QRect& AScreenRect,
                               TypeModeEdition AMode) override;
    bool OnDelete(TSXSelec* ASender, const TTableauEntiers& ARowTab) override;
    bool OnNew(TSXSelec* ASender, const QRect& AScreenRect, bool ARectAEviter) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

    TSaisieTexte SaisieTexte;

private:
    TChoixReference FChoix;
};

// The box over the content, modal, one column 250 pixels wide: its modal result (1 for OK), the
// chosen number coming back in ANumero on OK.
int32_t ChoisirLienParente(IMondeListeEdition& AMonde, uint32_t& ANumero);
int32_t ChoisirProfession(IMondeListeEdition& AMonde, uint32_t& ANumero);
int32_t ChoisirSituation(IMondeListeEdition& AMonde, uint32_t& ANumero);

} // namespace orv
