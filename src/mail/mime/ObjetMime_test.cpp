#include "mail/mime/EntetesMime.h"
#include "mail/mime/ObjetMime.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

using namespace orv;

TEST(EntetesMime, MotsEncodes)
{
    constexpr TypeLigneEntete T = TypeLigneEntete::Texte;
    constexpr TypeLigneEntete A = TypeLigneEntete::Adresses;
    struct Cas
    {
        TypeLigneEntete Type;
        const char* Avant;
        const char* Ecrit;
    };
    const Cas cas[] = {
        {T, "Subject: Réunion demain", "Subject: =?utf-8?Q?R=C3=A9union?= demain"},
        {T, "Subject: Été à Paris", "Subject: =?utf-8?Q?=C3=89t=C3=A9=20=C3=A0?= Paris"},
        {T, "Subject: 2 = 1+1 ?", "Subject: 2 = 1+1 ?"},
        // In a subject the quotes are text: encoded with the accented words, never half.
        {T, "Subject: Réunion \"spéciale\"", "Subject: =?utf-8?Q?R=C3=A9union=20=22sp=C3=A9ciale=22?="},
        // A quoted display name that needs encoding is one encoded word of the name, its quotes
        // dropped: an encoded word never stands inside a quoted string.
        {A, "From: \"Hélène Durand\" <h.durand@lycee.fr>", "From: =?utf-8?Q?H=C3=A9l=C3=A8ne=20Durand?= <h.durand@lycee.fr>"},
        {A, "From: \"Vie scolaire Lycée\" <vs@lycee.fr>", "From: =?utf-8?Q?Vie=20scolaire=20Lyc=C3=A9e?= <vs@lycee.fr>"},
        // Whatever the gaps of the name cost: the name is one word.
        {A, "TO: \"é a=b?c=d=e é\" <j@l.fr>,", "TO: =?utf-8?Q?=C3=A9=20a=3Db=3Fc=3Dd=3De=20=C3=A9?= <j@l.fr>,"},
        // A quoted name in ASCII stays as it is; so does a backslash-quoted quote.
        {A, "TO: \"Jean Dupont\" <j@l.fr>", "TO: \"Jean Dupont\" <j@l.fr>"},
        {A, "\t\"Dupont, \\\"Jo\\\" Élise\" <e@l.fr>", "\t=?utf-8?Q?Dupont=2C=20=22Jo=22=20=C3=89lise?= <e@l.fr>"},
        // An unquoted accented name: its words encoded, never the address beside them.
        {A, "CC: Hélène<h@l.fr>", "CC: =?utf-8?Q?H=C3=A9l=C3=A8ne?=<h@l.fr>"},
        {A, "CC: Élise Noël <e@l.fr>", "CC: =?utf-8?Q?=C3=89lise=20No=C3=ABl?= <e@l.fr>"},
        // The gap rule: a gap that encoding lengthens by less than 12 is encoded with its neighbours,
        // one of 12 or more is not.
        {T, "Subject: é abc é", "Subject: =?utf-8?Q?=C3=A9=20abc=20=C3=A9?="},
        {T, "Subject: é a=b?c=d=e é", "Subject: =?utf-8?Q?=C3=A9?= a=b?c=d=e =?utf-8?Q?=C3=A9?="},
        {T, "Subject: é a=b?c é", "Subject: =?utf-8?Q?=C3=A9=20a=3Db=3Fc=20=C3=A9?="},
        // Bytes kept as themselves: letters, digits and !*+-/; every other one as =XX.
        {T, "X: é!*+-/_=?.", "X: =?utf-8?Q?=C3=A9!*+-/=5F=3D=3F=2E?="},
        // A tab-led continuation line.
        {T, "\tcharset=\"é\"", "\t=?utf-8?Q?charset=3D=22=C3=A9=22?="},
        {T, "", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EncoderMotsEntete(QString::fromUtf8(c.Avant), c.Type).toStdString(), c.Ecrit) << c.Avant;
}

TEST(EntetesMime, LesEntetesDAdressesParLeurNom)
{
    constexpr TypeLigneEntete T = TypeLigneEntete::Texte;
    constexpr TypeLigneEntete A = TypeLigneEntete::Adresses;
    struct Cas
    {
        const char* Ligne;
        TypeLigneEntete Precedent;
        TypeLigneEntete Type;
    };
    const Cas cas[] = {
        {"From: a@b.fr", T, A},   {"Reply-To: a@b.fr", T, A}, {"TO: a@b.fr,", T, A},
        {"cc: a@b.fr", T, A},     {"Subject: x", A, T},       {"X-Mailer: Orvanel", A, T},
        {"\tb@c.fr,", A, A},      {"\tb@c.fr", T, T},         {" suite", A, A},
        {"Content-Type: text/html;", A, T},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TypeDeLigneEntete(QString::fromUtf8(c.Ligne), c.Precedent), c.Type) << c.Ligne;
}

TEST(EntetesMime, UnMotEncodeLongSePoursuitSurUneLigneDeSuite)
{
    QString sujet = QStringLiteral("Subject:");
    for (int i = 0; i < 40; ++i)
        sujet += QStringLiteral(" été");
    const QString ecrit = EncoderMotsEntete(sujet);
    const QStringList lignes = ecrit.split(QStringLiteral("\r\n"));
    ASSERT_GT(lignes.size(), 1);
    for (const QString& l : lignes) {
        // Every encoded word within 75 characters, every continuation led by a space.
        for (const QString& mot : l.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (mot.startsWith(QStringLiteral("=?"))) {
                EXPECT_LE(mot.size(), 75) << mot.toStdString();
            }
        }
        if (&l != &lignes.first()) {
            EXPECT_TRUE(l.startsWith(QLatin1Char(' ')));
        }
    }
    // No character is cut in two, and the words joined again are the one long word.
    EXPECT_FALSE(ecrit.contains(QStringLiteral("=C3?=")));
    QString joint = ecrit;
    joint.replace(QStringLiteral("?=\r\n =?utf-8?Q?"), QString());
    EXPECT_EQ(joint, QStringLiteral("Subject: =?utf-8?Q?=C3=A9t=C3=A9") + QStringLiteral("=20=C3=A9t=C3=A9").repeated(39)
                         + QStringLiteral("?="));
}

TEST(EntetesMime, Pliage)
{
    struct Cas
    {
        const char* Avant;
        QStringList Lignes;
    };
    const Cas cas[] = {
        {"Content-Type: multipart/related; type=\"text/html\"; boundary=\"S_Corps\"",
         {"Content-Type: multipart/related;", "\ttype=\"text/html\";", "\tboundary=\"S_Corps\""}},
        {"Content-Disposition: attachment; filename=\"a.pdf\"",
         {"Content-Disposition: attachment;", "\tfilename=\"a.pdf\""}},
        // A semicolon after a space is no separator.
        {"Content-Type: message/rfc822 ; name=\"page.mht\"", {"Content-Type: message/rfc822 ; name=\"page.mht\""}},
        {"Content-Type: a ; b; c", {"Content-Type: a ; b;", "\tc"}},
        {"Content-Type: text/plain;charset=x", {"Content-Type: text/plain;charset=x"}},
        // CR and LF never reach the message: a value holding them adds no header line.
        {"Subject: Bonjour\r\nBcc: espion@ailleurs.fr", {"Subject: BonjourBcc: espion@ailleurs.fr"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PlierLigneEntete(QString::fromUtf8(c.Avant)), c.Lignes) << c.Avant;
}

TEST(ObjetMime, Base64)
{
    struct Cas
    {
        int Octets;
        QList<int> Lignes; // the length of each line
    };
    const Cas cas[] = {{0, {}}, {1, {4}}, {57, {76}}, {58, {76, 4}}, {114, {76, 76}}, {115, {76, 76, 4}}};
    for (const Cas& c : cas) {
        QByteArray octets;
        for (int i = 0; i < c.Octets; ++i)
            octets.append(char(i * 7));
        QBuffer flux(&octets);
        ASSERT_TRUE(flux.open(QIODevice::ReadOnly));
        (void)flux.read(3); // the stream is read from its beginning whatever its position
        const QString texte = TObjetMime::EncoderEnBase64(&flux);
        QStringList lignes = texte.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lignes.takeLast(), QString()) << c.Octets; // every line ends with CR LF
        ASSERT_EQ(lignes.size(), c.Lignes.size()) << c.Octets;
        for (qsizetype i = 0; i < lignes.size(); ++i)
            EXPECT_EQ(lignes[i].size(), c.Lignes[i]) << c.Octets;
        EXPECT_EQ(QByteArray::fromBase64(lignes.join(QString()).toLatin1()), octets);
    }
    EXPECT_EQ(TObjetMime::EncoderEnBase64(static_cast<QIODevice*>(nullptr)), QString());
}

TEST(ObjetMime, FeuilleSansBlancsAutour)
{
    TObjetMime m(QStringLiteral("text/plain"), QStringLiteral("7bit"));
    m.SetContenu(QStringLiteral(" \r\n\t texte\r\n suite \r\n\r\n"));
    EXPECT_EQ(m.EnChaine({}, false), QStringLiteral("Content-Type: text/plain\r\n"
                                                    "Content-Transfer-Encoding: 7bit\r\n"
                                                    "\r\n"
                                                    "texte\r\n suite\r\n"));
    EXPECT_EQ(m.Entetes().size(), 2);
}

TEST(ObjetMime, SeulLeConteneurPorteMimeVersion)
{
    TObjetMime m(QStringLiteral("multipart/mixed; boundary=\"B\""), QString());
    m.SetSeparateur(QStringLiteral("B"));
    m.AjouterEntete(QStringLiteral("X-Propre: 1"));
    m.AjouterSection(QStringLiteral("text/plain"), QString())->SetContenu(QStringLiteral("un"));
    TObjetMime* deux = m.AjouterSection(QStringLiteral("multipart/alternative; boundary=\"C\""), QString());
    deux->SetSeparateur(QStringLiteral("C"));
    deux->AjouterSection(QStringLiteral("text/plain"), QString())->SetContenu(QStringLiteral("deux"));
    const QString attendu = QStringLiteral("MIME-Version: 1.0\r\n"
                                           "Content-Type: multipart/mixed;\r\n"
                                           "\tboundary=\"B\"\r\n"
                                           "X-Propre: 1\r\n"
                                           "Subject: =?utf-8?Q?=C3=A9t=C3=A9?=\r\n"
                                           "\r\n"
                                           "This is a multi-part message in MIME format.\r\n"
                                           "\r\n--B\r\n"
                                           "Content-Type: text/plain\r\n"
                                           "\r\n"
                                           "un\r\n"
                                           "\r\n--B\r\n"
                                           "Content-Type: multipart/alternative;\r\n"
                                           "\tboundary=\"C\"\r\n"
                                           "\r\n--C\r\n"
                                           "Content-Type: text/plain\r\n"
                                           "\r\n"
                                           "deux\r\n"
                                           "\r\n--C--\r\n"
                                           "\r\n--B--\r\n");
    EXPECT_EQ(m.EnChaine({QStringLiteral("Subject: été")}, true).toStdString(), attendu.toStdString());
    EXPECT_EQ(m.EnChaine({}, true).count(QStringLiteral("MIME-Version")), 1);
    EXPECT_FALSE(m.EnChaine({}, false).contains(QStringLiteral("MIME-Version")));
    EXPECT_FALSE(m.EnChaine({}, false).contains(QStringLiteral("This is a multi-part")));
    // Writing changes nothing.
    EXPECT_EQ(m.EnChaine({QStringLiteral("Subject: été")}, true), attendu);
}

TEST(ObjetMime, ReduireSiUneSeuleSection)
{
    TObjetMime m(QStringLiteral("multipart/mixed; boundary=\"B\""), QString());
    m.SetSeparateur(QStringLiteral("B"));
    m.SetReduireSiUneSeuleSection(true);
    TObjetMime* corps = m.AjouterSection(QStringLiteral("multipart/related; boundary=\"R\""), QString());
    corps->SetSeparateur(QStringLiteral("R"));
    corps->SetReduireSiUneSeuleSection(true);
    TObjetMime* page = corps->AjouterSection(QStringLiteral("text/html"), QStringLiteral("7bit"));
    page->SetContenu(QStringLiteral("<p>x</p>"));

    // One child: the entity stands aside, and so does the child, down to the page.
    const QStringList autres = {QStringLiteral("Subject: s")};
    EXPECT_EQ(m.EnChaine(autres, true), page->EnChaine(autres, true));
    EXPECT_TRUE(m.EnChaine(autres, true).startsWith(QStringLiteral("MIME-Version: 1.0\r\nContent-Type: text/html\r\n")));

    // Two children: written as a multipart body with its own boundary.
    m.AjouterSection(QStringLiteral("application/pdf"), QStringLiteral("base64"))->SetContenu(QStringLiteral("QUJD"));
    const QString deux = m.EnChaine(autres, true);
    EXPECT_TRUE(deux.startsWith(QStringLiteral("MIME-Version: 1.0\r\nContent-Type: multipart/mixed;\r\n\tboundary=\"B\"\r\n")));
    EXPECT_EQ(deux.count(QStringLiteral("\r\n--B\r\n")), 2);
    EXPECT_TRUE(deux.endsWith(QStringLiteral("\r\n--B--\r\n")));
    // The related part still stands aside for the page alone.
    EXPECT_FALSE(deux.contains(QStringLiteral("--R")));
    EXPECT_EQ(m.NombreSections(), 2);
    EXPECT_EQ(m.Sections(0), corps);
}
