// The pages of the base's keeping in the program, on a copy of the reference base with the guest
// connected: through the program's world, the teachers' password length is written into the
// web-publication settings and the base opened again reads it back; the backup frequency goes to
// the scheduled-task block of the open base (whose setters keep it in the session).

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/temps/MondesParametresTempsProgramme.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <memory>

using namespace orv;

namespace {

TEST(ParametresSecuriteBaseOuverte, LongueurDesMotsDePasseEtFrequenceRestentDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    uint32_t longueurAvant = 0, longueurEcrite = 0, longueurApres = 0, frequenceApres = 99;
    QString fichier;
    QStringList refus;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABaseOuverte) {
        const Possede<IMondeParametresSecurite> monde =
            CreerMondeParametresSecuriteProgramme([&ABaseOuverte] { return &ABaseOuverte; });
        fichier = monde->FichierBase();
        longueurAvant = monde->LongueurMotDePasseProfesseur();
        const uint32_t frequence = monde->SauvegardeAutomatique().Frequence == 1 ? 3 : 1;
        longueurEcrite = longueurAvant == 10 ? 12 : 10;
        if (const TStatut statut = EcrireSecurite(*monde, [&] { monde->ModifierLongueurMotDePasseProfesseur(longueurEcrite); });
            !statut)
            refus << statut.Message();
        const TStatut statut = EcrireSecurite(*monde, [&] { monde->ModifierSauvegardeFrequence(frequence); });
        if (!statut)
            refus << statut.Message();
        longueurApres = monde->LongueurMotDePasseProfesseur();
        frequenceApres = monde->SauvegardeAutomatique().Frequence == frequence ? frequence : 99;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(refus.isEmpty()) << refus.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(fichier).fileName(), QFileInfo(programme.Base).fileName());
    EXPECT_EQ(longueurApres, longueurEcrite);
    EXPECT_NE(frequenceApres, 99u);

    uint32_t longueurRelue = 0;
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABaseOuverte) {
        const Possede<IMondeParametresSecurite> monde =
            CreerMondeParametresSecuriteProgramme([&ABaseOuverte] { return &ABaseOuverte; });
        longueurRelue = monde->LongueurMotDePasseProfesseur();
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(longueurRelue, longueurEcrite);
}

} // namespace
