// The recipient dialogs of a mailed printout, driven on their widgets offscreen: the other
// addresses typed over two lines become one separated text and enter the book once each; the Cc
// book opens unticked and writes the two ticked addresses joined by "; "; the book's rows, their
// orders, ticks and refused duplicates; the book edited in its list (creation row, names and
// addresses in place, deletion, the sort mark); the book dialog validated or cancelled.

#include "screens/messagerie/impression/FicheEmailAdresse.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "mail/reglages/TableEmailDestinataires.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/ImprimanteEssai.h"
#include "screens/messagerie/impression/FicheEmailListeDestinataire.h"
#include "screens/messagerie/impression/ListeDestinatairesEmail.h"

#include <QApplication>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace orv {
namespace {

using D = TypeDestinataireEmailImp;

QStringList AdressesDuCarnet(const TTableEmailDestinataires& ACarnet)
{
    QStringList r;
    for (int32_t i = 0; i < ACarnet.NombreElements(); ++i)
        r << ACarnet.EmailDeElement(i);
    return r;
}

QPoint CentreCellule(TSXSkinListe& AListe, const QString& AColonne, int32_t ARow)
{
    TOzMStringList& g = *AListe.Liste();
    return g.CellRect(g.PositionAfficheeColonne(g.NumeroColonneParNom(AColonne)) - 1, ARow).center();
}

// A click of the mouse on a cell of the list, as the user makes it.
void CliquerCellule(TSXSkinListe& AListe, const QString& AColonne, int32_t ARow)
{
    QTest::mouseClick(AListe.Liste()->viewport(), Qt::LeftButton, {}, CentreCellule(AListe, AColonne, ARow));
}

void DoubleCliquerCellule(TSXSkinListe& AListe, const QString& AColonne, int32_t ARow)
{
    QTest::mouseDClick(AListe.Liste()->viewport(), Qt::LeftButton, {}, CentreCellule(AListe, AColonne, ARow));
}

QStringList LignesDuCarnetEssai(const TListeDestinatairesEmail& AListe)
{
    QStringList t;
    for (const TListeDestinatairesEmail::TLigne& l : AListe.Lignes())
        t << (l.Selectionne ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + l.Nom + u'|' + l.Email;
    return t;
}

TEST(FicheEmailAdresse, DeuxLignesDuChampAUnTexteSepareEtLeCarnetUneFoisChacune)
{
    test::TImprimanteEssai imprimante;
    TOptionsEmailOV options(imprimante);
    TTableEmailDestinataires carnet;
    (void)carnet.AjouterElement(QStringLiteral("CPE"), QStringLiteral("cpe@lycee.fr"));
    TFicheEmailAdresse fiche(carnet);
    fiche.SetOptionsEmail(options);
    fiche.show();
    ASSERT_TRUE(test::AmenerFenetreDevant(fiche));
    // A field clicked in its middle, as a user goes to it; it must then have the focus.
    const auto cliquer = [](QWidget& AZone, QWidget& ACible) {
        QTest::mouseClick(&ACible, Qt::LeftButton, {}, ACible.rect().center());
        QApplication::processEvents();
        EXPECT_TRUE(AZone.hasFocus()) << test::RaisonSansFocus(AZone);
    };
    cliquer(*fiche.MemoA, *fiche.MemoA->viewport());
    // Enter adds no line; a line break pasted becomes the separator.
    QTest::keyClicks(fiche.MemoA, QStringLiteral("a@lycee.fr"));
    QTest::keyClick(fiche.MemoA, Qt::Key_Return);
    fiche.MemoA->insertPlainText(QStringLiteral("\nb@lycee.fr\r\ncpe@lycee.fr"));
    EXPECT_EQ(fiche.MemoA->toPlainText(), QStringLiteral("a@lycee.fr;b@lycee.fr;cpe@lycee.fr"));
    cliquer(*fiche.EditCc, *fiche.EditCc);
    cliquer(*fiche.MemoA, *fiche.MemoA->viewport());
    cliquer(*fiche.EditCci, *fiche.EditCci);
    // Left twice: each address enters the book once, with no name; the known one keeps its own.
    EXPECT_EQ(AdressesDuCarnet(carnet),
              (QStringList{QStringLiteral("cpe@lycee.fr"), QStringLiteral("a@lycee.fr"), QStringLiteral("b@lycee.fr")}));
    EXPECT_EQ(carnet.NomDeEmail(QStringLiteral("cpe@lycee.fr")), QStringLiteral("CPE"));
    EXPECT_TRUE(carnet.NomDeEmail(QStringLiteral("a@lycee.fr")).isEmpty());

    // Validated: the three texts go to the options.
    test::TaperDansLaZone(*fiche.EditCci, QStringLiteral("dir@lycee.fr"));
    fiche.hide();
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) { test::CliquerBouton(*fiche.ButtonValider); });
    EXPECT_EQ(fiche.Executer(), mrOk);
    EXPECT_EQ(options.AdressesParType(D::Direct), QStringLiteral("a@lycee.fr;b@lycee.fr;cpe@lycee.fr"));
    EXPECT_TRUE(options.AdressesParType(D::EnCopie).isEmpty());
    EXPECT_EQ(options.AdressesParType(D::EnCopieCachee), QStringLiteral("dir@lycee.fr"));
    EXPECT_TRUE(carnet.EmailPresent(QStringLiteral("dir@lycee.fr")));
}

TEST(FicheEmailAdresse, LeCarnetDuCcSOuvreSansCocheEtEcritLesDeuxCochees)
{
    test::TImprimanteEssai imprimante;
    TOptionsEmailOV options(imprimante);
    options.SetAdressesParType(D::Direct, QStringLiteral("a@lycee.fr"));
    TTableEmailDestinataires carnet;
    (void)carnet.AjouterElement(QStringLiteral("CPE"), QStringLiteral("cpe@lycee.fr"));
    (void)carnet.AjouterElement(QStringLiteral("Direction"), QStringLiteral("dir@lycee.fr"));
    TFicheEmailAdresse fiche(carnet);
    fiche.SetOptionsEmail(options);
    QStringList vues;
    fiche.OuvrirCarnet = [&](TTableEmailDestinataires& ACommun, TTableEmailDestinataires& ACoches) {
        TListeDestinatairesEmail lignes;
        lignes.Remplir(ACommun, ACoches);
        vues = LignesDuCarnetEssai(lignes);
        lignes.Basculer(0);
        lignes.Basculer(2);
        lignes.Valider(ACommun, ACoches);
        return true;
    };
    fiche.show();
    test::CliquerBouton(*fiche.ButtonCc);
    // The whole book (the To field's address in it), nothing ticked, by name: "a@lycee.fr" has none.
    EXPECT_EQ(vues, (QStringList{QStringLiteral("[ ] |a@lycee.fr"), QStringLiteral("[ ] CPE|cpe@lycee.fr"),
                                 QStringLiteral("[ ] Direction|dir@lycee.fr")}));
    EXPECT_EQ(fiche.EditCc->text(), QStringLiteral("a@lycee.fr; dir@lycee.fr"));
    // Cancelled, the field stays.
    fiche.OuvrirCarnet = [](TTableEmailDestinataires&, TTableEmailDestinataires& ACoches) {
        ACoches.Vider();
        return false;
    };
    test::CliquerBouton(*fiche.ButtonCc);
    EXPECT_EQ(fiche.EditCc->text(), QStringLiteral("a@lycee.fr; dir@lycee.fr"));
}

TEST(ListeDestinatairesEmail, OrdresCochesEtDoublonsRefuses)
{
    TTableEmailDestinataires carnet, coches;
    (void)carnet.AjouterElement(QStringLiteral("zoé"), QStringLiteral("a@lycee.fr"));
    (void)carnet.AjouterElement(QStringLiteral("Albert"), QStringLiteral("z@lycee.fr"));
    (void)carnet.AjouterElement(QStringLiteral("albert"), QStringLiteral("b@lycee.fr"));
    (void)coches.AjouterElement(QString(), QStringLiteral("z@lycee.fr"));
    TListeDestinatairesEmail l;
    l.Remplir(carnet, coches);
    // By name then address, case ignored; the ticked list's address ticked.
    EXPECT_EQ(LignesDuCarnetEssai(l), (QStringList{QStringLiteral("[ ] albert|b@lycee.fr"), QStringLiteral("[x] Albert|z@lycee.fr"),
                                                 QStringLiteral("[ ] zoé|a@lycee.fr")}));
    l.Trier(TListeDestinatairesEmail::TypeTri::ParEmailNom);
    EXPECT_EQ(l.Lignes().front().Email, QStringLiteral("a@lycee.fr"));
    l.Trier(TListeDestinatairesEmail::TypeTri::ParNomEmail);

    EXPECT_FALSE(l.ToutesCochees());
    l.BasculerTout();
    EXPECT_TRUE(l.ToutesCochees());
    l.BasculerTout();
    EXPECT_EQ(LignesDuCarnetEssai(l).filter(QStringLiteral("[x]")).size(), 0);

    // An address already in another row is refused, whatever the way in.
    EXPECT_FALSE(l.Creer(QStringLiteral("Autre"), QStringLiteral(" a@lycee.fr ")));
    EXPECT_FALSE(l.ModifierEmail(0, QStringLiteral("z@lycee.fr")));
    EXPECT_TRUE(l.ModifierEmail(0, QStringLiteral("b@lycee.fr"))) << "unchanged does nothing";
    EXPECT_FALSE(l.Creer(QStringLiteral("Vide"), QStringLiteral("  ")));
    EXPECT_EQ(l.NombreLignes(), 3);
    // A new row comes ticked, in the order.
    EXPECT_TRUE(l.Creer(QStringLiteral(" Bruno "), QStringLiteral(" c@lycee.fr ")));
    EXPECT_TRUE(l.ModifierNom(3, QStringLiteral(" Zorro ")));
    EXPECT_EQ(LignesDuCarnetEssai(l), (QStringList{QStringLiteral("[ ] albert|b@lycee.fr"), QStringLiteral("[ ] Albert|z@lycee.fr"),
                                                 QStringLiteral("[x] Bruno|c@lycee.fr"), QStringLiteral("[ ] Zorro|a@lycee.fr")}));
    l.Supprimer(0);
    l.Valider(carnet, coches);
    EXPECT_EQ(AdressesDuCarnet(carnet), (QStringList{QStringLiteral("z@lycee.fr"), QStringLiteral("c@lycee.fr"), QStringLiteral("a@lycee.fr")}));
    EXPECT_EQ(AdressesDuCarnet(coches), QStringList{QStringLiteral("c@lycee.fr")});
}

TEST(FicheEmailListeDestinataire, CocheeEnteteEtValidationOuAnnulation)
{
    for (const bool valider : {true, false}) {
        TTableEmailDestinataires carnet, coches;
        (void)carnet.AjouterElement(QStringLiteral("CPE"), QStringLiteral("cpe@lycee.fr"));
        (void)carnet.AjouterElement(QStringLiteral("Direction"), QStringLiteral("dir@lycee.fr"));
        TFicheEmailListeDestinataire fiche(carnet, coches);
        EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Liste des destinataires"));
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget&) {
            TSXSkinListe& liste = *fiche.ListeSelection();
            // A click on a name selects the row without ticking it; in the tick column, it ticks.
            CliquerCellule(liste, QStringLiteral("ColNom"), 1 + liste.FixedRows());
            EXPECT_EQ(LignesDuCarnetEssai(fiche.Lignes()),
                      (QStringList{QStringLiteral("[ ] CPE|cpe@lycee.fr"), QStringLiteral("[ ] Direction|dir@lycee.fr")}));
            CliquerCellule(liste, QStringLiteral("ColSelection"), 1 + liste.FixedRows());
            EXPECT_EQ(LignesDuCarnetEssai(fiche.Lignes()),
                      (QStringList{QStringLiteral("[ ] CPE|cpe@lycee.fr"), QStringLiteral("[x] Direction|dir@lycee.fr")}));
            // The tick column's title ticks every row, then, all ticked, unticks them all.
            CliquerCellule(liste, QStringLiteral("ColSelection"), 0);
            EXPECT_TRUE(fiche.Lignes().ToutesCochees());
            CliquerCellule(liste, QStringLiteral("ColSelection"), 0);
            EXPECT_EQ(LignesDuCarnetEssai(fiche.Lignes()),
                      (QStringList{QStringLiteral("[ ] CPE|cpe@lycee.fr"), QStringLiteral("[ ] Direction|dir@lycee.fr")}));
            CliquerCellule(liste, QStringLiteral("ColSelection"), 0);
            test::CliquerBouton(*(valider ? fiche.BoutonValider() : fiche.BoutonAnnuler()));
        });
        EXPECT_EQ(fiche.Executer(), valider ? mrOk : mrCancel);
        EXPECT_EQ(coches.NombreElements(), valider ? 2 : 0) << valider;
        EXPECT_EQ(carnet.NombreElements(), 2);
    }
}

// The book's fixture: two entries, shown without its modal loop so that the in-place inputs are
// driven by a scenario while the list's clicks run.
class CarnetEnListeEssai : public ::testing::Test
{
protected:
    CarnetEnListeEssai()
    {
        (void)Carnet.AjouterElement(QStringLiteral("CPE"), QStringLiteral("cpe@lycee.fr"));
        (void)Carnet.AjouterElement(QStringLiteral("Direction"), QStringLiteral("dir@lycee.fr"));
        Fiche = std::make_unique<TFicheEmailListeDestinataire>(Carnet, Coches);
        Fiche->show();
        Fiche->RecompterLignes();
        QApplication::processEvents();
    }
    TSXSkinListe& Liste() { return *Fiche->ListeSelection(); }
    // Types the texts in the in-place editors opened by a click on that cell, one after another.
    void Saisir(const QString& AColonne, int32_t ARow, const QStringList& ATextes)
    {
        test::TScenarioSaisie scenario;
        for (const QString& t : ATextes)
            scenario.QuandEditeur([t] { test::Taper(t); });
        if (ARow == Liste().FixedRows() - 1)
            CliquerCellule(Liste(), AColonne, ARow);
        else
            DoubleCliquerCellule(Liste(), AColonne, ARow);
        EXPECT_TRUE(scenario.Fini());
    }

    TTableEmailDestinataires Carnet, Coches;
    test::TEnregistreurMessages Messages;
    std::unique_ptr<TFicheEmailListeDestinataire> Fiche;
};

// The creation row: a name, then an address make a new ticked row; an address already in the
// book beeps, says so and creates nothing; a name alone creates nothing.
TEST_F(CarnetEnListeEssai, LaLigneDeCreationAjouteUnDestinataireCoche)
{
    struct TCas
    {
        const char* Nom;
        QStringList Saisies;
        QStringList Lignes;
        bool Doublon;
    };
    const QString cpe = QStringLiteral("[ ] CPE|cpe@lycee.fr"), dir = QStringLiteral("[ ] Direction|dir@lycee.fr");
    const TCas cas[] = {
        {"un nouveau destinataire", {QStringLiteral("Vie scolaire "), QStringLiteral(" vs@lycee.fr")},
         {cpe, dir, QStringLiteral("[x] Vie scolaire|vs@lycee.fr")}, false},
        {"une adresse déjà présente", {QStringLiteral("Conseiller"), QStringLiteral("cpe@lycee.fr")},
         {cpe, dir, QStringLiteral("[x] Vie scolaire|vs@lycee.fr")}, true},
        {"sans nom, trié par nom", {QString(), QStringLiteral("accueil@lycee.fr")},
         {QStringLiteral("[x] |accueil@lycee.fr"), cpe, dir, QStringLiteral("[x] Vie scolaire|vs@lycee.fr")}, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Messages.Messages.clear();
        Saisir(QStringLiteral("ColNom"), Liste().FixedRows() - 1, c.Saisies);
        EXPECT_EQ(LignesDuCarnetEssai(Fiche->Lignes()), c.Lignes);
        EXPECT_EQ(Liste().Liste()->RowCount() - Liste().FixedRows(), c.Lignes.size()) << "the list shows every row";
        ASSERT_EQ(Messages.Messages.size(), c.Doublon ? 1 : 0);
        if (c.Doublon) {
            EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Destinataire déjà dans la liste"));
        }
    }
}

// In the rows: a name or an address changed in place; an address another row has is refused
// with the message, an unchanged one says nothing; Delete removes the selected row.
TEST_F(CarnetEnListeEssai, NomsEtAdressesModifiesDansLaListe)
{
    const int32_t premiere = Liste().FixedRows();
    struct TCas
    {
        const char* Nom;
        QString Colonne;
        int32_t Ligne;
        QString Saisie;
        QStringList Lignes;
        bool Doublon;
    };
    const TCas cas[] = {
        {"un nom changé, la liste retriée", QStringLiteral("ColNom"), premiere, QStringLiteral("Principal"),
         {QStringLiteral("[ ] Direction|dir@lycee.fr"), QStringLiteral("[ ] Principal|cpe@lycee.fr")}, false},
        {"une adresse changée", QStringLiteral("ColEmail"), premiere, QStringLiteral("direction@lycee.fr"),
         {QStringLiteral("[ ] Direction|direction@lycee.fr"), QStringLiteral("[ ] Principal|cpe@lycee.fr")}, false},
        {"l'adresse d'une autre ligne", QStringLiteral("ColEmail"), premiere + 1, QStringLiteral("direction@lycee.fr"),
         {QStringLiteral("[ ] Direction|direction@lycee.fr"), QStringLiteral("[ ] Principal|cpe@lycee.fr")}, true},
        {"une adresse inchangée", QStringLiteral("ColEmail"), premiere + 1, QStringLiteral("cpe@lycee.fr"),
         {QStringLiteral("[ ] Direction|direction@lycee.fr"), QStringLiteral("[ ] Principal|cpe@lycee.fr")}, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Messages.Messages.clear();
        Saisir(c.Colonne, c.Ligne, {c.Saisie});
        EXPECT_EQ(LignesDuCarnetEssai(Fiche->Lignes()), c.Lignes);
        EXPECT_EQ(Messages.Messages.size(), c.Doublon ? 1 : 0);
    }
    CliquerCellule(Liste(), QStringLiteral("ColNom"), premiere);
    QTest::keyClick(Liste().Liste(), Qt::Key_Delete);
    EXPECT_EQ(LignesDuCarnetEssai(Fiche->Lignes()), QStringList{QStringLiteral("[ ] Principal|cpe@lycee.fr")});
}

// The sort mark: on the address, address then name; elsewhere, name then address with the mark
// back on the name.
TEST_F(CarnetEnListeEssai, LeTriSuitLaMarqueEtRevientSurLeNom)
{
    (void)Fiche->Lignes().Creer(QStringLiteral("Accueil"), QStringLiteral("z@lycee.fr"));
    Fiche->RecompterLignes();
    const auto cliquerTri = [&](const QString& AColonne) {
        TOzMStringList& g = *Liste().Liste();
        const QRect r = g.CellRect(g.PositionAfficheeColonne(g.NumeroColonneParNom(AColonne)) - 1, 0);
        Liste().CliquerPanelTri(Liste().XListeVersXVisible(r.center().x()), QPoint());
    };
    cliquerTri(QStringLiteral("ColEmail"));
    EXPECT_EQ(Liste().NomColonneTri(1), QStringLiteral("ColEmail"));
    EXPECT_EQ(LignesDuCarnetEssai(Fiche->Lignes()),
              (QStringList{QStringLiteral("[ ] CPE|cpe@lycee.fr"), QStringLiteral("[ ] Direction|dir@lycee.fr"),
                           QStringLiteral("[x] Accueil|z@lycee.fr")}));
    cliquerTri(QStringLiteral("ColSelection"));
    EXPECT_EQ(Liste().NomColonneTri(1), QStringLiteral("ColNom"));
    EXPECT_EQ(LignesDuCarnetEssai(Fiche->Lignes()),
              (QStringList{QStringLiteral("[x] Accueil|z@lycee.fr"), QStringLiteral("[ ] CPE|cpe@lycee.fr"),
                           QStringLiteral("[ ] Direction|dir@lycee.fr")}));
}

TEST(FicheEmailListeDestinataire, DoublonSignaleParUnBipEtLeMessage)
{
    test::TEnregistreurMessages messages;
    TFicheEmailListeDestinataire::SignalerDoublon();
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].Message, QStringLiteral("Destinataire déjà dans la liste"));
    EXPECT_TRUE(messages.Messages[0].Titre.isEmpty());
    EXPECT_EQ(messages.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
}

TEST(FicheEmailAdresse, ImageDeReference)
{
    // The three fields as the user finds them with addresses typed before.
    test::TImprimanteEssai imprimante;
    TOptionsEmailOV options(imprimante);
    options.SetAdressesParType(D::Direct, QStringLiteral("cpe@lycee.fr; dir@lycee.fr"));
    options.SetAdressesParType(D::EnCopie, QStringLiteral("secretariat@lycee.fr"));
    TTableEmailDestinataires carnet;
    TFicheEmailAdresse fiche(carnet);
    fiche.SetOptionsEmail(options);
    fiche.show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("autres_destinataires")));
}

TEST(FicheEmailListeDestinataire, ImageDeReference)
{
    // The book of three addresses, one ticked.
    TTableEmailDestinataires carnet, coches;
    (void)carnet.AjouterElement(QStringLiteral("CPE"), QStringLiteral("cpe@lycee.fr"));
    (void)carnet.AjouterElement(QStringLiteral("Direction"), QStringLiteral("dir@lycee.fr"));
    (void)carnet.AjouterElement(QStringLiteral("Secrétariat"), QStringLiteral("secretariat@lycee.fr"));
    (void)coches.AjouterElement(QString(), QStringLiteral("dir@lycee.fr"));
    TFicheEmailListeDestinataire fiche(carnet, coches);
    bool comparee = false;
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) {
        QApplication::processEvents();
        comparee = true;
        EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("liste_destinataires")));
        test::CliquerBouton(*fiche.BoutonAnnuler());
    });
    EXPECT_EQ(fiche.Executer(), mrCancel);
    EXPECT_TRUE(comparee);
}

} // namespace
} // namespace orv
