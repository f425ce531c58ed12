// The page of SMS sent offscreen over a fake of its world: the months of a year that starts on
// 3 September, a pair of dates matched to its month entry or to none, dates kept in order, the
// recipient kind of the tab and the height of the page in its address, the page handed to the
// browser only on request (a refusal shows "about:blank" and the alert), the invoice window
// opened after the alert when the establishment has no number, and the reference picture.

#include "screens/messagerie/sms/FicheOVSMSEnvoye.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/sms/PeriodesSMSEnvoyes.h"
#include "screens/messagerie/sms/testing/MondeSMSEnvoyesEssai.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PeriodesSMSEnvoyes, MoisDeLAnnee)
{
    const TPeriodesSMSEnvoyes p(QDate(2026, 9, 3), QDate(2027, 7, 15));
    ASSERT_EQ(p.NombreEntrees(), 12) << "the whole year, then September to July";
    EXPECT_EQ(p.Textes().front(), QStringLiteral("Année en cours"));
    EXPECT_EQ(p.Textes()[1], QStringLiteral("Septembre 2026"));
    EXPECT_EQ(p.Textes()[5], QStringLiteral("Janvier 2027")) << "the next year after December";
    EXPECT_EQ(p.Periode(0), std::pair(QDate(2026, 9, 3), QDate(2027, 7, 15)));
    EXPECT_EQ(p.Periode(1), std::pair(QDate(2026, 9, 3), QDate(2026, 9, 30))) << "clipped to the first date";
    EXPECT_EQ(p.Periode(11), std::pair(QDate(2027, 7, 1), QDate(2027, 7, 15))) << "clipped to the last date";

    struct Cas
    {
        QDate Debut, Fin;
        int32_t Entree;
    };
    for (const Cas& c : {Cas{QDate(2026, 10, 1), QDate(2026, 10, 31), 2}, Cas{QDate(2026, 10, 1), QDate(2026, 10, 15), -1},
                         Cas{QDate(2026, 9, 3), QDate(2026, 9, 30), 1}, Cas{QDate(2026, 9, 1), QDate(2026, 9, 30), -1},
                         Cas{QDate(2026, 9, 3), QDate(2027, 7, 15), 0}})
        EXPECT_EQ(p.EntreeDesDates(c.Debut, c.Fin), c.Entree) << c.Debut.toString().toStdString() << " " << c.Fin.toString().toStdString();

    // A year that ends on the 1st of a month does not offer that month.
    EXPECT_EQ(TPeriodesSMSEnvoyes(QDate(2026, 9, 1), QDate(2027, 8, 1)).NombreEntrees(), 1 + 11);
}

class FicheOVSMSEnvoyeEssai : public ::testing::Test
{
protected:
    FicheOVSMSEnvoyeEssai()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstPériode2"), QStringLiteral("Période")},
                                         {QStringLiteral("SupConstDu"), QStringLiteral("du")},
                                         {QStringLiteral("SupConstAu"), QStringLiteral("au")},
                                         {QStringLiteral("EcrListeArchiveSMSConsulterLesFactures"), QStringLiteral("Consulter les factures")},
                                         {QStringLiteral("EcrListeArchiveSMSNoRNENonRenseigne"), QStringLiteral("Pas de RNE")}}));
    }
    void Ouvrir()
    {
        Fiche = FairePossede<TFicheOVSMSEnvoye>(&Parent, M);
        Parent.resize(900, 400);
        Fiche->RedimensionnerCadre({}, {}, TRectangle{0, 0, 900, 400});
        Parent.show();
    }
    QDate Date(TSXbsSkinDateEdit* AEdit) const { return AEdit->Date().VersQDate(); }

    test::TTraductionsEssai Traductions;
    test::TMondeSMSEnvoyesEssai M;
    QWidget Parent;
    Possede<TFicheOVSMSEnvoye> Fiche;
};

TEST_F(FicheOVSMSEnvoyeEssai, PeriodeEtProduitDansLAdresse)
{
    Ouvrir();
    EXPECT_EQ(Fiche->ComboPeriode->currentIndex(), 0);
    EXPECT_EQ(Date(Fiche->SaisieDateDebut), QDate(2026, 9, 3));
    EXPECT_EQ(Date(Fiche->SaisieDateFin), QDate(2027, 7, 15));
    ASSERT_FALSE(M.Demandes.empty());
    EXPECT_EQ(M.Demandes.back().Produit, QStringLiteral("Orvanel"));
    EXPECT_EQ(M.Demandes.back().NumeroClient, QStringLiteral("C42"));
    EXPECT_EQ(M.Demandes.back().Genre, 102) << "students' tab";
    EXPECT_TRUE(M.Ouverts.isEmpty()) << "no browser opened by the display alone";

    Fiche->ComboPeriode->setCurrentIndex(1);
    Fiche->ComboPeriodeChange();
    EXPECT_EQ(Date(Fiche->SaisieDateDebut), QDate(2026, 9, 3));
    EXPECT_EQ(Date(Fiche->SaisieDateFin), QDate(2026, 9, 30));
    EXPECT_EQ(M.Demandes.back().Fin, QDate(2026, 9, 30));

    // Two dates of October: the October entry; half of it: none.
    Fiche->SaisieDateDebut->InitDate(TDateTime::DepuisQDate(QDate(2026, 10, 1)));
    Fiche->SaisieDateFin->SetDate(TDateTime::DepuisQDate(QDate(2026, 10, 31)));
    EXPECT_EQ(Fiche->ComboPeriode->currentIndex(), 2);
    Fiche->SaisieDateFin->SetDate(TDateTime::DepuisQDate(QDate(2026, 10, 15)));
    EXPECT_EQ(Fiche->ComboPeriode->currentIndex(), -1);
    EXPECT_EQ(M.Demandes.back().Fin, QDate(2026, 10, 15));

    // An end before the start moves the start.
    Fiche->SaisieDateFin->SetDate(TDateTime::DepuisQDate(QDate(2026, 9, 20)));
    EXPECT_EQ(Date(Fiche->SaisieDateDebut), QDate(2026, 9, 20));

    Fiche->ComboBoxProduit->setCurrentIndex(1);
    Fiche->ComboBoxProduitChange();
    EXPECT_EQ(M.Demandes.back().Produit, QString()) << "every product";
    EXPECT_TRUE(M.Messages.isEmpty());
}

TEST_F(FicheOVSMSEnvoyeEssai, HauteurEtGenreDeLOnglet)
{
    M.Onglet = QStringLiteral("PROFESSEURS");
    Ouvrir();
    const int32_t avant = M.Demandes.back().Hauteur;
    EXPECT_EQ(M.Demandes.back().Genre, 100);
    Fiche->RedimensionnerCadre({}, {}, TRectangle{0, 0, 900, 600});
    EXPECT_EQ(M.Demandes.back().Hauteur, avant + 200) << "the page takes the new height";
    EXPECT_EQ(Fiche->AdresseAffichee(), M.URLPourEtats(M.Demandes.back()));
    for (const auto& [onglet, genre] : {std::pair{"PARENTS", 101}, std::pair{"ETUDIANTS", 102}, std::pair{"SALLES", 0}})
        EXPECT_EQ(TFicheOVSMSEnvoye::GenreDeOnglet(QString::fromLatin1(onglet)), genre) << onglet;
}

TEST_F(FicheOVSMSEnvoyeEssai, PageOuverteSurDemandeRefusAnnonce)
{
    Ouvrir();
    const QString adresse = Fiche->AdresseAffichee();
    Fiche->BtnOuvrirPageClick();
    EXPECT_EQ(M.Ouverts, QStringList{adresse});
    EXPECT_TRUE(M.Messages.isEmpty());

    M.RefuserOuverture = true;
    Fiche->BtnOuvrirPageClick();
    EXPECT_EQ(Fiche->AdresseAffichee(), QStringLiteral("about:blank"));
    ASSERT_EQ(M.TitresMessages.size(), 1);
    EXPECT_EQ(M.TitresMessages.front(), QStringLiteral("Erreur de communication avec le serveur de SMS"));
}

TEST_F(FicheOVSMSEnvoyeEssai, FacturesSansNumeroApresLAlerte)
{
    struct Cas
    {
        const char* RNE;
        const char* Attendu;
        bool Alerte;
    };
    for (const Cas& c : {Cas{"  ", "http://passerelle/factures?rne=", true}, Cas{" 0751234A ", "http://passerelle/factures?rne=0751234A", false}}) {
        M.Journal.clear();
        M.Messages.clear();
        M.RNE = QString::fromLatin1(c.RNE);
        Ouvrir();
        Fiche->BtnAfficherFactureSMSClick();
        QStringList attendu;
        if (c.Alerte)
            attendu << QStringLiteral("Message:Pas de RNE|");
        attendu << QStringLiteral("Ouvrir ") + QString::fromLatin1(c.Attendu)
                << QStringLiteral("Factures ") + QString::fromLatin1(c.RNE).trimmed();
        EXPECT_EQ(M.Journal, attendu) << c.RNE;
        EXPECT_EQ(M.FacturesAffichees.back(), QString::fromLatin1(c.Attendu));
    }
}

TEST_F(FicheOVSMSEnvoyeEssai, ImageDeReference)
{
    Ouvrir();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Fiche->grab().toImage(), test::DossierReferencesEssai(), QStringLiteral("sms_envoyes")));
}

} // namespace
} // namespace orv
