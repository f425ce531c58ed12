/*
 * Checks the written mail in two ways: against exact text, for what must hold character for
 * character, and through a Python mail reader that parses the same text, for what a recipient's
 * program would see. Parametres and Remplir give fixed settings, date and identifier so that the
 * expected text does not vary; Lire runs the reader and fails the test on an error or defect it
 * reports. The tests go from the page alone to recipients, attachments, dates, entities, refused
 * values and at last images in the body.
 */
#include "mail/mime/CourrierHtml.h"
#include "mail/mime/CourrierImagesHtml.h"
#include "mail/mime/DateRfc822.h"
#include "mail/mime/EntitesHtml.h"
#include "mail/reglages/ParametresSmtp.h"
#include "mail/testing/CourrierLuEssai.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orv;
using TD = TCourrierHtml::TypeDestinataire;

namespace {

// AdresseReponse stays empty, so mails written with these settings carry no Reply-To until a test
// sets one.
TypeParametresSmtp Parametres()
{
    TypeParametresSmtp p;
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
    return p;
}

void Remplir(TCourrierHtml& ACourrier)
{
    ACourrier.SetTitre(QStringLiteral("Réunion des professeurs"));
    ACourrier.SetNomMailer(QStringLiteral("Orvanel 1.0"));
    ACourrier.SetIdentifiant(QStringLiteral("abc@orvanel"));
    ACourrier.SetDateRfc822(QStringLiteral("Tue, 04 Jun 2024 14:05:09 +0200"));
}

QJsonObject Lire(const QString& ATexte)
{
    // toLatin1 loses nothing as long as the written mail is ASCII, which the encoding of its
    // headers and page is there to ensure.
    const QJsonObject lu = test::LireCourrierAvecPython(ATexte.toLatin1());
    // These are EXPECT and not ASSERT because a failed ASSERT returns without a value, which a
    // function giving back an object cannot do.
    EXPECT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
    EXPECT_TRUE(lu.value("defauts").toArray().isEmpty()) << QJsonValue(lu.value("defauts")).toArray().size();
    return lu;
}

// The addresses as the reader gives them: a name (empty when none) and an address each.
QJsonArray Adresses(std::initializer_list<std::pair<QString, QString>> AAdresses)
{
    QJsonArray r;
    for (const auto& [nom, adresse] : AAdresses)
        r.append(QJsonArray{nom, adresse});
    return r;
}

bool Ascii(const QString& ATexte)
{
    for (const QChar c : ATexte)
        if (c.unicode() > 127)
            return false;
    return true;
}

} // namespace

TEST(CourrierHtml, PageSeuleTexteDeReference)
{
    TCourrierHtml c(QStringLiteral("SEP"));
    Remplir(c);
    c.AjouterDestinataire(TCourrierHtml::FormerAdresseEMail("Hélène", "Durand", "h.durand@lycee.fr"), TD::Direct);
    c.SetContenuHtml(TCourrierHtml::DebutHTML(QStringLiteral("Réunion & co")) + QStringLiteral("<p>L'été à 10 €</p>\r\n")
                     + TCourrierHtml::FinHTML());
    const TStatutOu<QString> s = c.EntetesEtContenu(Parametres());
    ASSERT_TRUE(s) << s.Message().toStdString();
    const QString texte = s.Valeur();
    // Headers write "é" as =C3=A9 inside encoded words, the page as "&eacute;". A name is encoded
    // whole, its space as =20, while in the subject just the accented word is. SEP appears
    // nowhere, because both multiparts hold a single part.
    const QString attendu = QStringLiteral(
        "MIME-Version: 1.0\r\n"
        "Content-Type: text/html;\r\n"
        "\tcharset=\"us-ascii\"\r\n"
        "Content-Transfer-Encoding: 7bit\r\n"
        "From: \"Vie scolaire\" <vs@lycee.fr>\r\n"
        "TO: =?utf-8?Q?H=C3=A9l=C3=A8ne=20Durand?= <h.durand@lycee.fr>\r\n"
        "Subject: =?utf-8?Q?R=C3=A9union?= des professeurs\r\n"
        "Date: Tue, 04 Jun 2024 14:05:09 +0200\r\n"
        "X-Mailer: Orvanel 1.0\r\n"
        "Message-ID: <abc@orvanel>\r\n"
        "\r\n"
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
        "<html>\r\n"
        "  <head>\r\n"
        "    <meta http-equiv=\"Content-Type\"\r\n"
        "          content=\"text/html; charset=us-ascii\">\r\n"
        "    <title>R&eacute;union &amp; co</title>\r\n"
        "  </head>\r\n"
        "  <body>\r\n"
        "<p>L'&eacute;t&eacute; &agrave; 10 &euro;</p>\r\n"
        "  </body>\r\n"
        "</html>\r\n");
    EXPECT_EQ(texte.toStdString(), attendu.toStdString());

    const QJsonObject lu = Lire(texte);
    EXPECT_EQ(lu["sujet"].toString(), QStringLiteral("Réunion des professeurs"));
    EXPECT_EQ(lu["de"].toArray(), Adresses({{"Vie scolaire", "vs@lycee.fr"}}));
    EXPECT_EQ(lu["a"].toArray(), Adresses({{QStringLiteral("Hélène Durand"), "h.durand@lycee.fr"}}));
    EXPECT_EQ(lu["type"].toString(), "text/html");
    const QJsonObject page = lu["html"].toObject();
    EXPECT_EQ(page["titre"].toString(), QStringLiteral("Réunion & co"));
    EXPECT_TRUE(page["texte"].toString().contains(QStringLiteral("L'été à 10 €")));
}

TEST(CourrierHtml, DestinatairesDirectsEtEnCopie)
{
    TCourrierHtml c(QStringLiteral("SEP"));
    Remplir(c);
    c.AjouterDestinataire(QStringLiteral("a@lycee.fr"), TD::Direct);
    c.AjouterDestinataire(QStringLiteral("\"Élève B\" <b@lycee.fr>"), TD::Direct);
    c.AjouterDestinataire(QStringLiteral("c@lycee.fr"), TD::Direct);
    c.AjouterDestinataire(QStringLiteral("d@lycee.fr"), TD::EnCopie);
    c.AjouterDestinataire(QStringLiteral("cache@lycee.fr"), TD::EnCopieCachee);
    // The same address directly and as a hidden copy is one envelope recipient.
    c.AjouterDestinataire(QStringLiteral("\"A\" <a@lycee.fr>"), TD::EnCopieCachee);
    c.SetContenuHtml(QStringLiteral("<p>x</p>"));
    const QString texte = c.EntetesEtContenu(Parametres()).Valeur();
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\nTO: a@lycee.fr,\r\n"
                                              "\t=?utf-8?Q?=C3=89l=C3=A8ve=20B?= <b@lycee.fr>,\r\n"
                                              "\tc@lycee.fr\r\n"
                                              "CC: d@lycee.fr\r\n"
                                              "Subject: ")))
        << texte.toStdString();
    // Hidden copies must leave no trace in the text, neither address nor header name; the envelope
    // checked next is where they appear.
    EXPECT_FALSE(texte.contains(QStringLiteral("cache@")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Bcc"), Qt::CaseInsensitive));
    // Six recipients give five addresses. "c@" sorts before "cache@" because "@" comes before the
    // letters in character order.
    EXPECT_EQ(c.AdressesDestinataires().Valeur(),
              (QStringList{"a@lycee.fr", "b@lycee.fr", "c@lycee.fr", "cache@lycee.fr", "d@lycee.fr"}));

    const QJsonObject lu = Lire(texte);
    EXPECT_EQ(lu["a"].toArray(), Adresses({{"", "a@lycee.fr"}, {QStringLiteral("Élève B"), "b@lycee.fr"}, {"", "c@lycee.fr"}}));
    EXPECT_EQ(lu["cc"].toArray(), Adresses({{"", "d@lycee.fr"}}));

    // Without a reply address no Reply-To; with one, after From.
    EXPECT_FALSE(texte.contains(QStringLiteral("Reply-To")));
    TypeParametresSmtp p = Parametres();
    p.AdresseReponse = QStringLiteral("secretariat@lycee.fr");
    EXPECT_TRUE(c.EntetesEtContenu(p).Valeur().contains(QStringLiteral("From: \"Vie scolaire\" <vs@lycee.fr>\r\n"
                                                              "Reply-To: secretariat@lycee.fr\r\nTO: ")));
}

TEST(CourrierHtml, FormesDeLAdresse)
{
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("Jean", "Dupont", "j@l.fr"), "\"Jean Dupont\" <j@l.fr>");
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("", "Dupont", "j@l.fr"), "\"Dupont\" <j@l.fr>");
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("Jean", "", "j@l.fr"), "\"Jean\" <j@l.fr>");
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("", "", "j@l.fr"), "<j@l.fr>");
    EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("", "Le \"Bon\" \\ Coin", "j@l.fr"), "\"Le \\\"Bon\\\" \\\\ Coin\" <j@l.fr>");
}

TEST(CourrierHtml, PiecesJointes)
{
    struct Cas
    {
        const char* Nom;
        const char* Extension;
        const char* Type;
        const char* NomEcrit;
    };
    // The first name has two dots, so its extension is "final.pdf" and its type the general one.
    // "PDF" in capitals gets the general type as well, unlike "pdf". The fifth name sets the
    // eleven removed characters one by one between twelve letters, so a character wrongly kept
    // shows at once.
    const Cas cas[] = {
        {"Emploi du temps.final.pdf", "final.pdf", "application/octet-stream", "Emploi_du_temps.final.pdf"},
        {"Relevé.PDF", "PDF", "application/octet-stream", "Relev.PDF"},
        {"notes.pdf", "pdf", "application/pdf", "notes.pdf"},
        {"plan.jpeg", "jpeg", "image/jpeg", "plan.jpeg"},
        {"a?b*c,d\"e~f/g\\h<i>j:k|l.txt", "txt", "text/plain", "abcdefghijkl.txt"},
        {"sans extension", "", "application/octet-stream", "sans_extension"},
    };
    TCourrierHtml c(QStringLiteral("SEP"));
    Remplir(c);
    c.AjouterDestinataire(QStringLiteral("a@lycee.fr"), TD::Direct);
    c.SetContenuHtml(QStringLiteral("<p>Ci-joint.</p>"));
    QList<QByteArray> contenus;
    for (const Cas& cas1 : cas) {
        const QString nom = QString::fromUtf8(cas1.Nom);
        EXPECT_EQ(TCourrierHtml::ExtraireExtension(nom).toStdString(), cas1.Extension);
        // The name repeated 20 times gives at least 180 bytes, thus 240 base64 characters, more
        // than one encoded line holds; as the bytes differ from file to file, swapped parts would
        // be noticed.
        QByteArray octets = QByteArray(cas1.Nom).repeated(20);
        contenus << octets;
        // The buffer and its bytes die at the end of the turn, so the test also shows that
        // AjouterPieceJointe reads the stream at once.
        QBuffer flux(&octets);
        ASSERT_TRUE(flux.open(QIODevice::ReadOnly));
        const TObjetMime* partie = c.AjouterPieceJointe(&flux, nom);
        const QString ecrit = QString::fromLatin1(cas1.NomEcrit);
        EXPECT_EQ(partie->Entetes(), (QStringList{QStringLiteral("Content-Type: %1; name=\"%2\"").arg(cas1.Type, ecrit),
                                                   "Content-Transfer-Encoding: base64", "Content-Description: " + ecrit,
                                                   QStringLiteral("Content-Disposition: attachment; filename=\"%1\"").arg(ecrit)}));
    }
    // A part made without a stream is left for the caller to fill.
    EXPECT_TRUE(c.AjouterPieceJointe(nullptr, QStringLiteral("vide.txt"))->Contenu().isEmpty());

    const QString texte = c.EntetesEtContenu(Parametres()).Valeur();
    EXPECT_TRUE(Ascii(texte));
    EXPECT_TRUE(texte.contains(QStringLiteral("Content-Disposition: attachment;\r\n\tfilename=\"Emploi_du_temps.final.pdf\"\r\n")));
    // With attachments and no image, the mail is multipart/mixed and its first part the page itself.
    EXPECT_TRUE(texte.startsWith(QStringLiteral("MIME-Version: 1.0\r\nContent-Type: multipart/mixed;\r\n\tboundary=\"SEP\"\r\n")));
    // Corps holds the page alone and folds away, so its own boundary must not be written.
    EXPECT_FALSE(texte.contains(QStringLiteral("SEP_Corps")));
    const QJsonObject lu = Lire(texte);
    EXPECT_EQ(lu["type"].toString(), "multipart/mixed");
    const QJsonArray parties = lu["parties"].toArray();
    // Six files, the page before them and the empty "vide.txt" after them make 8 parts.
    ASSERT_EQ(parties.size(), qsizetype(std::size(cas)) + 2);
    EXPECT_EQ(parties[0].toObject()["type"].toString(), "text/html");
    for (size_t i = 0; i < std::size(cas); ++i) {
        const QJsonObject p = parties[qsizetype(i) + 1].toObject();
        EXPECT_EQ(p["type"].toString().toStdString(), cas[i].Type);
        EXPECT_EQ(p["nom"].toString().toStdString(), cas[i].NomEcrit);
        EXPECT_EQ(p["disposition"].toString(), "attachment");
        EXPECT_EQ(QByteArray::fromBase64(p["octets"].toString().toLatin1()), contenus[qsizetype(i)]);
    }
}

// Qt counts seconds east of UTC and Decalage minutes west, hence the minus sign and the division
// by 60 in the last check; its January and July dates reach both halves of the year.
TEST(CourrierHtml, ZonesDesDates)
{
    using E = TypeFuseauHoraire::TypeEtat;
    // The numbers are minutes to add to local time to reach UTC, so zones to the east are
    // negative. Ete adds the last one: -60 and -60 give -120, written "+0200"; 210 and -60 give
    // 150, written "-0230". Inconnu leaves out both corrections, so the 10 of its case does not
    // show, and Illisible gives "+0000" although its base is -60.
    struct Cas
    {
        TypeFuseauHoraire Fuseau;
        const char* Zone;
    };
    const Cas cas[] = {
        {{E::Ete, -60, 0, -60}, "+0200"},
        {{E::Standard, -60, 0, -60}, "+0100"},
        {{E::Standard, 300, 0, -60}, "-0500"},
        {{E::Inconnu, 300, 10, -60}, "-0500"},
        {{E::Ete, 210, 0, -60}, "-0230"},
        {{E::Standard, 0, 0, -60}, "+0000"},
        {{E::Illisible, -60, 0, -60}, "+0000"},
        {{E::Standard, -345, 0, 0}, "+0545"},
    };
    const QDateTime local(QDate(2024, 6, 4), QTime(14, 5, 9));
    for (const Cas& c : cas)
        EXPECT_EQ(TCourrierHtml::GetDateRfc822(local, c.Fuseau).toStdString(),
                  std::string("Tue, 04 Jun 2024 14:05:09 ") + c.Zone);
    // English names whatever the language, day and month on two digits.
    EXPECT_EQ(DateRfc822(QDateTime(QDate(2023, 1, 1), QTime(0, 0, 0)), {E::Standard, -60, 0, -60}),
              "Sun, 01 Jan 2023 00:00:00 +0100");
    EXPECT_EQ(DateRfc822(QDateTime(QDate(2025, 12, 27), QTime(23, 59, 58)), {}), "Sat, 27 Dec 2025 23:59:58 +0000");
    // The machine's zone agrees with the offset Qt gives for the same local time.
    for (const QDateTime& d : {QDateTime(QDate(2024, 1, 15), QTime(12, 0)), QDateTime(QDate(2024, 7, 15), QTime(12, 0))})
        EXPECT_EQ(FuseauHoraireSysteme(d).Decalage(), -d.offsetFromUtc() / 60);
}

TEST(CourrierHtml, EntitesDeLaPage)
{
    TCourrierHtml c(QStringLiteral("SEP"));
    // One character of each kind: "é" and "€" have named entities, U+015D has none and takes its
    // number 349, and U+1F600, two QChars long, must give the single number 128512. The "&amp;"
    // already there must not be escaped a second time.
    c.SetContenuHtml(QStringLiteral("<p title=\"é\">é € \u015D &amp; \U0001F600</p>"));
    EXPECT_EQ(c.SectionHtml()->Contenu(),
              QStringLiteral("<p title=\"&eacute;\">&eacute; &euro; &#349; &amp; &#128512;</p>"));
    EXPECT_EQ(c.ContenuHtml(), QStringLiteral("<p title=\"é\">é € \u015D &amp; \U0001F600</p>"));
    // A page holding a stray ampersand reads back as stored.
    c.SetContenuHtml(QStringLiteral("AT&T é"));
    // "&T" cannot be read as an entity, so the whole page comes back as stored and even "&eacute;"
    // is left encoded.
    EXPECT_EQ(c.ContenuHtml(), QStringLiteral("AT&T &eacute;"));
}

TEST(CourrierHtml, LaTableHtml401)
{
    EXPECT_EQ(TEntitesHtml::NombreEntites(), 252);
    // Python's table of the HTML 4.01 entities, name and code one a line.
    QString erreur;
    // Python's own table is the reference, so a wrong name or code in ours is not copied into the
    // expected values.
    const QByteArray liste = test::ExecuterPython(
        QStringLiteral("from html.entities import name2codepoint as t\nfor n, c in t.items(): print(n, c)"), {}, {}, &erreur);
    ASSERT_FALSE(liste.isEmpty()) << erreur.toStdString();
    const TEntitesHtml& table = DonnerEntitesHtml();
    int n = 0;
    // trimmed drops the last line end, which would otherwise give an empty line and fail the count
    // of two fields.
    for (const QByteArray& ligne : liste.trimmed().split('\n')) {
        const QList<QByteArray> champs = ligne.split(' ');
        ASSERT_EQ(champs.size(), 2);
        const QString entite = QLatin1Char('&') + QString::fromLatin1(champs[0]) + QLatin1Char(';');
        const uint32_t code = champs[1].toUInt();
        // Both directions are checked, since a right answer from code to entity does not prove the
        // way back.
        EXPECT_EQ(table.EntiteDuCaractere(code), entite);
        uint32_t lu = 0;
        EXPECT_TRUE(table.CodeDeLEntite(entite, lu)) << champs[0].constData();
        EXPECT_EQ(lu, code);
        ++n;
    }
    // Guards against a short list, with which the loop would pass while checking too little.
    EXPECT_EQ(n, 252);
}

TEST(CourrierHtml, CeQuiEstDonneNeFaitNiEnteteNiCommande)
{
    TCourrierHtml c(QStringLiteral("SEP"));
    Remplir(c);
    // Removing the line end joins the pieces, so "Bcc:" ends up inside the subject's value and
    // starts no line of its own.
    c.SetTitre(QStringLiteral("Bonjour\r\nBcc: espion@ailleurs.fr"));
    c.SetIdentifiant(QStringLiteral("id\r\nX-Autre: 1"));
    c.AjouterDestinataire(QStringLiteral("a@lycee.fr"), TD::Direct);
    c.SetContenuHtml(QStringLiteral("<p>x</p>"));
    TypeParametresSmtp p = Parametres();
    p.NomExpediteur = QStringLiteral("Vie\nscolaire");
    const TStatutOu<QString> s = c.EntetesEtContenu(p);
    ASSERT_TRUE(s);
    const QString texte = s.Valeur();
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\nSubject: BonjourBcc: espion@ailleurs.fr\r\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\nMessage-ID: <idX-Autre: 1>\r\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\nFrom: \"Viescolaire\" <vs@lycee.fr>\r\n")));
    const QJsonObject lu = Lire(texte);
    EXPECT_EQ(lu["sujet"].toString(), "BonjourBcc: espion@ailleurs.fr");

    // An address holding a line end or an angle bracket fails the mail, named.
    const char* adresses[] = {"a@l.fr\r\nRCPT TO:<x@y.fr>", "\"X\" <a@l.fr\n>", "a@l.fr>", "<a<b@l.fr>", "\"X\" <a@l.fr",
                              "\"X\" <a@l.fr>, <espion@ailleurs.fr>"};
    // In order: a bare text with a line end, a line end inside the brackets, a ">" without "<", a
    // second "<", a missing ">", and a second address after the first. The bad one is added as a
    // hidden copy, which no header shows, yet the text must fail like the envelope.
    for (const char* a : adresses) {
        TCourrierHtml d(QStringLiteral("SEP"));
        d.AjouterDestinataire(QStringLiteral("ok@lycee.fr"), TD::Direct);
        d.AjouterDestinataire(QString::fromLatin1(a), TD::EnCopieCachee);
        const TStatutOu<QString> sd = d.EntetesEtContenu(Parametres());
        EXPECT_FALSE(sd) << a;
        // The wording is checked so that a failure for some other reason does not pass.
        EXPECT_TRUE(sd.Message().contains(QStringLiteral("ne peut être utilisée"))) << a;
        const TStatutOu<QStringList> se = d.AdressesDestinataires();
        EXPECT_FALSE(se) << a;
    }
    // So do the sender's and the reply address.
    for (const bool reponse : {false, true}) {
        // AdressesDestinataires is not asked here, as it takes no settings and knows the
        // recipients alone. The mail was written with success above, so the changed setting is
        // what makes it fail.
        TypeParametresSmtp q = Parametres();
        (reponse ? q.AdresseReponse : q.AdresseExpediteur) = QStringLiteral("vs@lycee.fr\r\nRCPT TO:<x@y.fr>");
        const TStatutOu<QString> sq = c.EntetesEtContenu(q);
        EXPECT_FALSE(sq);
    }
}

TEST(CourrierImagesHtml, ImagesDuCorps)
{
    TCourrierImagesHtml c(QStringLiteral("1"));
    Remplir(c);
    // An ASCII title replaces Remplir's, because the page is later compared as stored, where an
    // accent would have become an entity.
    c.SetTitre(QStringLiteral("Emploi du temps"));
    c.AjouterDestinataire(QStringLiteral("a@lycee.fr"), TD::Direct);
    c.SetIntroductionHtml(QStringLiteral("<p>Bonjour,</p>\r\n"));
    // Not decodable images, just bytes to carry through base64; \x89 lies beyond ASCII, and the
    // lengths 7 and 9 count it as one byte.
    QByteArray png1("\x89PNG un", 7);
    QByteArray png2("\x89PNG deux", 9);
    QBuffer f1(&png1);
    QBuffer f2(&png2);
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    // With no caption and false at the end, the block has neither span nor width; the second image
    // has both.
    const TObjetMime* i1 = c.AjouterImageCorpsEMail(&f1, QStringLiteral("image/png"), QStringLiteral("page1"),
                                                    QStringLiteral("Semaine 12"), QString(), false);
    // Content-ID holds the name in angle brackets and the page asks for it as "cid:page1": the two
    // must match for the image to show.
    EXPECT_EQ(i1->Entetes(), (QStringList{"Content-Type: image/png; name=\"page1\"", "Content-Transfer-Encoding: base64",
                                          "Content-Disposition: inline", "Content-ID: <page1>", "Content-Description: page1",
                                          "Content-Location: page1"}));
    EXPECT_EQ(c.BalisesImgCorpsEMail(), QStringLiteral("    <div>\r\n"
                                                       "      <img src=\"cid:page1\"\r\n"
                                                       "           alt=\"Semaine 12\">\r\n"
                                                       "    </div>\r\n"));
    // The tool tip and the caption are text, never markup.
    c.AjouterImageCorpsEMail(&f2, QStringLiteral("image/png"), QStringLiteral("page2"), QStringLiteral("\"><script>"),
                             QStringLiteral("Page <b>2</b> & fin"), true);
    EXPECT_TRUE(c.BalisesImgCorpsEMail().endsWith(QStringLiteral("    <div>\r\n"
                                                                 "      <img src=\"cid:page2\"\r\n"
                                                                 "           alt=\"&quot;&gt;&lt;script&gt;\"\r\n"
                                                                 "           width=\"100%\">\r\n"
                                                                 "      <span>Page &lt;b&gt;2&lt;/b&gt; &amp; fin</span>\r\n"
                                                                 "    </div>\r\n")));
    // Finaliser puts the page together from the introduction and the image tags, so it comes after
    // the last image and before the text is written.
    c.Finaliser();
    EXPECT_EQ(c.SectionHtml()->Contenu(), TCourrierHtml::DebutHTML(c.Titre()) + c.IntroductionHtml()
                                              + c.BalisesImgCorpsEMail() + TCourrierHtml::FinHTML());

    const QString texte = c.EntetesEtContenu(Parametres()).Valeur();
    // Without an attachment the outer multipart folds away, and the related one, now with three
    // parts, becomes the mail itself.
    EXPECT_TRUE(texte.contains(QStringLiteral("Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n"
                                              "\tboundary=\"CorpsEMail1_Corps\"\r\n")));
    const QJsonObject lu = Lire(texte);
    EXPECT_EQ(lu["type"].toString(), "multipart/related");
    const QJsonArray parties = lu["parties"].toArray();
    ASSERT_EQ(parties.size(), 3);
    EXPECT_EQ(parties[1].toObject()["cid"].toString(), "<page1>");
    EXPECT_EQ(QByteArray::fromBase64(parties[2].toObject()["octets"].toString().toLatin1()), png2);
    const QJsonObject page = lu["html"].toObject();
    EXPECT_EQ(page["img"].toArray(), (QJsonArray{"cid:page1", "cid:page2"}));
    // The reader undoes the escapes and finds the tool tip whole in alt, which shows that its
    // quote and brackets closed nothing.
    EXPECT_EQ(page["alt"].toArray(), (QJsonArray{"Semaine 12", "\"><script>"}));
    EXPECT_EQ(page["spans"].toArray(), QJsonArray{"Page <b>2</b> & fin"});
}
