#pragma once
// The box that picks among consecutive values: row i shows the text of the value FMin + i,
// optionally after a special first row (which then stands for FMin, one below the first value).

#include "controls/selection/SXSelec.h"

#include <functional>

namespace orv {

class TSXSelecPredefini : public TSXSelec
{
public:
    using TMethodeStr = std::function<QString(int32_t)>;

    // With a special first text, the typing search is sorted and skips that row.
    TSXSelecPredefini(QWidget* AOwner, const QString& APremierSpecial, int32_t AMin, TMethodeStr AMethodeStr,
                      const QRect& ARectProtege, TSXbsSkinData* ASkinData, const QString& ATitre);

protected:
    QString GetTexte(int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush, QRect& ARect,
                     uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

private:
    TMethodeStr FMethodeStr;
    int32_t FMin;
    QString FPremierSpecial;
};

} // namespace orv
