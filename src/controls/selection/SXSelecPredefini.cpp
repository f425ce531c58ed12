/*
 * Computes each row's text from its number when the box asks for it, so a long range of values
 * needs no stored list.
 */
#include "controls/selection/SXSelecPredefini.h"

namespace orv {

TSXSelecPredefini::TSXSelecPredefini(QWidget* AOwner, const QString& APremierSpecial, int32_t AMin,
                                     TMethodeStr AMethodeStr, const QRect& ARectProtege, TSXbsSkinData* ASkinData,
                                     const QString& ATitre)
    : TSXSelec(AOwner, ARectProtege, ASkinData, ATitre), FMethodeStr(std::move(AMethodeStr)), FMin(AMin),
      FPremierSpecial(APremierSpecial)
{
    if (!FPremierSpecial.isEmpty())
        ConfigurerParseurDefaut(true, 1, 0);
}

QString TSXSelecPredefini::GetTexte(int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t)
{
    if (ARow < 0)
        return {};
    if (ARow == 0 && !FPremierSpecial.isEmpty())
        return FPremierSpecial;
    // The special row uses up a value: with FMin 5 and a special text, row 1 shows 6, whereas
    // without one row 0 shows 5.
    return FMethodeStr ? FMethodeStr(ARow + FMin) : QString::number(ARow + FMin);
}

} // namespace orv
