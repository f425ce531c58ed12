// The teacher identity on a base the program opened: the program started on a copy of the
// reference base with the guest connected, a teacher of the test's own made in a committed
// transaction and selected in the teachers' list; the display form the program registered for
// "IDENTITE" of the teachers tab shows him, and an e-mail typed in the identity dialog over the
// program's world is in the base after "Valider", the other fields untouched.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/Ressource.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdentEdition.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

TEST(IdentiteBaseOuverte, LaFicheEnseignantMontreLeProfesseurEtSonNouvelEMailEstEnregistre)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t prof = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeRessource r;
            ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
            r.Nom = QStringLiteral("IDENTITE");
            r.Prenom = QStringLiteral("Essai");
            r.Email = QStringLiteral("ancien@exemple.fr");
            prof = ABase.XiRessource()->CreerCS(r);
            t->Commit();
        }
        ASSERT_NE(prof, 0u);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        infos.Selection = {};
        infos.NoElementSelectionne = prof;

        QWidget ecran;
        ecran.resize(700, 600);
        std::unique_ptr<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageInfosProfIdent::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageInfosProfIdent*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        fiche->setGeometry(ecran.rect());
        ecran.show();
        fiche->Actualiser();
        QCoreApplication::processEvents();
        EXPECT_EQ(fiche->ProfesseurAffiche(), prof);
        EXPECT_TRUE(fiche->LabelCivilite->text().contains(QStringLiteral("IDENTITE")))
            << fiche->LabelCivilite->text().toStdString();

        TMondeIdentiteProfesseurProgramme monde(ABase);
        {
            TFicheAffichageInfosProfIdentEdition dialogue(monde);
            dialogue.show();
            ASSERT_EQ(dialogue.Professeur(), prof);
            dialogue.EditEmail->setFocus();
            dialogue.EditEmail->selectAll();
            QTest::keyClicks(dialogue.EditEmail, QStringLiteral("nouveau@exemple.fr"));
            dialogue.BtnValideClick();
        }
        TypeRessource apres;
        ASSERT_TRUE(ABase.XiRessource()->TryGet(prof, apres));
        EXPECT_EQ(apres.Email, QStringLiteral("nouveau@exemple.fr")) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(apres.Nom, QStringLiteral("IDENTITE"));
        EXPECT_EQ(apres.Prenom, QStringLiteral("Essai"));
        cadre.reset();
    });
}
