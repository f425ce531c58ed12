#include "screens/personnes/identite/ListesReferences.h"

#include "controls/saisie/SXbsSkinComboBox.h"

#include <algorithm>

namespace orv {

int LigneReference(const TListeReferences& AListe, uint32_t ANumero, int ASiAbsent)
{
    const auto e = std::find_if(AListe.begin(), AListe.end(),
                                [&](const TypeEntreeReference& r) { return r.Numero == ANumero; });
    return e == AListe.end() ? ASiAbsent : int(e - AListe.begin());
}

uint32_t NumeroReference(const TListeReferences& AListe, int ALigne)
{
    return ALigne >= 0 && size_t(ALigne) < AListe.size() ? AListe[size_t(ALigne)].Numero : 0;
}

void RemplirComboReferences(TSXbsSkinComboBox& ACombo, const TListeReferences& AListe)
{
    ACombo.InitClear();
    for (const TypeEntreeReference& e : AListe)
        ACombo.InitAddStrComboBox(e.Texte);
}

} // namespace orv
