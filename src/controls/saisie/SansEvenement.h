#pragma once
// Setting check boxes, radio buttons and memos from saved settings without running their
// change handlers as if the user had clicked or typed: the handler is detached for the change
// and put back exactly as it was, so that it stays assigned.

#include <QStringList>

namespace orv {

class TSXSkinCheckBox;
class TSXSkinMemoScrollBars;
class TSXSkinRadioButton;

void CocherRadioSansClic(TSXSkinRadioButton& ABouton, bool ACoche);
void CocherCaseSansClic(TSXSkinCheckBox& ACase, bool ACoche);
// Unchecked and grey both give false.
bool EstCaseCochee(const TSXSkinCheckBox& ACase);
// Replaces the whole text by the lines.
void RemplirMemoSansEvenement(TSXSkinMemoScrollBars& AMemo, const QStringList& ALignes);
// Replaces the whole text by one line.
void AffecterTexteMemoSansEvenement(TSXSkinMemoScrollBars& AMemo, const QString& ATexte);

} // namespace orv
