// The SMS of an absence on a base the program opened (a copy of the reference base, whose only
// absence's student has no mobile number and whose establishment has no national number: both
// are given through the student's and the establishment's services, and a students' absence
// template through the template displays' world). In the absence list, the template choice
// offers the students' absence templates in the program's selection box and records the one
// picked on the absence; the SMS button then opens the SMS dialog on the absence run, and its
// send button posts the SMS to the gateway on the loopback: the SMS is recorded in the base
// with the gateway's status and the absence counts it.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/ClicsEssai.h"

#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "data/acces/EnveloppesEleve.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/etablissements/Etablissement.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "mail/sms/TypesSMS.h"
#include "mail/sms/testing/PasserelleSMSEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/Messages.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/messagerie/sms/FicheEditionEtEnvoiSMS.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDomElement>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreIndividuMessage;

class SMSAbsencesBaseOuverte : public ::testing::Test
{
protected:
    SMSAbsencesBaseOuverte() { OptionsCommunProduits() = {}; }
    ~SMSAbsencesBaseOuverte() override { OptionsCommunProduits() = {}; }
};

template <class TFenetre>
TFenetre* FenetreOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFenetre*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Runs AAction once a visible window of that class is up (polling while the modal loop turns);
// Vu tells whether it ever was.
template <class TFenetre>
void QuandOuverte(std::function<void(TFenetre*)> AAction, bool& AVu, int32_t AEssais = 100)
{
    QTimer::singleShot(20, [AAction = std::move(AAction), &AVu, AEssais] {
        if (TFenetre* f = FenetreOuverte<TFenetre>()) {
            AVu = true;
            AAction(f);
        } else if (AEssais > 0) {
            QuandOuverte<TFenetre>(AAction, AVu, AEssais - 1);
        }
    });
}

TEST_F(SMSAbsencesBaseOuverte, LeBoutonSMSDeLaListeEnvoieEtCompteLeSMSDeLAbsence)
{
    test::TPasserelleSMSEssai passerelle([](const QDomDocument&) { return test::ReponseSMSSimple("3.0", "0"); });
    ASSERT_TRUE(passerelle.Demarrer());
    TypeOptionsSMS& options = OptionsCommunProduits().SMS;
    options.ModeTest = true;
    options.NomServeurTest = QStringLiteral("127.0.0.1");
    options.PortServeurTest = passerelle.Port();
    options.VersionGestionnaireSMS = 30;

    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 52);
        parametres->SetDomaineAffichage(annee);

        const std::vector<uint32_t> absences = ABase.XiAbsenceEleve()->NumerosArticles();
        ASSERT_FALSE(absences.empty()) << "the reference base has an absence";
        const uint32_t absence = absences.front();
        const uint32_t eleve = ABase.XiAbsenceEleve()->Get(absence).NumeroEleve;
        const int32_t compteurAvant = ABase.XiAbsenceEleve()->Get(absence).CompteurSMSEnvoyes;
        const std::vector<uint32_t> envoyesAvant = ABase.XiSMSEnvoye()->NumerosArticles();

        // What the reference base lacks, given as a user would.
        ASSERT_TRUE(TEnveloppesEleve::ModifierTelephonePortableIndicatif(ABase, eleve, QStringLiteral("33")).EstSucces());
        ASSERT_TRUE(TEnveloppesEleve::ModifierTelephonePortable(ABase, eleve, QStringLiteral("06 12 34 56 78")).EstSucces());
        ASSERT_TRUE(TEnveloppesEleve::ModifierReceptionSMS(ABase, eleve, true).EstSucces());
        const uint32_t etablissement = ABase.XiEtablissement()->FNumeroEtablissementPrincipal;
        ASSERT_NE(etablissement, 0u);
        DonnerServiceEtablissement(ABase.ListeProxies())->ModifierNumeroRNE(etablissement, QStringLiteral("0751234A"));
        ASSERT_EQ(TEtablissement::StrNumeroRNE(ABase, etablissement), QStringLiteral("0751234A"));
        TMondeModelesMessagesProgramme modeles(ABase, *parametres);
        const TStatutOu<uint32_t> cree =
            modeles.CreerSMSType(G::GIM_Etudiant, TypeCategorieMessage::CM_Absence, QStringLiteral("Absence du jour"), {});
        ASSERT_TRUE(cree.EstSucces()) << cree.Message().toStdString();
        const uint32_t modele = cree.Valeur();
        const QString texte = QStringLiteral("Une absence a été relevée aujourd'hui.");
        ASSERT_TRUE(modeles.ModifierTexteSMSType(modele, texte).EstSucces());

        // The absence list shown by the program's display engine in the main window, as its
        // button shows it: the SMS button is offered for the display on show.
        TSXCompositionAffichage* composition = test::MontrerAdresseProgrammeEssai(
            programme.Application->EcranPrincipal(), QStringLiteral("ABSENCES.ABSENCEELEVE.ABSENCEELEVE"));
        ASSERT_NE(composition, nullptr);
        auto* liste = dynamic_cast<TFicheListeAbsenceEleve*>(composition->ListePrimaire());
        ASSERT_NE(liste, nullptr) << "the display still shows the placeholder";
        ASSERT_NE(liste->TableAffichage(), nullptr);
        // The absence, the base's only one, clicked in the list.
        test::CliquerLigne(*liste->Liste(), 1);
        ASSERT_EQ(liste->ListeAbsencesSelectionnees(), std::vector<uint32_t>{absence});

        // The template choice: the students' list alone (nobody else accepts SMS), its template
        // checked and confirmed.
        bool boiteVue = false;
        int32_t listes = -1;
        QuandOuverte<TSXSelec>(
            [&listes](TSXSelec* ABoite) {
                listes = ABoite->ListeChoix()->Liste()->RowCount() - ABoite->ListeChoix()->Liste()->FixedRows();
                test::CliquerItem(ABoite, 1);
                test::CliquerBouton(*ABoite->BoutonValider());
            },
            boiteVue);
        // A right click on the absence's row opens the list's menu; its "Choisir un SMS type" clicked.
        {
            TOzMStringList& grille = *liste->Liste()->Liste();
            const QRect cellule = grille.CellRect(grille.LeftCol(), grille.FixedRows()) & grille.viewport()->rect();
            ASSERT_FALSE(cellule.isEmpty()) << "the absence's row is not on show";
            QWidget& vue = *grille.viewport();
            const QPoint point = cellule.center();
            QContextMenuEvent clicDroit(QContextMenuEvent::Mouse, point, vue.mapToGlobal(point));
            QApplication::sendEvent(&vue, &clicDroit);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "the list's menu did not open";
            QAction* choisir = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == absences::MsgChoisirSMSType())
                    choisir = a;
            ASSERT_NE(choisir, nullptr) << "the list's menu offers no SMS template choice";
            ASSERT_TRUE(choisir->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choisir).center());
        }
        ASSERT_TRUE(boiteVue) << "the template choice box never showed: " << programme.Messages.join('|').toStdString();
        EXPECT_EQ(listes, 2) << "the students' title and their one template";
        ASSERT_EQ(ABase.XiAbsenceEleve()->Get(absence).NumeroSMSTypeEleve, modele);

        // The SMS button: the dialog on the absence run, each recipient with his own template.
        bool dialogueVu = false;
        int32_t nombreSMS = -1;
        bool enregistrerVisible = true;
        QuandOuverte<TFicheEditionEtEnvoiSMS>(
            [&](TFicheEditionEtEnvoiSMS* AFiche) {
                nombreSMS = AFiche->InfosPublipostageOV() ? AFiche->InfosPublipostageOV()->NombreSMSValides() : -1;
                enregistrerVisible = AFiche->BtnEnregistrerEtEnvoyer->isVisible();
                if (!AFiche->BtnEnvoyer->isEnabled()) {
                    ADD_FAILURE() << "the send button is disabled";
                    test::CliquerBouton(*AFiche->BtnAnnuler);
                    return;
                }
                test::CliquerBouton(*AFiche->BtnEnvoyer);
            },
            dialogueVu);
        programme.Messages.clear();
        test::CliquerBouton(*liste->BoutonSMS());
        ASSERT_TRUE(dialogueVu) << "the SMS dialog never showed: " << programme.Messages.join('|').toStdString();
        EXPECT_FALSE(enregistrerVisible) << "the absence run has no template to edit";
        EXPECT_EQ(nombreSMS, 1) << "the student's SMS about the absence";

        // The gateway received the SMS; the base records it with its status; the absence counts it.
        ASSERT_EQ(passerelle.Requetes().size(), 1) << programme.Messages.join('|').toStdString();
        const QDomElement racine = passerelle.Document(0).documentElement();
        EXPECT_EQ(racine.attribute(QStringLiteral("ETABLISSEMENT")), QStringLiteral("0751234A"));
        EXPECT_EQ(test::NombreElementsSMS(racine), 1);
        std::vector<uint32_t> nouveaux;
        for (const uint32_t n : ABase.XiSMSEnvoye()->NumerosArticles())
            if (std::find(envoyesAvant.begin(), envoyesAvant.end(), n) == envoyesAvant.end())
                nouveaux.push_back(n);
        ASSERT_EQ(nouveaux.size(), 1u);
        const TypeSMSEnvoye& sms = ABase.XiSMSEnvoye()->GetArticle(nouveaux.front())->Contenu;
        EXPECT_EQ(sms.Texte, texte);
        EXPECT_EQ(sms.TelDestinataire, QStringLiteral("+33612345678"));
        EXPECT_EQ(sms.NumeroCible, eleve);
        EXPECT_EQ(sms.NumeroSMSType, modele);
        EXPECT_EQ(sms.CodeStatut, KStatutSMSTransmis);
        EXPECT_EQ(ABase.XiAbsenceEleve()->Get(absence).CompteurSMSEnvoyes, compteurAvant + 1);
        verifie = true;
    });
    EXPECT_TRUE(verifie);
    EXPECT_TRUE(programme.BaseOuverte);
}

} // namespace
