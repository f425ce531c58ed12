// The recipient dialogs of a mailed printout, driven on their widgets offscreen: the other
// addresses typed over two lines become one separated text and enter the book once each; the Cc
// book opens unticked and writes the two ticked addresses joined by "; "; the book's rows, their
// orders, ticks and refused duplicates; the book dialog validated or cancelled.

#include "screens/messagerie/impression/FicheEmailAdresse.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "mail/reglages/TableEmailDestinataires.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/ImprimanteEssai.h"
#include "screens/messagerie/impression/FicheEmailListeDestinataire.h"
#include "screens/messagerie/impression/ListeDestinatairesEmail.h"

#include <QApplication>
#include <QTest>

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
    fiche.MemoA->setFocus();
    // Enter adds no line; a line break pasted becomes the separator.
    QTest::keyClicks(fiche.MemoA, QStringLiteral("a@lycee.fr"));
    QTest::keyClick(fiche.MemoA, Qt::Key_Return);
    fiche.MemoA->insertPlainText(QStringLiteral("\nb@lycee.fr\r\ncpe@lycee.fr"));
    EXPECT_EQ(fiche.MemoA->toPlainText(), QStringLiteral("a@lycee.fr;b@lycee.fr;cpe@lycee.fr"));
    fiche.EditCc->setFocus();
    QApplication::processEvents();
    fiche.MemoA->setFocus();
    fiche.EditCci->setFocus();
    QApplication::processEvents();
    // Left twice: each address enters the book once, with no name; the known one keeps its own.
    EXPECT_EQ(AdressesDuCarnet(carnet),
              (QStringList{QStringLiteral("cpe@lycee.fr"), QStringLiteral("a@lycee.fr"), QStringLiteral("b@lycee.fr")}));
    EXPECT_EQ(carnet.NomDeEmail(QStringLiteral("cpe@lycee.fr")), QStringLiteral("CPE"));
    EXPECT_TRUE(carnet.NomDeEmail(QStringLiteral("a@lycee.fr")).isEmpty());

    // Validated: the three texts go to the options.
    fiche.EditCci->setText(QStringLiteral("dir@lycee.fr"));
    fiche.hide();
    test::TPiloteBoites pilote;
    pilote.Puis([&](QWidget&) { fiche.ButtonValider->ButtonClick(); });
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
    fiche.ButtonCc->ButtonClick();
    // The whole book (the To field's address in it), nothing ticked, by name: "a@lycee.fr" has none.
    EXPECT_EQ(vues, (QStringList{QStringLiteral("[ ] |a@lycee.fr"), QStringLiteral("[ ] CPE|cpe@lycee.fr"),
                                 QStringLiteral("[ ] Direction|dir@lycee.fr")}));
    EXPECT_EQ(fiche.EditCc->text(), QStringLiteral("a@lycee.fr; dir@lycee.fr"));
    // Cancelled, the field stays.
    fiche.OuvrirCarnet = [](TTableEmailDestinataires&, TTableEmailDestinataires& ACoches) {
        ACoches.Vider();
        return false;
    };
    fiche.ButtonCc->ButtonClick();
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
            // A click on the second row ticks it; a click on the tick title ticks every row.
            TSXSkinListe* liste = fiche.ListeSelection();
            ASSERT_TRUE(liste->SurRequeteSelection(liste, {1, 1 + liste->Liste()->FixedRows()}));
            liste->SurSelection(liste);
            EXPECT_EQ(LignesDuCarnetEssai(fiche.Lignes()),
                      (QStringList{QStringLiteral("[ ] CPE|cpe@lycee.fr"), QStringLiteral("[x] Direction|dir@lycee.fr")}));
            liste->SurTrierColonnes(liste, 0);
            EXPECT_TRUE(fiche.Lignes().ToutesCochees());
            (valider ? fiche.BoutonValider() : fiche.BoutonAnnuler())->ButtonClick();
        });
        EXPECT_EQ(fiche.Executer(), valider ? mrOk : mrCancel);
        EXPECT_EQ(coches.NombreElements(), valider ? 2 : 0) << valider;
        EXPECT_EQ(carnet.NombreElements(), 2);
    }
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
        fiche.BoutonAnnuler()->ButtonClick();
    });
    EXPECT_EQ(fiche.Executer(), mrCancel);
    EXPECT_TRUE(comparee);
}

} // namespace
} // namespace orv
