// The form assistant: the help messages read from their folder, their titles (quotes, codes,
// continued lines), the help box and its design mode, and the captions that name the program.

#include "controls/dialogues/FicheTexte.h"
#include "controls/dialogues/ServiceMonsieurFiche.h"
#include "controls/dialogues/SXMrFicheEditeur.h"
#include "controls/dialogues/SXInformation.h"
#include "controls/dialogues/BoitesNCheckBox.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/BoitesMessagesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "core/objet/InformationApplication.h"
#include "platform/rtl/Cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>

namespace orv {
namespace {

// Fixture that gives each test a temporary folder of its own and writes help forms into it. A
// service constructed on that folder then reads them by identifier, which is the file name without
// its extension. The folder is deleted with the fixture.
class Aide : public test::BoitesMessagesEssai
{
protected:
    // Opening for writing empties an existing file, so a test can replace a form under the same
    // identifier. A failed assertion leaves this helper only, not the test that called it.
    void Ecrire(const QString& AIdentifiant, const QString& ATexte)
    {
        QFile f(FDossier.filePath(AIdentifiant + QStringLiteral(".dfm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The form is stored in code page 1252, so an accented letter in a title takes one byte on
        // disk and not the two of UTF-8.
        f.write(VersCp1252(ATexte));
    }
    static QString Fiche(const QString& ATitre)
    {
        // The title goes in exactly as given, without added quotes, so each case controls the
        // quoting, the character codes and even the line breaks of the value. The rest of the form
        // stays constant; its width of 350 and height of 120 are expected again when the box is
        // shown.
        return QStringLiteral("object SXTraductionEditeur: TSXTraductionEditeur\r\n  Left = 0\r\n  Titre = ") + ATitre +
               QStringLiteral("\r\n  TexteRiche = '{\\rtf1 Le texte {\\b gras}.}'\r\n  LargeurEditeur = 350\r\n"
                              "  HauteurEditeur = 120\r\n  TypeCourant = SXAide\r\nend\r\n");
    }
    QTemporaryDir FDossier;
};

TEST_F(Aide, TitresDesMessages)
{
    // Valeur is the raw text after the equals sign and Titre what must be read from it. A number
    // after # is a character code, 233 for é and 224 for à, and may stand before, between or after
    // quoted pieces. The last three cases are a bare number, an unclosed quote and stray text
    // after the string.
    const struct
    {
        const char* Valeur;
        QString Titre;
    } cas[] = {
        {"'Aide'", QStringLiteral("Aide")},
        {"'A'#233", QStringLiteral("Aé")},
        {"'D'#233'but'", QStringLiteral("Début")},
        {"#68#233'but'", QStringLiteral("Début")},
        // A doubled quote is one quote; a value continued on the next line is joined.
        {"'L''aide du cours'", QStringLiteral("L'aide du cours")},
        {"'Une aide ' +\r\n    'sur deux lignes'", QStringLiteral("Une aide sur deux lignes")},
        {"'Ann'#233'e ' +\r\n    #224' venir'", QStringLiteral("Année à venir")},
        // Not a string: no title.
        {"12", QString()},
        {"'sans fin", QString()},
        {"'Aide' x", QString()},
    };
    // One service for the whole loop while the file changes under it: each title has to come from
    // the current file, so keeping the first one read would fail from the second case on.
    TMonsieurFiche service(FDossier.path());
    for (const auto& c : cas) {
        Ecrire(QStringLiteral("Fiche"), Fiche(QString::fromUtf8(c.Valeur)));
        EXPECT_EQ(service.TitreMessageFormate(QStringLiteral("Fiche")), c.Titre) << c.Valeur;
        EXPECT_EQ(service.TitreAide(QStringLiteral("Fiche")), c.Titre) << c.Valeur;
    }
    // A form without the property gives an empty title too.
    EXPECT_EQ(TitreFicheTexte(QStringLiteral("object A: TA\r\n  Left = 0\r\nend\r\n")), QString());
}

TEST_F(Aide, IdentifiantVideOuInconnuRienNEstMontre)
{
    TMonsieurFiche service(FDossier.path());
    // Counted before the calls, so that the last check can tell whether a box was created and left
    // behind, hidden or not.
    const qsizetype avant = QApplication::allWidgets().size();
    // 0 stands for nothing shown; the test that displays a form expects 1.
    EXPECT_EQ(service.AfficherMessageFormate(QString()), 0);
    EXPECT_EQ(service.AfficherAide(QStringLiteral("Inconnu")), 0);
    // An identifier is a name, never a path.
    Ecrire(QStringLiteral("Fiche"), Fiche(QStringLiteral("'Aide'")));
    // The path climbs out of the folder and back into it, so it leads to the form just written.
    // The empty answer therefore comes from refusing the path and not from a file that does not
    // exist.
    EXPECT_EQ(service.LireMessage(QStringLiteral("../") + QFileInfo(FDossier.path()).fileName() + QStringLiteral("/Fiche")),
              QString());
    EXPECT_EQ(service.TitreAide(QStringLiteral("Inconnu")), QString());
    EXPECT_EQ(QApplication::allWidgets().size(), avant);
}

TEST_F(Aide, LeMessageDansSaBoiteDAide)
{
    Ecrire(QStringLiteral("Fiche"), Fiche(QStringLiteral("'D'#233'but'")));
    TMonsieurFiche service(FDossier.path());
    QString caption;
    QString texte;
    QSize contenu;
    test::TPiloteBoites pilote;
    // The action is queued before the call that opens the box, and it closes the box itself so
    // that the call can return. What it reads is copied to local variables and compared
    // afterwards.
    pilote.Puis([&](QWidget& w) {
        // A cast to a reference throws if the box shown is of another type, so nothing is read
        // from the wrong widget.
        auto& boite = dynamic_cast<TSXMrFicheEditeur&>(w);
        caption = boite.Caption();
        texte = boite.CadreEditeur()->Editeur()->toPlainText();
        contenu = QSize(boite.ClientWidth(), boite.ClientHeight());
        boite.CliquerBouton(TSXBDBouton::SXBFermer);
    });
    EXPECT_EQ(service.AfficherMessageFormate(QStringLiteral("Fiche")), 1);
    EXPECT_EQ(caption, QStringLiteral("Début"));
    // The rich text of the form is read back as plain text: the bold group leaves only its word.
    EXPECT_EQ(texte, QStringLiteral("Le texte gras."));
    // The size written in the form applies to the client area, without the frame and title of the
    // box.
    EXPECT_EQ(contenu, QSize(350, 120));
    // The program's own help messages are there.
    EXPECT_FALSE(TMonsieurFiche().TitreAide(QStringLiteral("BoitesDeMessage")).isEmpty());
}

TEST_F(Aide, LeModeConceptionEditeLeTitre)
{
    TSXMrFicheEditeur boite;
    boite.SetCaption(QStringLiteral("Titre"));
    EXPECT_EQ(boite.ModeEditeur(), TSXModeEditeur::SXMVisualisation);
    // The edit box for the title exists only in design mode, so callers must expect a null pointer
    // when viewing.
    EXPECT_EQ(boite.EditTitre(), nullptr);
    EXPECT_EQ(boite.CadreEditeur()->TypeEditeur(), TSXTypeEditeur::SXAide);
    boite.SetModeEditeur(TSXModeEditeur::SXMConception);
    ASSERT_NE(boite.EditTitre(), nullptr);
    EXPECT_EQ(boite.ModeEditeur(), TSXModeEditeur::SXMConception);
    // On entering design mode the edit box starts with the current caption.
    EXPECT_EQ(boite.EditTitre()->text(), QStringLiteral("Titre"));
    EXPECT_EQ(boite.EditTitre()->geometry().topLeft(), QPoint(24, 2));
    boite.show();
    // The typed text is expected to replace the old title, not to be added to it.
    test::TaperDansLaZone(*boite.EditTitre(), QStringLiteral("Nouveau titre"));
    // Leaving design mode carries the typed text over to the caption and removes the edit box.
    boite.SetModeEditeur(TSXModeEditeur::SXMVisualisation);
    EXPECT_EQ(boite.Caption(), QStringLiteral("Nouveau titre"));
    EXPECT_EQ(boite.EditTitre(), nullptr);
    // Asking for the mode already in force must change nothing: there is no edit box left to take
    // a title from, and the caption must survive.
    boite.SetModeEditeur(TSXModeEditeur::SXMVisualisation);
    EXPECT_EQ(boite.Caption(), QStringLiteral("Nouveau titre"));
}

TEST_F(Aide, LeTitreSuitLeModeEtNeRetaillePasEnLecture)
{
    TSXMrFicheEditeur boite;
    boite.SetModeEditeur(TSXModeEditeur::SXMConception);
    ASSERT_NE(boite.EditTitre(), nullptr);
    // Design mode: both the edit box and the band; the edit box answers.
    boite.SetCaption(QStringLiteral("Conçu"));
    EXPECT_EQ(boite.EditTitre()->text(), QStringLiteral("Conçu"));
    // The band is updated as well, although Caption reads the edit box in this mode.
    EXPECT_EQ(boite.Titre()->Caption(), QStringLiteral("Conçu"));
    boite.show();
    test::TaperDansLaZone(*boite.EditTitre(), QStringLiteral("Tapé"));
    // Text typed by the user counts at once, before any change of mode.
    EXPECT_EQ(boite.Caption(), QStringLiteral("Tapé"));
    // Viewing: the band answers.
    boite.SetModeEditeur(TSXModeEditeur::SXMVisualisation);
    boite.SetCaption(QStringLiteral("Vu"));
    EXPECT_EQ(boite.Caption(), QStringLiteral("Vu"));
    EXPECT_EQ(boite.Titre()->Caption(), QStringLiteral("Vu"));

    // While being read the box keeps the size it was given, whatever the title.
    const QSize taille = boite.size();
    // The odd margins make a size that fitting the box to its title is unlikely to produce, so a
    // resize would be noticed.
    boite.resize(taille + QSize(77, 55));
    boite.SetEnLecture(true);
    boite.SetCaption(QStringLiteral("Lu"));
    EXPECT_EQ(boite.size(), taille + QSize(77, 55));
    EXPECT_EQ(boite.Caption(), QStringLiteral("Lu"));
    // A short title was tried first; a longer one is the case that would push the box to widen.
    boite.SetCaption(QStringLiteral("Un titre bien plus long que la boîte ne l'était"));
    EXPECT_EQ(boite.size(), taille + QSize(77, 55));
    boite.SetEnLecture(false);
}

// The application-information service as the captions read it.
class TInformationEssai : public TObjetInterfacable, public IInformationApplication
{
public:
    ORV_INTERFACES(TObjetInterfacable, IInformationApplication)
    TypeApplicationSarvex GetTypeApplication() override { return {}; }
    TypeVersion GetVersion() override { return {}; }
    // The product, application and message names all differ, so a caption shows which of them it
    // was built from. The other methods return empty or default values.
    QString GetNomProduit() override { return QStringLiteral("Produit"); }
    QString GetNomApplication() override { return QStringLiteral("Orvanel"); }
    QString GetNomOzmMessage() override { return QStringLiteral("Orvanel messages"); }
    QString NumeroVersionEnChaine(const TypeVersion&, int32_t, const QString&) override { return {}; }
    QString GetIDNomProduit() override { return {}; }
    QString GetIDNomComposant() override { return {}; }
    QString GetNomLogicielMajFtp() override { return {}; }
    QString GetMillesime() override { return {}; }
    QString GetLangueMaj() override { return {}; }
    TypeProduitSarvex GetTypeProduitSarvex() override { return {}; }
};

TEST_F(Aide, CaptionsAvecEtSansInformationsDeLApplication)
{
    // With no information service registered, the plain information box falls back on the name of
    // the running executable, so the expected text is computed and not written out.
    const QString programme = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(TSXInformation().Caption(), QStringLiteral("Information - ") + programme);
    // The boxes with a check box have no such fallback and show their bare title.
    EXPECT_EQ(TSXInformationNCheckBox().Caption(), QStringLiteral("Information"));
    EXPECT_EQ(TSXConfirmationNCheckBox().Caption(), QStringLiteral("Confirmation"));
    // The registry is shared by the whole process, so the order matters: captions without the
    // service are checked before this line, and the service is removed at the end to keep it from
    // later tests.
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       IPtr<IInterface>(CreerPartage<TInformationEssai>().get()));
    // A new box is built for each check, after the registration. The plain box takes the
    // application name, the two others the message name.
    EXPECT_EQ(TSXInformation().Caption(), QStringLiteral("Information - Orvanel"));
    EXPECT_EQ(TSXInformationNCheckBox().Caption(), QStringLiteral("Information - Orvanel messages"));
    EXPECT_EQ(TSXConfirmationNCheckBox().Caption(), QStringLiteral("Confirmation - Orvanel messages"));
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

TEST_F(Aide, LeBoutonDAideDuTitreMontreLAideDeSonIdentifiant)
{
    Ecrire(QStringLiteral("Fiche"), Fiche(QStringLiteral("'Aide de la fiche'")));
    // Registers a help service reading the test folder, so the button finds the form written above
    // and not the program's own help.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IMonsieurFiche::IID, IPtr<IInterface>(CreerPartage<TMonsieurFiche>(FDossier.path()).get()));
    TSXInformationNCheckBox boite;
    // The title bar needs its help button before the test can look it up.
    boite.SetAide(true);
    boite.SetIdentifiantAide(QStringLiteral("Fiche"));
    TSXFlatBoutonImage* aide = boite.Titre()->ControleBouton(EnumBoutonTitre::Aide);
    // Stops the test here if the button is missing, since the next lines dereference it.
    ASSERT_NE(aide, nullptr);
    // The tooltip is the title of the help form, fetched through the registered service.
    EXPECT_EQ(aide->toolTip(), QStringLiteral("Aide de la fiche"));
    // Clearing the identifier must also clear the tooltip, so the old title does not linger.
    boite.SetIdentifiantAide(QString());
    EXPECT_EQ(aide->toolTip(), QString());
}

} // namespace
} // namespace orv
