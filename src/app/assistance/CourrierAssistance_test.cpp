// The support mail against a fake of the program's mail sending: the telephone as typed, stored,
// shown and written; the rows the mail leaves out; long description lines; the zip of the base
// made in a private folder, named from the base's name, without the journals, and with the
// users file only when the user agrees; the check of the mail server; the dialog's checks.

#include "app/assistance/CourrierAssistanceClientServeurOV.h"
#include "app/assistance/FicheEnvoiCourrierAssistance.h"
#include "app/assistance/MessagerieAssistance.h"

#include "app/archives/AccesBasesArchives.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "app/archives/LecteurZip.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Erreur.h"
#include "data/base/CycleNetBase.h"
#include "data/base/NetBase.h"
#include "data/fichier/FichierReseau.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <functional>

using namespace orv;

namespace {

// The mail sending: a server that fails as often as told, settings the user confirms or not,
// and the mails kept with the bytes of their attachments (read when sent, as the real one does).
class TMessagerieEssai : public IMessagerieAssistance
{
public:
    // Counts down at each test of the server: with 1, the first test throws and the second passes,
    // which is one turn of the settings loop.
    int EchecsServeur = 0;
    // The answer the settings dialog gives: true stands for confirmed, false for cancelled, which
    // ends the server check.
    bool ConfirmerParametres = true;
    // Editions counts dialogs shown and Ecritures counts settings stored; comparing them shows
    // whether a cancelled dialog was saved by mistake.
    int Editions = 0;
    int Ecritures = 0;
    std::vector<TCourrierHtmlEnvoye> Envoyes;
    // Contents by attachment name. They must be copied while sending, because the zip lies in a
    // folder that disappears with the mail object, before the tests look inside it.
    QMap<QString, QByteArray> PiecesLues;
    QString ProduitVersion;

    TypeParametresSmtp LireParametresSmtp() override { return {}; }
    void EcrireParametresSmtp(const TypeParametresSmtp&) override { ++Ecritures; }
    TypeParametresSmtp ParametresSmtpComplets() override { return {}; }
    // A failure is reported by throwing and success by returning quietly. The exception's text
    // reaches the user, since a later test looks for it between brackets in the message.
    void TesterClientSmtp(const TypeParametresSmtp&) override
    {
        if (EchecsServeur > 0) {
            --EchecsServeur;
            throw Exception(QStringLiteral("hôte injoignable"));
        }
    }
    bool EditerParametres(TypeParametresSmtp&) override
    {
        ++Editions;
        return ConfirmerParametres;
    }
    QString DebutHTML(const QString& ATitre) override { return QStringLiteral("<html><title>") + ATitre + QStringLiteral("</title>\r\n"); }
    QString FinHTML() override { return QStringLiteral("</html>"); }
    TStatutOu<QString> EnvoyerTout(const QString&, const QString& AProduitVersion,
                                   const std::vector<TCourrierHtmlEnvoye>& ACourriers) override
    {
        ProduitVersion = AProduitVersion;
        for (const TCourrierHtmlEnvoye& c : ACourriers) {
            Envoyes.push_back(c);
            for (const TPieceJointeCourrier& p : c.PiecesJointes) {
                QFile f(p.Chemin);
                // An attachment that cannot be opened is kept as an empty array, so it shows up as
                // a zip without entries instead of stopping the send.
                PiecesLues[p.Nom] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }
        }
        return QStringLiteral("Message envoyé.");
    }
};

// The open base: a file on disk, packed with its companion files.
class TBaseOuverteEssai : public IAccesBasesArchives
{
public:
    QString Nom;
    bool Modifiee = false;
    int Enregistrements = 0;
    QString NomBaseCourante() override { return Nom; }
    QString RepertoireBases() override { return DossierAvecSeparateur(Nom); }
    bool BaseCouranteModifiee() override { return Modifiee; }
    bool EnregistrerBaseCourante() override
    {
        ++Enregistrements;
        return true;
    }
    int32_t NombreFichiersBaseCourante() override { return 1; }
    bool ZipperBaseCourante(TCompresseurZip& AZip) override
    {
        // Uses the real packing of base files, so the entry names checked later come from the
        // program's own code; only the question of which base is open is faked.
        return TNetBase::ZipperFichiersBase(Nom, AZip, true, true, ExtensionsIgnorees());
    }
};

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper only and the
// calling test goes on. The folders of the path are created first, so nested names such as
// "Journaux/j.log" can be given directly.
void EcrireFichierAssistance(const QString& AChemin, const QByteArray& ADonnees)
{
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ADonnees);
}

// Lists the entry names of a zip held in memory, sorted so that a comparison does not depend on
// the order of packing. Bytes that do not open as a zip give an empty list.
QStringList EntreesPieceJointe(const QByteArray& AZip)
{
    // QBuffer works on a byte array it can modify, hence the local copy of the constant argument;
    // the copy has to outlive the buffer and the reader.
    QByteArray copie = AZip;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    TLecteurZip l(&tampon);
    QStringList r;
    if (!l.Ouvrir())
        return r;
    for (const TEntreeZip& e : l.Entrees())
        r.append(e.Nom);
    r.sort();
    return r;
}

class CourrierAssistance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Contexte.Messagerie = &Messagerie;
        Contexte.Bases = &Base;
        // Named here but not created: making the folder is left to the mail object under test.
        Contexte.DossierTemporaire = FDir.filePath(QStringLiteral("temp"));
        // Hands back a null progress window, so every test in this fixture also checks that a mail
        // can be prepared without one.
        Contexte.CreerPatience = [](const QString&, TSXPatienceOptions) { return IPtr<IProgression>(); };
        // Answers message boxes in place of the user. Information boxes get OK, while
        // confirmations are recorded in Questions and take the next scripted answer, in the order
        // asked. With Reponses = {mrNo, mrYes}, the first question is refused and the second
        // accepted.
        Messages.Reponse = [this](const test::TMessageEnregistre& AMessage) {
            if (AMessage.Type != TOzMMsgDlgType::MDTConfirmation)
                return mrOk;
            Questions << AMessage.Message;
            // An unscripted question is refused, which also avoids reading the front of an empty
            // queue.
            if (Reponses.empty())
                return mrNo;
            const int32_t r = Reponses.front();
            Reponses.pop_front();
            return r;
        };
    }
    // Builds a path inside the test's own folder; the file itself is not created, which the tests
    // of absent bases rely on.
    QString Chemin(const QString& ANom) const { return FDir.filePath(ANom); }
    // A mail with every required field.
    void Remplir(TCourrierAssistance& ACourrier)
    {
        ACourrier.FDescription = {QStringLiteral("La base ne s'ouvre plus.")};
        ACourrier.FNomExpediteur = QStringLiteral("M. Martin");
        ACourrier.SetTelephone(QStringLiteral("01 23 45 67 89"));
        ACourrier.FEMailContact = QStringLiteral("assistance@exemple.fr");
    }

    // Contexte holds pointers to Messagerie and Base, so both are declared before it and are
    // destroyed after it.
    QTemporaryDir FDir;
    TMessagerieEssai Messagerie;
    TBaseOuverteEssai Base;
    TContexteAssistance Contexte;
    test::TEnregistreurMessages Messages;
    QStringList Questions;
    std::deque<int32_t> Reponses;
};

} // namespace

// Follows one number through its forms: ten digits stored, ten digits and two trailing blanks for
// the masked field, pairs followed by blanks in the mail.
TEST_F(CourrierAssistance, LeTelephoneEstGardeAfficheEtEcritParPaires)
{
    TCourrierAssistanceClientServeurOV courrier(Contexte);
    courrier.Init();
    TFicheEnvoiCourrierAssistance fiche;
    fiche.Init(&courrier, false);
    fiche.show();
    QApplication::processEvents();
    // Clicked, typed from its start and left by Tab.
    ASSERT_TRUE(test::CliquerPourRetaper(*fiche.EditTelephone, *fiche.EditTelephone));
    // The click may leave the caret anywhere in the mask; Home makes the digits fill it from the
    // first place.
    QTest::keyClick(fiche.EditTelephone, Qt::Key_Home);
    QTest::keyClicks(fiche.EditTelephone, QStringLiteral("0123456789"));
    // Leaving the field is what stores the number, since the form reads the telephone on
    // editingFinished and not at each key.
    QTest::keyClick(fiche.EditTelephone, Qt::Key_Tab);
    EXPECT_FALSE(fiche.EditTelephone->hasFocus());
    EXPECT_EQ(courrier.FTelephone, QStringLiteral("0123456789"));
    EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(courrier.FTelephone), QStringLiteral("0123456789  "));
    // Blanks are removed before comparing because the mask puts its own between the pairs.
    EXPECT_EQ(fiche.EditTelephone->text().remove(QLatin1Char(' ')), QStringLiteral("0123456789"));
    EXPECT_EQ(courrier.TelephoneParPaires(), QStringLiteral("01 23 45 67 89 "));
    EXPECT_TRUE(courrier.CorpsHtml().contains(QStringLiteral("<B>01 23 45 67 89 </B>")));
    // A number made of blanks is shown as an empty string and is not padded like a real one.
    EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(QStringLiteral("   ")), QString());

    // The switchboard button.
    EXPECT_TRUE(fiche.RBDirect->Checked());
    // One click has two effects to check: the handler clears the flag in the mail, and the group
    // unchecks the other button.
    test::CliquerCase(*fiche.RBStandard);
    EXPECT_FALSE(courrier.FTelephoneDirect);
    EXPECT_FALSE(fiche.RBDirect->Checked());
    EXPECT_TRUE(courrier.CorpsHtml().contains(QStringLiteral("Ligne standard :")));
}

TEST_F(CourrierAssistance, LeCourrierLaisseDeCoteLesLignesVides)
{
    TCourrierAssistanceOV courrier(Contexte);
    courrier.Init();
    Remplir(courrier);
    courrier.FInformationClient.NumeroClient = QStringLiteral("C-42");
    // Three blanks must count as an empty field, otherwise the mail would show a row with a title
    // and no value.
    courrier.FNomEtablissement = QStringLiteral("   ");
    QString html = courrier.CorpsHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("Établissement")));
    EXPECT_FALSE(html.contains(QStringLiteral("Contact :")));
    EXPECT_TRUE(html.contains(QStringLiteral("<TD><B>C-42</B></TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Ligne directe :")));
    EXPECT_TRUE(courrier.Sujet().endsWith(QStringLiteral(" - Client : C-42 - SAV")));

    // The markup characters in this name must arrive as entities; left raw, "<Pasteur>" would be
    // taken for a tag and vanish from the mail.
    courrier.FNomEtablissement = QStringLiteral("Lycée <Pasteur> & Cie");
    courrier.FNomContact = QStringLiteral("Mme Durand");
    courrier.FTelephoneDirect = false;
    html = courrier.CorpsHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("<TD><B>Lycée &lt;Pasteur&gt; &amp; Cie</B></TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<TD><B>Mme Durand</B></TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Ligne standard :")));

    // A long line of the description is cut at a blank, within what mail servers accept; the
    // letters ASCII cannot carry become entities.
    QString longue;
    // Nine characters a turn, so the loop stops at 278 turns and 2502 characters. The entities
    // lengthen it further: "&#232;" takes six characters for one letter, giving at least 278 x 14
    // = 3892, well over one line.
    while (longue.size() < 2500)
        longue += QStringLiteral("problème ");
    courrier.FDescription = {longue, QStringLiteral("<fin>")};
    html = courrier.CorpsHtml();
    // The limit is checked on the finished HTML, after escaping, because a cut made on the raw
    // text could grow past 998 once its letters become entities.
    for (const QString& l : html.split(QStringLiteral("\r\n")))
        EXPECT_LE(l.size(), 998) << l.left(60).toStdString() << " ... " << l.right(60).toStdString();
    // Both spellings of the entity mean the same letter, so the test accepts either.
    EXPECT_TRUE(html.contains(QStringLiteral("probl&#232;me")) || html.contains(QStringLiteral("probl&egrave;me")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;fin&gt;")));
    // With a limit of 8 the cut falls on the blank after "bbb", and the line break replaces that
    // blank.
    EXPECT_EQ(CouperLignesLongues(QStringLiteral("aaa bbb ccc"), 8), QStringLiteral("aaa bbb\r\nccc"));
    // Without a blank to cut at, the text is split at the limit itself: 4, 4 and 2 characters.
    EXPECT_EQ(CouperLignesLongues(QStringLiteral("aaaaaaaaaa"), 4), QStringLiteral("aaaa\r\naaaa\r\naa"));
}

// The base exists and is open, so the unticked box alone explains why nothing is packed and no
// question is asked.
TEST_F(CourrierAssistance, SansBaseCocheeLeCourrierPartSansPieceJointe)
{
    EcrireFichierAssistance(Chemin(QStringLiteral("lycee.orv")), "BASE");
    Base.Nom = Chemin(QStringLiteral("lycee.orv"));
    TCourrierAssistanceClientServeurOV courrier(Contexte);
    courrier.Init();
    // Init takes the open base as the proposed one; a test wanting another base must therefore set
    // FNomBase after Init.
    EXPECT_EQ(courrier.FNomBase, Base.Nom);
    Remplir(courrier);
    courrier.FAvecBase = false;
    ASSERT_TRUE(courrier.EnvoyerApresFiche());
    ASSERT_EQ(Messagerie.Envoyes.size(), 1u);
    EXPECT_TRUE(Messagerie.Envoyes[0].PiecesJointes.empty());
    EXPECT_EQ(Messagerie.Envoyes[0].Destinataire, QStringLiteral("<assistance@exemple.fr>"));
    EXPECT_TRUE(QDir(courrier.RepertoireTemp()).entryList(QDir::Files).isEmpty()); // nothing packed
    EXPECT_TRUE(Questions.isEmpty());
}

TEST_F(CourrierAssistance, LaBaseOuverteEstZippeeSansJournauxNiUtilisateursSansAccord)
{
    // The blank and the accent are there on purpose: the attachment's name is reduced to
    // "Mon_lycee_2024.zip", while the entries inside keep the original spelling.
    const QString base = Chemin(QStringLiteral("Mon lycée 2024.orv"));
    EcrireFichierAssistance(base, "BASE");
    EcrireFichierAssistance(Chemin(QStringLiteral("Mon lycée 2024/Documents joints/a.txt")), "doc");
    EcrireFichierAssistance(Chemin(QStringLiteral("Mon lycée 2024/Journaux/j.log")), "journal");
    EcrireFichierAssistance(Chemin(QStringLiteral("programme/Orvanel2011.profils")), "mots de passe");
    Base.Nom = base;
    // An unsaved change is what brings up the first of the three questions, whether to save the
    // base.
    Base.Modifiee = true;
    // The users file lies outside the base's folder, so it can enter the zip only through its own
    // question and not with the annex files.
    Contexte.NomFichierUtilisateurs = Chemin(QStringLiteral("programme/Orvanel2011.profils"));

    const struct
    {
        int32_t Utilisateurs;
        bool Attendu;
    } cas[] = {{mrNo, false}, {mrYes, true}};
    // Both rounds share the fixture, so the mails, attachments and questions of the first are
    // cleared before the second is counted.
    for (const auto& c : cas) {
        Messagerie.Envoyes.clear();
        Messagerie.PiecesLues.clear();
        Questions.clear();
        // Declared outside the inner block, so the path is still known after the mail object is
        // destroyed and its folder can be looked for.
        QString temporaire;
        {
            TCourrierAssistanceClientServeurOV courrier(Contexte);
            courrier.Init();
            Remplir(courrier);
            temporaire = courrier.RepertoireTemp();
            ASSERT_FALSE(temporaire.isEmpty());
            // Private to the user, under the folder handed in.
            struct stat infos{};
            ASSERT_EQ(::stat(QFile::encodeName(temporaire).constData(), &infos), 0);
            // The mask 0077 keeps the permission bits of the group and of others; zero means the
            // owner alone has access, as with mode 0700.
            EXPECT_EQ(infos.st_mode & 0077, 0u);
            EXPECT_TRUE(temporaire.startsWith(Contexte.DossierTemporaire));
            // Save: no; annex files: yes; users file: as the case says.
            Reponses = {mrNo, mrYes, c.Utilisateurs};
            ASSERT_TRUE(courrier.EnvoyerApresFiche());
        }
        EXPECT_FALSE(QFileInfo::exists(temporaire)); // gone with the mail object
        ASSERT_EQ(Questions.size(), 3);
        EXPECT_TRUE(Questions[2].contains(QStringLiteral("Orvanel2011.profils")));
        // The base was modified but the save was refused, so the packing must go ahead without
        // having saved it.
        EXPECT_EQ(Base.Enregistrements, 0);
        ASSERT_EQ(Messagerie.Envoyes.size(), 1u);
        ASSERT_EQ(Messagerie.Envoyes[0].PiecesJointes.size(), 1u);
        EXPECT_EQ(Messagerie.Envoyes[0].PiecesJointes[0].Nom, QStringLiteral("Mon_lycee_2024.zip"));
        QStringList attendues{QStringLiteral("Mon lycée 2024.orv"), QStringLiteral("Mon lycée 2024/Documents joints/a.txt")};
        if (c.Attendu)
            attendues << QStringLiteral("Orvanel2011.profils");
        // EntreesPieceJointe returns sorted names, so the expected list needs the same order for
        // the two to compare equal.
        attendues.sort();
        EXPECT_EQ(EntreesPieceJointe(Messagerie.PiecesLues.value(QStringLiteral("Mon_lycee_2024.zip"))), attendues);
    }
}

TEST_F(CourrierAssistance, UneBaseTenueAilleursNePartPas)
{
    const QString autre = Chemin(QStringLiteral("autre.orv"));
    EcrireFichierAssistance(autre, "BASE");
    // Keeps the file open for reading and writing until the end of the test, so the packing meets
    // a base in use elsewhere.
    TFichierReseau tenu(autre, TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, false, false);
    TCourrierAssistanceClientServeurOV courrier(Contexte);
    courrier.Init();
    Remplir(courrier);
    courrier.FNomBase = autre;
    EXPECT_FALSE(courrier.EnvoyerApresFiche());
    // A base that cannot be packed stops the whole send: the mail does not leave without its
    // attachment.
    EXPECT_TRUE(Messagerie.Envoyes.empty());
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Archivage impossible"));
}

TEST_F(CourrierAssistance, LeServeurEstVerifieAvantLaFiche)
{
    int fiches = 0;
    // Takes the place of the dialog: fills the required fields and returns true, as a user closing
    // it with the send button would. The counter tells whether it was reached at all.
    Contexte.ExecuterFiche = [&](TCourrierAssistanceClientServeurOV& ACourrier) {
        ++fiches;
        ACourrier.FDescription = {QStringLiteral("Question")};
        ACourrier.FNomExpediteur = QStringLiteral("M. Martin");
        ACourrier.SetTelephone(QStringLiteral("0123456789"));
        ACourrier.FEMailContact = QStringLiteral("assistance@exemple.fr");
        ACourrier.FAvecBase = false;
        return true;
    };
    // One failure, settings confirmed, then the server answers.
    Messagerie.EchecsServeur = 1;
    EXPECT_TRUE(TCourrierAssistanceClientServeurOV::Lancer(Contexte));
    // The first test of the server throws, the settings are shown and stored once, and the second
    // test passes, so the dialog opens once.
    EXPECT_EQ(Messagerie.Editions, 1);
    EXPECT_EQ(Messagerie.Ecritures, 1);
    EXPECT_EQ(fiches, 1);
    EXPECT_TRUE(Messages.Messages.first().Message.startsWith(
        QStringLiteral("La connexion avec le serveur SMTP a échoué (hôte injoignable).")));
    EXPECT_EQ(Messagerie.Envoyes.size(), 1u);

    // The settings dialog cancelled: no form, no mail.
    Messagerie.EchecsServeur = 1;
    Messagerie.ConfirmerParametres = false;
    // Same failure, but the settings are refused: the check gives up after one test, and the
    // counts below stay at the values of the first part.
    EXPECT_FALSE(TCourrierAssistanceClientServeurOV::Lancer(Contexte));
    EXPECT_EQ(fiches, 1);
    EXPECT_EQ(Messagerie.Envoyes.size(), 1u);
}

TEST_F(CourrierAssistance, LaFicheNeSeFermeQueChampsRemplis)
{
    TCourrierAssistanceClientServeurOV courrier(Contexte);
    courrier.Init();
    TFicheEnvoiCourrierAssistance fiche;
    fiche.Init(&courrier, false);
    fiche.show();
    QApplication::processEvents();
    EXPECT_FALSE(fiche.CBAvecBase->isEnabled()); // no base named
    // Each step fills one more field, then gives the code expected from the check at that point.
    // The steps build on one another: with the description typed, the missing sender gives 3, and
    // the last step leaves nothing missing and gives 0.
    const struct
    {
        std::function<void()> Saisir;
        int32_t Code;
    } etapes[] = {
        {[&] {}, 2},
        {[&] { test::TaperDansLeMemo(*fiche.MemoDescription, QStringLiteral("Rien ne va.")); }, 3},
        {[&] { test::TaperDansLaZone(*fiche.EditNomExpediteur, QStringLiteral("M. Martin")); }, 4},
        {[&] {
             ASSERT_TRUE(test::CliquerPourRetaper(*fiche.EditTelephone, *fiche.EditTelephone));
             QTest::keyClick(fiche.EditTelephone, Qt::Key_Home);
             QTest::keyClicks(fiche.EditTelephone, QStringLiteral("0123456789"));
             QTest::keyClick(fiche.EditTelephone, Qt::Key_Tab);
         },
         5},
        {[&] { test::TaperDansLaZone(*fiche.EditEmailDest, QStringLiteral("assistance@exemple.fr")); }, 0},
    };
    for (const auto& e : etapes) {
        e.Saisir();
        // Counted before the click, so that exactly one new message can be attributed to this
        // attempt.
        const qsizetype avant = Messages.Messages.size();
        // Valider closes the form only once every field it needs is filled.
        test::CliquerBouton(*fiche.BtnValider);
        EXPECT_EQ(fiche.isVisible(), e.Code != 0) << e.Code;
        if (e.Code != 0) {
            EXPECT_EQ(courrier.VerificationConformiteInfos(), e.Code);
            ASSERT_EQ(Messages.Messages.size(), avant + 1);
            // Codes 2 to 5 share this text; the code, checked above, is what tells the missing
            // field.
            EXPECT_EQ(Messages.Messages.last().Message, QStringLiteral("Un des champs obligatoires n'est pas rempli."));
        }
    }
    EXPECT_EQ(courrier.FNomExpediteur, QStringLiteral("M. Martin"));
    EXPECT_EQ(courrier.FDescription, QStringList{QStringLiteral("Rien ne va.")});

    // A base that does not exist: refused when typed, and when sending. The form, closed by the
    // last Valider, is shown again.
    fiche.show();
    QApplication::processEvents();
    const auto taperLeFichier = [&fiche](const QString& AChemin) {
        test::TaperDansLaZone(*fiche.EditNomFichier, AChemin);
        QTest::keyClick(fiche.EditNomFichier, Qt::Key_Tab);
    };
    taperLeFichier(Chemin(QStringLiteral("absente.orv")));
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Base de données inexistante !"));
    // The refused name is replaced by the one the mail still holds, which is empty here.
    EXPECT_TRUE(fiche.EditNomFichier->text().isEmpty());
    // Written straight into the mail to get past the check made by the field, so that the one made
    // on sending is reached.
    courrier.FNomBase = Chemin(QStringLiteral("absente.orv"));
    test::CliquerBouton(*fiche.BtnValider);
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_EQ(Messages.Messages.last().Titre, QStringLiteral("Envoi impossible !"));
    EcrireFichierAssistance(Chemin(QStringLiteral("presente.orv")), "BASE");
    taperLeFichier(Chemin(QStringLiteral("presente.orv")));
    EXPECT_EQ(courrier.FNomBase, Chemin(QStringLiteral("presente.orv")));
    // Accepting an existing base also enables the box that was disabled when the form opened
    // without one.
    EXPECT_TRUE(fiche.CBAvecBase->isEnabled());
    test::CliquerBouton(*fiche.BtnValider);
    EXPECT_FALSE(fiche.isVisible());
}
