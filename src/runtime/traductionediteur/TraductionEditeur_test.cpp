/*
 * Checks the translation editor frame through its public calls: which presentation it shows, what
 * its dialog and text editor then hold, and what it writes and reads back. A table of permissions
 * and buttons, one entry per presentation, decides what can be shown, and changing an entry can
 * move the frame to another presentation. Several tests therefore set permissions before they ask
 * for a presentation. The later tests follow the content through a stream, through an edit and
 * through the resources of the program module, which the fixture resets around each test.
 */
#include "runtime/traductionediteur/TraductionEditeur.h"

#include "controls/dialogues/SXConfirmation.h"
#include "controls/dialogues/SXMrFicheEditeur.h"
#include "controls/testing/ClicsEssai.h"
#include "runtime/traduction/ModulesProcessus.h"

#include <QBuffer>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr TSXBDBoutons Bouton(TSXBDBouton ABouton)
{
    return BitBouton(ABouton);
}

// The program module's resources are the tests' to fill: each test starts and ends without any.
class TraductionEditeur : public ::testing::Test
{
protected:
    void SetUp() override { TModulesProcessus::Reinitialiser(); }
    void TearDown() override { TModulesProcessus::Reinitialiser(); }
};

TEST_F(TraductionEditeur, UnNouveauCadreEstUneAide)
{
    // No argument is given, so this also fixes the defaults: translation environment, help form,
    // empty title and text, viewing mode.
    TSXTraductionEditeur editeur;
    EXPECT_EQ(editeur.Environnement(), TypeEnvironnementEditeur::EETraduction);
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXAide);
    EXPECT_NE(dynamic_cast<TSXMrFicheEditeur*>(editeur.MessageFormatte()), nullptr);
    ASSERT_NE(editeur.Cadre(), nullptr);
    EXPECT_EQ(editeur.Cadre()->TypeEditeur(), TSXTypeEditeur::SXAide);
    // While translating, the dialog is a child laid inside the frame, where the application
    // environment of the next test makes it a window without a parent.
    EXPECT_EQ(editeur.MessageFormatte()->parentWidget(), &editeur);
    EXPECT_FALSE(editeur.MessageFormatte()->isWindow());
    // One row per presentation, indexed by its number, holding the permission and the buttons.
    // Only the last row is permitted at the start, which is why the help form is the current one.
    // The loop below runs to NombreTypesEditeur, so a new presentation needs its row here too.
    const TEditeurPossible attendus[] = {
        {false, 0},
        {false, Bouton(TSXBDBouton::SXBFermer)},
        {false, Bouton(TSXBDBouton::SXBFermer)},
        {false, TSXBDBoutons(Bouton(TSXBDBouton::SXBOK) | Bouton(TSXBDBouton::SXBCancel))},
        {true, Bouton(TSXBDBouton::SXBFermer)},
    };
    for (int i = 0; i < NombreTypesEditeur; ++i)
        EXPECT_EQ(*editeur.EditeurPossible(i), attendus[i]) << i;
    // The entries run from 0 to 4; a number outside that range gives a null pointer, so a caller
    // with a computed number must test it before dereferencing.
    EXPECT_EQ(editeur.EditeurPossible(5), nullptr);
    EXPECT_EQ(editeur.EditeurPossible(-1), nullptr);
    EXPECT_EQ(editeur.Header().MargeGauche, 0);
    EXPECT_EQ(editeur.Header().MargeBas, 0);
    EXPECT_TRUE(editeur.RTFText().isEmpty());
    EXPECT_TRUE(editeur.Titre().isEmpty());
    EXPECT_EQ(editeur.Cadre()->Mode(), TSXModeEditeur::SXMVisualisation);
}

// To be shown to the user, the dialog is a window of its own; the plain editor stays the frame's.
TEST_F(TraductionEditeur, EnApplicationLaBoiteEstUneFenetre)
{
    TSXTraductionEditeur editeur(nullptr, TypeEnvironnementEditeur::EEApplication, nullptr);
    EXPECT_EQ(editeur.Environnement(), TypeEnvironnementEditeur::EEApplication);
    ASSERT_NE(editeur.MessageFormatte(), nullptr);
    EXPECT_EQ(editeur.MessageFormatte()->parentWidget(), nullptr);
    EXPECT_TRUE(editeur.MessageFormatte()->isWindow());
    // The title belongs to the frame, which passes it on to the dialog that is open as its
    // caption.
    editeur.SetTitre(QStringLiteral("Aide"));
    EXPECT_EQ(editeur.MessageFormatte()->Caption(), QStringLiteral("Aide"));
    // The plain editor has no dialog. The text frame must survive the dialog's departure and come
    // back as a child of the editor, hence the test of its parent.
    editeur.SetTypeCourant(TSXTypeEditeur::SXAucun);
    EXPECT_EQ(editeur.MessageFormatte(), nullptr);
    ASSERT_NE(editeur.Cadre(), nullptr);
    EXPECT_EQ(editeur.Cadre()->parentWidget(), &editeur);
}

TEST_F(TraductionEditeur, UnePresentationImpossibleCedeSaPlace)
{
    TSXTraductionEditeur editeur;
    // Set before any change of presentation, so that the last check of the caption shows that a
    // dialog created later receives it too.
    editeur.SetTitre(QStringLiteral("Titre"));
    // Asking for one that is not possible gives the first possible one.
    editeur.SetTypeCourant(TSXTypeEditeur::SXInformation);
    // Only the help form is permitted at this point, so the request for the information box ends
    // on it.
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXAide);

    // Permitting other presentations does not move the frame: the current one stays as long as it
    // is itself permitted.
    editeur.SetEditeurPossible(TSXTypeEditeur::SXBoite, {true, Bouton(TSXBDBouton::SXBFermer)});
    editeur.SetEditeurPossible(TSXTypeEditeur::SXInformation, {true, Bouton(TSXBDBouton::SXBFermer)});
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXAide);
    // Withdrawing the permission of the presentation on show forces a change. The box and the
    // information are both permitted by now, and the box wins because it comes first in the table.
    editeur.SetEditeurPossible(TSXTypeEditeur::SXAide, {false, Bouton(TSXBDBouton::SXBFermer)});
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXBoite);
    ASSERT_NE(editeur.MessageFormatte(), nullptr);
    EXPECT_EQ(editeur.MessageFormatte()->Caption(), QStringLiteral("Titre"));

    // The same rule again with fewer candidates: without the box the information is left, and
    // without that nothing is, so the frame ends on the plain editor.
    editeur.SetEditeurPossible(TSXTypeEditeur::SXBoite, {false, 0});
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXInformation);
    editeur.SetEditeurPossible(TSXTypeEditeur::SXInformation, {false, 0});
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXAucun);
    EXPECT_EQ(editeur.MessageFormatte(), nullptr);
    ASSERT_NE(editeur.Cadre(), nullptr);
    EXPECT_EQ(editeur.Cadre()->parentWidget(), &editeur);
    // The plain editor needs no permission.
    editeur.SetEditeurPossible(TSXTypeEditeur::SXAucun, {false, 0});
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXAucun);
}

TEST_F(TraductionEditeur, BoutonsDeLaConfirmationMontreeOuNon)
{
    TSXTraductionEditeur editeur;
    const TSXBDBoutons nouveaux = Bouton(TSXBDBouton::SXBOK) | Bouton(TSXBDBouton::SXBRetry);
    // Another presentation shown: only the settings change.
    editeur.SetEditeurPossible(TSXTypeEditeur::SXConfirmation, {true, nouveaux});
    EXPECT_EQ(editeur.EditeurPossible(TSXTypeEditeur::SXConfirmation)->Boutons, nouveaux);
    // The help form is still on show and keeps its single Close button; the new set waits in the
    // table for the confirmation.
    EXPECT_EQ(editeur.MessageFormatte()->Boutons(), Bouton(TSXBDBouton::SXBFermer));

    editeur.SetTypeCourant(TSXTypeEditeur::SXConfirmation);
    ASSERT_NE(dynamic_cast<TSXConfirmation*>(editeur.MessageFormatte()), nullptr);
    EXPECT_EQ(editeur.MessageFormatte()->Boutons(), nouveaux);
    // Shown: the dialog takes them at once.
    const TSXBDBoutons autres = Bouton(TSXBDBouton::SXBYes) | Bouton(TSXBDBouton::SXBNo) | Bouton(TSXBDBouton::SXBCancel);
    // The pointer is kept to prove that the open dialog is changed in place. Rebuilding it would
    // give the right buttons as well, but would break whatever holds the old one.
    auto* boite = editeur.MessageFormatte();
    editeur.SetEditeurPossible(TSXTypeEditeur::SXConfirmation, {true, autres});
    EXPECT_EQ(editeur.MessageFormatte(), boite);
    EXPECT_EQ(boite->Boutons(), autres);
}

// A text the editor does not hold whole (a font table, a generator mark).
const char KRtfEtranger[] = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\generator Wp;}\\f0\\fs20 Bonjour "
                            "{\\b le} monde\\par\r\nsuite}";
// One the program writes itself.
const char KRtfSimple[] = "{\\rtf1 Les messages s'affichent dans une bo\\'eete {\\b Information}.\\par Fin.}";

TEST_F(TraductionEditeur, EcritPuisRelu)
{
    // The cases pair a presentation that needs a permission with a text the editor cannot hold
    // whole, then the default presentation and the plain editor with a text it can.
    const struct
    {
        const char* Nom;
        TSXTypeEditeur Type;
        const char* Rtf;
    } cas[] = {
        {"confirmation, RTF d'ailleurs", TSXTypeEditeur::SXConfirmation, KRtfEtranger},
        {"aide, RTF du programme", TSXTypeEditeur::SXAide, KRtfSimple},
        {"editeur seul", TSXTypeEditeur::SXAucun, KRtfSimple},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TSXTraductionEditeur source;
        TEnteteEditeur entete;
        // The sizes and margins differ from the defaults, so a header that was not written or not
        // read shows up in the comparison.
        entete.LargeurPage = 6000;
        entete.HauteurPage = 3000;
        entete.MargeGauche = 120;
        entete.MargeHaut = 60;
        source.SetHeader(entete);
        source.SetRTFText(QByteArray(c.Rtf));
        // The accents and the French quotation marks lie outside ASCII, and the apostrophe is the
        // delimiter of DFM strings, so each of them needs special writing in the stream.
        source.SetTitre(QStringLiteral("Début de l'année « 2027 »"));
        source.SetEditeurPossible(TSXTypeEditeur::SXConfirmation,
                                  {true, TSXBDBoutons(Bouton(TSXBDBouton::SXBOK) | Bouton(TSXBDBouton::SXBRetry))});
        // Buttons are given to a presentation that is not permitted: they must be written and read
        // back all the same, independently of the permission.
        source.SetEditeurPossible(TSXTypeEditeur::SXBoite, {false, Bouton(TSXBDBouton::SXBExporter)});
        // This has to follow the permissions. Before line-up with them the confirmation would be
        // refused and the help form kept, which the assertion on the type would catch.
        source.SetTypeCourant(c.Type);
        source.SetLargeurEditeur(430);
        source.SetHauteurEditeur(210);
        ASSERT_EQ(source.TypeCourant(), c.Type);

        QByteArray octets;
        QBuffer ecriture(&octets);
        ecriture.open(QIODevice::WriteOnly);
        source.EcrireDansFlux(ecriture);
        ecriture.close();
        // Pure ASCII, in the Part's order, the presentation last.
        for (const char o : octets)
            EXPECT_LT(static_cast<unsigned char>(o), 0x80);
        EXPECT_LT(octets.indexOf("Header."), octets.indexOf("TexteRiche"));
        EXPECT_LT(octets.indexOf("Titre"), octets.indexOf("LargeurEditeur"));
        EXPECT_LT(octets.indexOf("Aide.Boutons"), octets.indexOf("TypeCourant"));
        // With the presentation at the end, a reader that applies the values in order knows the
        // permissions before it is asked for a type, and does not fall back on another one.
        EXPECT_TRUE(octets.endsWith("TypeCourant = " + QByteArray(c.Type == TSXTypeEditeur::SXAide ? "SXAide"
                                                                   : c.Type == TSXTypeEditeur::SXAucun
                                                                       ? "SXAucun"
                                                                       : "SXConfirmation") +
                                    "\r\nend\r\n"));

        // The reader starts from the defaults, with the help form as its only permitted
        // presentation, so whatever matches the source beyond that came from the stream.
        TSXTraductionEditeur lu;
        QBuffer lecture(&octets);
        lecture.open(QIODevice::ReadOnly);
        ASSERT_TRUE(lu.LireDepuisFlux(lecture));
        EXPECT_EQ(lu.Titre(), source.Titre());
        // The foreign text holds a raw line break and groups the editor does not keep; the bytes
        // must come back as they were, not as the editor would write them.
        EXPECT_EQ(lu.RTFText(), QByteArray(c.Rtf));
        EXPECT_EQ(lu.Header(), source.Header());
        // Compared with what the source reports and not with 430 and 210, so the test does not
        // depend on a setter keeping the exact figure.
        EXPECT_EQ(lu.LargeurEditeur(), source.LargeurEditeur());
        EXPECT_EQ(lu.HauteurEditeur(), source.HauteurEditeur());
        for (int i = 0; i < NombreTypesEditeur; ++i)
            EXPECT_EQ(*lu.EditeurPossible(i), *source.EditeurPossible(i)) << i;
        // For the confirmation this also proves that its permission was read, since the type would
        // otherwise have been replaced.
        EXPECT_EQ(lu.TypeCourant(), c.Type);
        // The same text again.
        EXPECT_EQ(lu.ValeurDfm(), QString::fromLatin1(octets));
    }
}

TEST_F(TraductionEditeur, SeulUnTexteModifieEstReecrit)
{
    TSXTraductionEditeur editeur;
    // This asks for editing, but the mode the frame really takes depends on the text, as the next
    // checks show.
    editeur.SetMode(TSXModeEditeur::SXMConception);

    // A foreign text: read-only in the editor, kept byte for byte.
    editeur.SetRTFText(QByteArray(KRtfEtranger));
    EXPECT_FALSE(editeur.TexteRicheEditable());
    EXPECT_EQ(editeur.Cadre()->Mode(), TSXModeEditeur::SXMVisualisation);
    EXPECT_TRUE(editeur.Cadre()->Editeur()->isReadOnly());
    // Saving takes the content back from the editor into the properties. For a read-only text it
    // must leave the bytes alone, as rewriting them would lose the font table and the generator
    // mark.
    editeur.Enregistrer(editeur.TypeCourant());
    EXPECT_EQ(editeur.RTFText(), QByteArray(KRtfEtranger));

    // The program's own: editable; untouched it stays as read, edited it is written again.
    editeur.SetRTFText(QByteArray(KRtfSimple));
    EXPECT_TRUE(editeur.TexteRicheEditable());
    // The editing mode asked for at the start takes effect again with the new text, without a
    // second call to SetMode.
    EXPECT_EQ(editeur.Cadre()->Mode(), TSXModeEditeur::SXMConception);
    editeur.Enregistrer(editeur.TypeCourant());
    EXPECT_EQ(editeur.RTFText(), QByteArray(KRtfSimple));
    // The insertion goes through the document's cursor, which changes the content without any key
    // event; saving must notice it all the same.
    QTextCursor curseur(editeur.Cadre()->Editeur()->document());
    curseur.movePosition(QTextCursor::End);
    curseur.insertText(QStringLiteral(" Ajouté"));
    editeur.Enregistrer(editeur.TypeCourant());
    EXPECT_NE(editeur.RTFText(), QByteArray(KRtfSimple));
    // RTF writes a character outside ASCII as a backslash, an apostrophe and its hexadecimal code:
    // é is 233, or e9.
    EXPECT_TRUE(editeur.RTFText().contains("Ajout\\'e9"));
    EXPECT_TRUE(editeur.TexteRicheEditable());

    // The title typed in the help form's edit box comes back too.
    ASSERT_NE(dynamic_cast<TSXMrFicheEditeur*>(editeur.MessageFormatte()), nullptr);
    auto* fiche = static_cast<TSXMrFicheEditeur*>(editeur.MessageFormatte());
    editeur.show();
    test::TaperDansLaZone(*fiche->EditTitre(), QStringLiteral("Tapé"));
    editeur.Enregistrer(editeur.TypeCourant());
    EXPECT_EQ(editeur.Titre(), QStringLiteral("Tapé"));
}

TEST_F(TraductionEditeur, ChargeDepuisLeModuleDeLangue)
{
    // A resource as a language module holds it. In the title, #238 stands for î, so the three
    // pieces read Boîtes de message. The rich text is two strings joined by a plus sign. The
    // entries that are missing, such as the other permissions, keep their defaults, and the
    // information is permitted before it is chosen.
    const QByteArray texte = "object SXTraductionEditeur: TSXTraductionEditeur\r\n"
                             "  Left = 0\r\n"
                             "  Top = 0\r\n"
                             "  Titre = 'Bo'#238'tes de message'\r\n"
                             "  TexteRiche = \r\n"
                             "    '{\\rtf1 Les messages {\\b Information}.\\par Le bouton ' +\r\n"
                             "    '{\\i Fermer} la referme.}'\r\n"
                             "  LargeurEditeur = 400\r\n"
                             "  HauteurEditeur = 160\r\n"
                             "  Information.Possible = True\r\n"
                             "  TypeCourant = SXInformation\r\n"
                             "end\r\n";
    // Resources are stored under DFM/ followed by the name, while Charger is given the name alone.
    TModulesProcessus::Module(TModulesProcessus::ModuleProgramme())
        ->Ressources.insert(QStringLiteral("DFM/BoitesDeMessage"), texte);
    // A well-formed object of another class, to be refused in the same way as a name that does not
    // exist.
    TModulesProcessus::Module(TModulesProcessus::ModuleProgramme())
        ->Ressources.insert(QStringLiteral("DFM/Autre"), "object X: TAutreChose\r\nend\r\n");

    TSXTraductionEditeur editeur;
    EXPECT_FALSE(editeur.Charger(QStringLiteral("Absent")));
    EXPECT_FALSE(editeur.Charger(QStringLiteral("Autre")));
    // A failed load leaves the identifier empty; it is set only once a resource has been accepted.
    EXPECT_TRUE(editeur.Identifiant().isEmpty());
    ASSERT_TRUE(editeur.Charger(QStringLiteral("BoitesDeMessage")));
    EXPECT_EQ(editeur.Identifiant(), QStringLiteral("BoitesDeMessage"));
    EXPECT_EQ(editeur.Titre(), QStringLiteral("Boîtes de message"));
    EXPECT_EQ(editeur.RTFText(),
              QByteArray("{\\rtf1 Les messages {\\b Information}.\\par Le bouton {\\i Fermer} la referme.}"));
    EXPECT_EQ(editeur.TypeCourant(), TSXTypeEditeur::SXInformation);
    EXPECT_EQ(editeur.LargeurEditeur(), 400);
    EXPECT_EQ(editeur.HauteurEditeur(), 160);
    // In plain text the paragraph mark becomes a line feed, and the bold and italic groups leave
    // only their words.
    EXPECT_EQ(editeur.Cadre()->Editeur()->toPlainText(),
              QStringLiteral("Les messages Information.\nLe bouton Fermer la referme."));

    // Written back and loaded again from the module, the same content.
    const QString dfm = editeur.ValeurDfm();
    // The conversion loses nothing, since the written form is pure ASCII.
    TModulesProcessus::Module(TModulesProcessus::ModuleProgramme())
        ->Ressources.insert(QStringLiteral("DFM/Copie"), dfm.toLatin1());
    TSXTraductionEditeur copie;
    ASSERT_TRUE(copie.Charger(QStringLiteral("Copie")));
    // Comparing the written forms covers every property that is written, without naming them one
    // by one.
    EXPECT_EQ(copie.ValeurDfm(), dfm);
}

} // namespace
} // namespace orv
