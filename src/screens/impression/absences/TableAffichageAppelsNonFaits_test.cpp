// The print of the calls not made over a real display table on a small base: the rows printed
// under each teacher, a collapsed group printing no rows under it, and the period's texts.

#include "screens/impression/absences/TableAffichageAppelsNonFaits.h"

#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/impression/absences/ImprimableAppelsNonFaits.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsAppelsNonFaits.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {
namespace {

class TableAffichageAppelsNonFaits : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        InitialiserModule_screens_impression_absences();
        Abel = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Abel"));
        Cours(Abel, Classe, E::Pose, 20, 2, Semaines(3, 4));
        Cours(Prof, Classe, E::Pose, 0, 2, Semaines(4, 4));
    }
    TTableAffichageAppelsNonFaits Lignes()
    {
        auto table = FairePossede<TAffichageAppelsNonFaits>(TContexteAppelsNonFaits{B, Parametres});
        table->Initialiser(Semaines(3, 4), 0, 119);
        Table = table.get();
        return TTableAffichageAppelsNonFaits(std::move(table), QStringLiteral("lundi 14"), QStringLiteral("vendredi 25"));
    }

    uint32_t Abel = 0;
    TAffichageAppelsNonFaits* Table = nullptr;
};

TEST_F(TableAffichageAppelsNonFaits, LesLignesDeChaqueEnseignantEtUnGroupeReplie)
{
    TTableAffichageAppelsNonFaits lignes = Lignes();
    // Abel and his two calls, then Durand and his one.
    ASSERT_EQ(lignes.NombreArticlesVisibles(), 5);
    EXPECT_EQ(lignes.RangsArticlesDuCumul(1), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(lignes.RangsArticlesDuCumul(4), (std::vector<int32_t>{5}));
    EXPECT_EQ(lignes.TexteDateDebut(), QStringLiteral("lundi 14"));

    Table->PloyerOuDeployerArticleDeRang(1);
    ASSERT_EQ(lignes.NombreArticlesVisibles(), 3);
    EXPECT_TRUE(lignes.RangsArticlesDuCumul(1).empty()) << "a collapsed group's rows are not printed";
    EXPECT_EQ(lignes.RangsArticlesDuCumul(2), (std::vector<int32_t>{3}));

    // One list per teacher: Abel's heading alone, Durand's with his row.
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableAppelsNonFaits>();
    imp.OptionsAppels().FUneListeParRessource = true;
    imp.Init({1, 2}, lignes);
    imp.PropagerPolice();
    e.Cible.Lancer();
    QStringList textes;
    for (const TPageEnregistree& p : e.Cible.Pages)
        textes << test::TextesPage(p);
    EXPECT_TRUE(textes.contains(QStringLiteral("Du lundi 14 au vendredi 25")));
    EXPECT_EQ(textes.count(QStringLiteral("Durand")), 1);
}

} // namespace
} // namespace orv
