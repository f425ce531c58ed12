#pragma once
// For tests: the cursus detail's world over a test base, with the answers of the in-place
// inputs, the dialogs and the confirmations scripted, over the recording subject-in-cursus
// service of the tests (ServiceMatiereCursusEssai.h).

#include "core/proprietes/Proprietes.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/MondeDetailCursus.h"
#include "screens/cursus/detail/testing/MondeDetailCursusModulesEssai.h"
#include "screens/cursus/detail/testing/ServiceMatiereCursusEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orv::test {

class TMondeDetailCursusEssai : public TMondeDetailCursusModulesEssai<IMondeDetailCursus, TServiceMatiereCursusEssai>
{
public:
    TMondeDetailCursusEssai(TBaseXiOV& ABase, IParametresUtilisateurClient& AParametres)
        : TMondeDetailCursusModulesEssai(ABase, AParametres)
    {
        // The in-place duration input answers 0 minutes unless a test says otherwise.
        MinutesSaisies = 0;
    }

    std::vector<uint32_t> CursusSelectionnes() override { return Selection; }
    QString TexteNombreCursus(int32_t ANombre) override { return QStringLiteral("%1 cursus").arg(ANombre); }
    bool EnleverDuCursus(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                         const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) override
    {
        Enlevements.push_back({ACursus, AModules, AMatieresCursus, ALibelles});
        if (!ReponseConfirmation)
            return false;
        // What the cursus service does: the modules leave the cursus.
        for (const uint32_t c : ACursus)
            for (const uint32_t m : AModules)
                if (const uint32_t r = C.Base.XiRelationCursusModule()->NumeroArticleDeCursusEtModule(c, m))
                    C.Base.XiRelationCursusModule()->DetruireCS(r);
        return true;
    }
    void MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus) override { LignesCursusMisesAJour.push_back(ACursus); }
    void ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus) override { ChoixElements.push_back(ACursus); }

    struct TEnlevement
    {
        std::vector<uint32_t> Cursus, Modules, MatieresCursus, Libelles;
    };
    std::vector<TEnlevement> Enlevements;
    std::vector<std::vector<uint32_t>> LignesCursusMisesAJour;
    std::vector<std::vector<uint32_t>> ChoixElements;
};

} // namespace orv::test
