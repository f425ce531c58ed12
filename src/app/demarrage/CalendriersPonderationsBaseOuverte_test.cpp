// The calendars and weightings pages in the program, on a copy of the reference base with the
// guest connected: both pages are registered for real; through the program's world (the right to
// edit calendars granted to the page), a calendar typed in the creation row is made and one of its
// periods changed; the guest, who administers no profile, is told the service's refusal when he
// makes it the default one, which it becomes once the profile's administration is granted; a
// weighting of 3/2 is made from the weightings page's creation row (the program's world with the
// entry dialog handed in); the base opened again reads
// them back.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "app/mondes/parametreslistes/MondeCalendriersProgramme.h"
#include "app/mondes/parametreslistes/MondeListePonderationsProgramme.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/matieres/Ponderation.h"
#include "domain/referentiel/Calendrier.h"
#include "platform/rtl/Possede.h"
#include "presentation/ponderations/Ponderations.h"
#include "screens/parametres/calendriers/AffichageListeCalendrier.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "screens/parametres/ponderations/FicheParametresListePonderations.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "timetable/testing/DroitsUtilisateursEssai.h"
#include "values/testing/DomaineEssai.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace orv;

namespace {

const QString NomCalendrierEssai = QStringLiteral("Calendrier essai");

// The program's world with the edition of calendars and the profile's administration granted, the
// names typed in place taken from a queue.
class TMondeCalendriersAutorise final : public TMondeCalendriersProgramme
{
public:
    using TMondeCalendriersProgramme::TMondeCalendriersProgramme;
    bool Consultation() override { return false; }
    bool EditionCalendrierAutorisee() override { return true; }
    // The page lets the click through; the service decides.
    bool AdministrateurProfilServeur() override { return true; }
    void Message(const QString& AMessage, const QString&) override { Messages << AMessage; }
    using TMondeCalendriersProgramme::SaisirTexte;
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t, bool, TypeToucheDeValidation& ATouche,
                     QString& ATexte) override
    {
        return test::SaisirDepuisFile(Saisies, ATouche, ATexte);
    }
    std::deque<QString> Saisies;
    QStringList Messages;
};

// The weighting entry answering 3/2 at once.
class TSaisieTroisDemis final : public IDialogueSaisiePonderation
{
public:
    bool Saisir(uint32_t& AValeur) override
    {
        AValeur = 54000;
        return true;
    }
};

// The program's weightings world with the entry answering 3/2 handed in its place.
class TMondePonderationsTroisDemis final : public THoteEcranProgramme<IMondeListePonderations>
{
public:
    explicit TMondePonderationsTroisDemis(TBaseXiOV& ABase) : THoteEcranProgramme(ABase), F(ABase) {}
    TXiPonderation& TablePonderations() override { return F.TablePonderations(); }
    bool Consultation() override { return F.Consultation(); }
    bool SupprimerPonderations(const std::vector<uint32_t>& APonderations) override
    {
        return F.SupprimerPonderations(APonderations);
    }
    IDialogueSaisiePonderation& SaisiePonderation() override { return Saisie; }

private:
    TMondeListePonderationsProgramme F;
    TSaisieTroisDemis Saisie;
};

void EditerCelluleCalendrierEssai(TSXSkinListe& AListe, const QString& AColonne, int32_t ALigne)
{
    TOzMStringList* liste = AListe.Liste();
    TInfoColonne* colonne = liste->Colonne(liste->NumeroColonneParNom(AColonne));
    ASSERT_NE(colonne, nullptr) << AColonne.toStdString();
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = false;
    colonne->AppliquerProcedureEdition(0, ALigne, touche, continuer);
}

} // namespace

TEST(CalendriersPonderationsBaseOuverte, UnCalendrierEtUnePonderationRelusApresReouverture)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool calendriersEnregistres = false, ponderationsEnregistrees = false, ponderationAvant = true;
    QStringList messagesPage, messagesAdministre;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(900, 600);
        {
            Possede<QWidget> cadre(
                TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheCalendrier::NomClasse), &ecran));
            calendriersEnregistres = dynamic_cast<TFicheCalendrier*>(cadre.get()) != nullptr;
        }
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TMondeCalendriersAutorise monde(ABase, *parametres, nullptr, programme.Application->Catalogue());
        monde.Saisies = {NomCalendrierEssai};
        {
            Possede<TFicheCalendrier> page(TImplFrameAffichage::Construire<TFicheCalendrier>(&ecran, monde));
            page->resize(900, 600);
            EditerCelluleCalendrierEssai(*page->ListeCalendrier(), QStringLiteral("Nom"), page->ListeCalendrier()->FixedRows() - 1);
            const uint32_t cree = ABase.XiCalendrier()->NumeroArticleDeLibelle(NomCalendrierEssai);
            ASSERT_NE(cree, 0u) << monde.Messages.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(page->CalendriersSelectionnes(), std::vector<uint32_t>{cree});
            page->ListeCalendrierSurSelection();
            // Period 2 is the fourth editor.
            page->DefinirDomaineEditeur(4, test::Intervalle(5, 9));
            page->DomainesCalendrierSurPostModification(4);
            const int32_t ligne =
                int32_t(page->TableAffichage().RangDuNumero(cree)) + page->ListeCalendrier()->FixedRows() - 1;
            EditerCelluleCalendrierEssai(*page->ListeCalendrier(), QStringLiteral("Defaut"), ligne);
            messagesPage = monde.Messages;
            monde.Messages.clear();
            // The profile's administration granted to the service, the program's rights put back after.
            const IPtr<IDroitsBaseUtilisateurs> droitsProgramme = DonnerDroitsBaseUtilisateurs();
            {
                test::TDroitsUtilisateursEssai droits;
                droits->ConnecteAdministrateur = true;
                EditerCelluleCalendrierEssai(*page->ListeCalendrier(), QStringLiteral("Defaut"), ligne);
            }
            if (droitsProgramme)
                TSingletonDictionnaireExtensions::AjouterExtension(IDroitsBaseUtilisateurs::IID,
                                                                   IPtr<IInterface>(droitsProgramme.get()));
            messagesAdministre = monde.Messages;
        }
        {
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheParametresListePonderations::NomClasse), &ecran));
            ponderationsEnregistrees = dynamic_cast<TFicheParametresListePonderations*>(cadre.get()) != nullptr;
        }
        {
            TMondePonderationsTroisDemis mondePonderations(ABase);
            Possede<TFicheParametresListePonderations> page(
                TImplFrameAffichage::Construire<TFicheParametresListePonderations>(&ecran, mondePonderations));
            // The page on show, as the program shows it, so that its rows are clicked where a user clicks them.
            page->setGeometry(ecran.rect());
            page->show();
            ecran.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
            // The reference base's own 3/2, which nothing uses, is deleted from the page first.
            const uint32_t existante = ABase.XiPonderation()->NumeroArticleDePONParValeur(54000);
            if (existante != 0) {
                test::CliquerLigne(*page->ListePonderations(), ABase.XiPonderation()->FIndexParPONParValeur->RangDuNumero(existante));
                page->ListePonderationsSurSuppression();
            }
            ponderationAvant = ABase.XiPonderation()->NumeroArticleDePONParValeur(54000) != 0;
            EditerCelluleCalendrierEssai(*page->ListePonderations(), QStringLiteral("1"),
                                         page->ListePonderations()->FixedRows() - 1);
        }
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(calendriersEnregistres) << "the calendars page shows the placeholder";
    EXPECT_TRUE(ponderationsEnregistrees) << "the weightings page shows the placeholder";
    EXPECT_FALSE(ponderationAvant) << "the reference base's 3/2 was not deleted";
    EXPECT_EQ(messagesPage, QStringList{QStringLiteral("Droits insuffisants")}) << "the service's reason";
    EXPECT_TRUE(messagesAdministre.isEmpty()) << messagesAdministre.join(QLatin1Char('|')).toStdString();

    // The base opened again reads them back.
    bool calendrierRelu = false, periodeRelue = false, parDefaut = false, ponderationRelue = false;
    const int32_t code2 = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const uint32_t c = ABase.XiCalendrier()->NumeroArticleDeLibelle(NomCalendrierEssai);
        TypeCalendrier calendrier;
        calendrierRelu = c != 0 && ABase.XiCalendrier()->TryGet(c, calendrier);
        periodeRelue = calendrierRelu && calendrier.Calendrier[1] == test::Intervalle(5, 9);
        parDefaut = calendrierRelu && calendrier.EstParDefaut;
        ponderationRelue = ABase.XiPonderation()->NumeroArticleDePONParValeur(54000) != 0;
    });
    EXPECT_EQ(code2, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(calendrierRelu);
    EXPECT_TRUE(periodeRelue);
    EXPECT_TRUE(parDefaut);
    EXPECT_TRUE(ponderationRelue);
}
