#pragma once
// For tests: the module detail's world over a test base, with the answers of the in-place
// inputs, the dialogs and the confirmations scripted, the column settings kept in a tree of its
// own with the column dialog scripted, over the recording subject-in-cursus service of the tests
// (ServiceMatiereCursusEssai.h).

#include "core/proprietes/Proprietes.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "screens/cursus/detail/testing/MondeDetailCursusModulesEssai.h"
#include "screens/cursus/detail/testing/ServiceMatiereCursusEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orv::test {

class TMondeDetailModuleEssai : public TMondeDetailCursusModulesEssai<IMondeDetailModule, TServiceMatiereCursusEssai>
{
public:
    TMondeDetailModuleEssai(TBaseXiOV& ABase, IParametresUtilisateurClient& AParametres)
        : TMondeDetailCursusModulesEssai(ABase, AParametres)
    {
    }

    std::vector<uint32_t> ModulesSelectionnes() override { return Selection; }
    QString TexteNombreModules(int32_t ANombre) override { return QStringLiteral("%1 modules").arg(ANombre); }
    bool SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) override
    {
        Suppressions.push_back({AMatieresCursus, ALibelles});
        if (!ReponseConfirmation)
            return false;
        for (const uint32_t e : AMatieresCursus)
            C.Base.XiMatiereCursus()->DetruireCS(e);
        return true;
    }
    void MettreAJourLignesModules(const std::vector<uint32_t>& AModules) override { LignesModulesMisesAJour.push_back(AModules); }
    void ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules) override { ChoixMatieres.push_back(AModules); }

    struct TSuppression
    {
        std::vector<uint32_t> MatieresCursus, Libelles;
    };
    std::vector<TSuppression> Suppressions;
    std::vector<std::vector<uint32_t>> LignesModulesMisesAJour;
    std::vector<std::vector<uint32_t>> ChoixMatieres;
};

} // namespace orv::test
