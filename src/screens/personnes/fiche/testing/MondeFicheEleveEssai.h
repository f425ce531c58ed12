#pragma once
// For tests: a world of the student record screen over the recording worlds of its identity and
// schooling tabs; its parents frame is a plain widget whose makings and refreshes are counted
// (none when AvecParents is off).

#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/MondeFicheEleve.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace orv::test {

struct MondeFicheEleveEssai : IMondeFicheEleve
{
    MondeIdentiteEleveEssai Identites;
    MondeScolariteEleveEssai Scolarites;
    std::vector<uint32_t> Selection;
    bool SaisieEnCours = false;
    bool AvecParents = true;
    int ParentsCrees = 0;
    int ParentsActualises = 0;

    std::vector<uint32_t> ElevesSelectionnes() override { return Selection; }
    QString NomEleve(uint32_t AEleve) override { return QStringLiteral("MARTIN Léa %1").arg(AEleve); }
    bool TerminerSaisieDynamique() override { return std::exchange(SaisieEnCours, false); }
    IMondeIdentiteEleve& Identite() override { return Identites; }
    IMondeScolariteEleve& Scolarite() override { return Scolarites; }
    TCadreParentsEleve CreerCadreParents(QWidget* AParent) override
    {
        if (!AvecParents)
            return {};
        ++ParentsCrees;
        auto cadre = FairePossede<QWidget>(AParent);
        cadre->setObjectName(QStringLiteral("CadreParentsEssai"));
        return {std::move(cadre), [this](bool) { ++ParentsActualises; }};
    }
    void Selectionner(std::vector<uint32_t> AEleves)
    {
        Selection = AEleves;
        Identites.Selection = AEleves;
        Scolarites.Selection = AEleves;
    }
};

} // namespace orv::test
