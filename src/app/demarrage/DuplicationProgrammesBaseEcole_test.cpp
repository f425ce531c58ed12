// The duplication of teaching programmes on the base of school size the program opened, its
// file on disk: a programme of 40 contents copied is one change of the base, its copies and
// their descriptions reaching the file in one commit (each content's creation and each of its
// changes flushed on its own before), and the copy what the next opening reads.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/BaseEcoleReglagesIsolesEssai.h"

#include "business/programmes/Programmes.h"
#include "business/testing/BaseEcoleEssai.h"
#include "data/base/NetFichier.h"
#include "domain/cursus/Programme.h"
#include "domain/ressources/Ressource.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

namespace {

class DuplicationProgrammesBaseEcole : public test::TBaseEcoleReglagesIsoles
{
};

constexpr int32_t KContenus = 40;

} // namespace

TEST_F(DuplicationProgrammesBaseEcole, UneDuplicationEstUnSeulCommit)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    programme.Login = QStringLiteral("ZIR");
    ASSERT_TRUE(programme.Preparer(Source));
    std::vector<uint32_t> copies;
    uint32_t echecs = 1;
    int64_t vidages = -1;
    size_t contenusApres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const std::vector<uint32_t> profs = ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, false, false);
        ASSERT_FALSE(profs.empty());
        const TStatutOu<uint32_t> cree = CreerProgramme(ABase, profs.front(), QStringLiteral("Géométrie"));
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        const TStatutOu<std::vector<uint32_t>> contenus =
            CreerXNouveauxContenusProgramme(ABase, cree.Valeur(), KContenus, QStringLiteral("Séance"));
        ASSERT_TRUE(contenus) << contenus.Message().toStdString();
        for (const uint32_t c : contenus.Valeur())
            ASSERT_TRUE(ModifierDescriptionContenuProgramme(ABase, c, QStringLiteral("Description")));
        copies = {cree.Valeur()};
        const int64_t avant = ANet.NetFichierCommandes()->NombreVidages();
        echecs = DupliquerProgrammes(ABase, copies);
        vidages = ANet.NetFichierCommandes()->NombreVidages() - avant;
        if (copies.size() == 1)
            contenusApres = ABase.XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(copies.front()).size();
    });
    ASSERT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(echecs, 0u);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(contenusApres, size_t(KContenus));
    RecordProperty("vidages", std::to_string(vidages));
    EXPECT_EQ(vidages, 1) << "flushes of the base file during the duplication";
    size_t relus = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        relus = ABase.XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(copies.front()).size();
    });
    EXPECT_EQ(relus, size_t(KContenus));
}
