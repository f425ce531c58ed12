// The mails with a printable MHTML version, read back by Python's own mail reader: the body's
// images and the attached multipart/related document with its page and its images.

#include "mail/envoi/CourrierImagesHtmlMhtml.h"

#include "mail/reglages/ParametresSmtp.h"
#include "mail/testing/CourrierLuEssai.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Only the sender is filled in, as these tests build the mail's text and open no connection.
TypeParametresSmtp Parametres()
{
    TypeParametresSmtp p;
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
    return p;
}

// Gives the first part marked as an attachment. Without one the object is empty, so the values
// read from it are empty too and the callers' expectations fail.
QJsonObject PieceMhtml(const QJsonObject& ALu)
{
    for (const QJsonValue& p : ALu.value("parties").toArray())
        if (p.toObject().value("disposition").toString() == QStringLiteral("attachment"))
            return p.toObject();
    return {};
}

TEST(CourrierImagesHtmlMhtml, DeuxPagesEnCorpsEtEnVersionImprimable)
{
    TCourrierImagesHtmlMhtml c(QStringLiteral("NouvelleSection0"));
    c.SetTitre(QStringLiteral("Emploi du temps de Seconde 3"));
    c.AjouterDestinataire(QStringLiteral("<eleve@lycee.fr>"), TCourrierHtml::TypeDestinataire::Direct);
    // Every page has its own bytes in each version, so a printable image swapped with another
    // page's or with the body's shows in the comparison of contents below.
    QByteArray ecran[2] = {QByteArray("ecran-page-1"), QByteArray("ecran-page-2")};
    QByteArray impression[2] = {QByteArray("impression-page-1"), QByteArray("impression-page-2")};
    for (int i = 0; i < 2; ++i) {
        // The buffers last for one turn of the loop, so each image has to be read during the call
        // that adds it, not later in Finaliser.
        QBuffer e(&ecran[i]), p(&impression[i]);
        // The accented caption puts a character beyond ASCII in the body page; the printable
        // images get no caption.
        c.AjouterImageCorpsEMail(&e, "image/png", QStringLiteral("page%1").arg(i + 1), "Page", "Semaine é", true);
        c.AjouterImageVersionImprimable(&p, "image/png", QStringLiteral("impression%1").arg(i + 1), "Page", {}, false);
    }
    // Called by hand here, since no batch prepares this mail.
    c.Finaliser();
    const QString texte = c.EntetesEtContenu(Parametres()).Valeur();
    // Looked for in the raw text because the reader reports the bare type "text/mhtml", without
    // what follows the semicolon.
    EXPECT_TRUE(texte.contains(QStringLiteral("Content-Type: text/mhtml ; Cf. https://www.rfc-editor.org/rfc/rfc2557.txt")))
        << texte.toStdString();
    const QJsonObject lu = test::LireCourrierAvecPython(texte.toLatin1());
    ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
    // Two and not four: the printable images are referred to by the page inside the attachment,
    // not by the body.
    EXPECT_EQ(lu.value("html").toObject().value("img").toArray().size(), 2);
    QStringList cidsCorps;
    for (const QJsonValue& v : lu.value("parties").toArray()) {
        const QJsonObject p = v.toObject();
        if (p.value("type").toString() == "image/png") {
            cidsCorps << p.value("cid").toString();
            EXPECT_EQ(p.value("disposition").toString(), "inline");
        }
    }
    // The list keeps the order of the parts, so this also checks that page 1 comes before page 2.
    EXPECT_EQ(cidsCorps, (QStringList{"<page1>", "<page2>"}));

    const QJsonObject piece = PieceMhtml(lu);
    EXPECT_EQ(piece.value("type").toString(), "text/mhtml");
    EXPECT_EQ(piece.value("nom").toString(), "Version imprimable.mhtml");
    // This base64 is how the reader carries bytes in its JSON answer; the attachment itself is
    // written as 7bit.
    const QByteArray document = QByteArray::fromBase64(piece.value("octets").toString().toLatin1());
    // The attachment is a complete MIME text with its own headers, which is why the same reader
    // can open it in turn.
    EXPECT_TRUE(document.startsWith("MIME-Version: 1.0")) << document.left(80).toStdString();
    const QJsonObject mhtml = test::LireCourrierAvecPython(document);
    ASSERT_TRUE(mhtml.value("erreur").toString().isEmpty());
    EXPECT_EQ(mhtml.value("type").toString(), "multipart/related");
    EXPECT_TRUE(mhtml.value("defauts").toArray().isEmpty()) << QJsonDocument(mhtml.value("defauts").toArray()).toJson().toStdString();
    const QJsonArray parties = mhtml.value("parties").toArray();
    // The page and its two images. The size is asserted first because the lines below index into
    // the array.
    ASSERT_EQ(parties.size(), 3);
    EXPECT_EQ(parties[0].toObject().value("type").toString(), "text/html");
    QSet<QString> cids;
    // Part 0 is the page, so part i holds the bytes of impression[i - 1].
    for (int i = 1; i < 3; ++i) {
        const QJsonObject p = parties[i].toObject();
        cids.insert(p.value("cid").toString());
        EXPECT_EQ(QByteArray::fromBase64(p.value("octets").toString().toLatin1()), impression[i - 1]);
        // Unlike the body's images, which are "inline", the printable ones carry no disposition.
        EXPECT_TRUE(p.value("disposition").toString().isEmpty());
    }
    EXPECT_EQ(cids, (QSet<QString>{"<impression1>", "<impression2>"}));
    // Compared as an array, so the page must show the images in the order they were added, which
    // the set of identifiers above does not check.
    EXPECT_EQ(mhtml.value("html").toObject().value("img").toArray(), (QJsonArray{"cid:impression1", "cid:impression2"}));
    EXPECT_EQ(mhtml.value("html").toObject().value("titre").toString(), "Emploi du temps de Seconde 3");
}

// Without any printable image the attachment must still be a multipart/related document, holding
// the page as its one part.
TEST(CourrierImagesHtmlMhtml, SansImageImprimableLaPageSeuleEstJointe)
{
    TCourrierImagesHtmlMhtml c(QStringLiteral("1"));
    c.SetTitre(QStringLiteral("Liste"));
    c.AjouterDestinataire(QStringLiteral("<eleve@lycee.fr>"), TCourrierHtml::TypeDestinataire::Direct);
    // Both accented letters and the colon are dropped and the two spaces become "_", which gives
    // "Liste_lves_2nde.mhtml".
    c.SetNomVersionImprimable(QStringLiteral("Liste élèves: 2nde.mhtml"));
    EXPECT_EQ(c.NomVersionImprimable(), QStringLiteral("Liste_lves_2nde.mhtml"));
    c.Finaliser();
    const QJsonObject lu = test::LireCourrierAvecPython(c.EntetesEtContenu(Parametres()).Valeur().toLatin1());
    ASSERT_TRUE(lu.value("erreur").toString().isEmpty());
    const QJsonObject piece = PieceMhtml(lu);
    EXPECT_EQ(piece.value("nom").toString(), "Liste_lves_2nde.mhtml");
    const QJsonObject mhtml = test::LireCourrierAvecPython(QByteArray::fromBase64(piece.value("octets").toString().toLatin1()));
    EXPECT_EQ(mhtml.value("type").toString(), "multipart/related");
    ASSERT_EQ(mhtml.value("parties").toArray().size(), 1);
    EXPECT_EQ(mhtml.value("parties").toArray()[0].toObject().value("type").toString(), "text/html");
}

} // namespace
