#pragma once
// The grouping family's combo of a list's title: the kind's families in their display order, the
// one the kind is grouped under chosen; a family that no longer groups the kind gives way to the
// first one (none when the base has no family), which the world is told.
//
//   RemplirComboFamilles(*FCBOrdonnerRubriques, FTabFamilles, familles, monde.IdentFamillePourCumul(),
//                        [&](uint32_t AIdent) { monde.DefinirIdentFamillePourCumul(AIdent); });
//
// Threads: the user-interface thread only.

#include <QComboBox>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

// AIdents: the families' idents in the combo's order.
inline void RemplirComboFamilles(QComboBox& ACombo, std::vector<uint32_t>& AIdents,
                                 const std::vector<std::pair<uint32_t, QString>>& AFamilles, uint32_t AIdent,
                                 const std::function<void(uint32_t)>& ADefinir)
{
    ACombo.clear();
    AIdents.clear();
    int32_t index = -1;
    for (const auto& [identFamille, nom] : AFamilles) {
        if (identFamille == AIdent)
            index = int32_t(AIdents.size());
        AIdents.push_back(identFamille);
        ACombo.addItem(nom);
    }
    if (index < 0) {
        index = 0;
        if (!AFamilles.empty() || AIdent != 0)
            ADefinir(AFamilles.empty() ? 0 : AFamilles.front().first);
    }
    ACombo.setCurrentIndex(AFamilles.empty() ? -1 : index);
}

} // namespace orv
