// The owner of calendars changed through the calendars world of the program on a copy of the
// reference base, by the supervisor (an administrator of the profile): the owner dialog opens
// over two calendars of the test's own, a second user allowed to modify, added to the program's
// users file, is clicked in its list, becomes the owner of both, and both keep him once the base
// is saved and opened again.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/AutreProprietaireEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/mondes/parametreslistes/MondeCalendriersProgramme.h"
#include "app/testing/UtilisateurModifiantEssai.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(ProprietairesCalendriersBaseOuverte, LeProprietaireChoisiVaAuxCalendriersEtYReste)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Only an administrator of the profile may hand the items to another user.
    programme.Login = QStringLiteral("ZIR");
    const QString second = QStringLiteral("Second modifiant des calendriers");
    const QString noms[] = {QStringLiteral("Calendrier A du propriétaire"), QStringLiteral("Calendrier B du propriétaire")};
    bool dialogue = false, enregistree = false, change = false, listeOuverte = false;
    QString choisi;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        std::vector<uint32_t> calendriers;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (const QString& nom : noms) {
                TypeCalendrier c;
                ABase.XiCalendrier()->InitialiserArticle(c);
                c.Libelle = nom;
                calendriers.push_back(ABase.XiCalendrier()->CreerCS(c));
            }
            t->Commit();
        }
        const uint32_t copieSecond = test::AjouterUtilisateurModifiantEssai(ABase, second);
        ASSERT_NE(copieSecond, 0u) << "the second user was not added to the program's users file";
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TMondeCalendriersProgramme monde(ABase, *parametres, nullptr, programme.Application->Catalogue());
        // The first calendar's owner is another than the second user.
        EXPECT_NE(ABase.XiCalendrier()->Get(calendriers.front()).Proprietaire, copieSecond);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* f = dynamic_cast<TFicheProprio*>(&ABoite);
            dialogue = f != nullptr;
            if (!f)
                return;
            // The owner list is open to the administrator: the second user is clicked in it. A
            // closed list, or one without him, cancels the dialog, so the test fails, not waits.
            choisi = test::DonnerAutreProprietaire(*f, listeOuverte, second);
        });
        change = monde.ModifierProprietaires(calendriers);
        enregistree = CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(dialogue);
    EXPECT_TRUE(listeOuverte) << "the owner list is closed to the administrator";
    EXPECT_TRUE(change);
    ASSERT_FALSE(choisi.isEmpty()) << "the dialog offers another user";
    EXPECT_EQ(choisi, second);
    EXPECT_TRUE(enregistree);

    QStringList proprietaires;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        for (const QString& nom : noms) {
            const uint32_t c = ABase.XiCalendrier()->NumeroArticleDeLibelle(nom);
            TypeCopieUtilisateur copie;
            proprietaires << (c != 0 && ABase.XiCopieUtilisateur()->TryGet(ABase.XiCalendrier()->Get(c).Proprietaire, copie)
                                  ? copie.Nom
                                  : QString());
        }
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(proprietaires, QStringList({choisi, choisi})) << messages;
}
