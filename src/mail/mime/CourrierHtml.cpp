/*
 * Builds one HTML mail as a tree of MIME parts and turns it into the two things a send needs, the
 * message text and the envelope recipients. The constructor lays the fixed branch down to the
 * page, and later calls fill the page or add attachments beside it. Recipients are stored
 * unchecked; AdresseEnveloppe judges them when EntetesEtContenu or AdressesDestinataires runs, so
 * both refuse the same recipients. Title, mailer, identifier and date are written as last set, so
 * they must be set before the text is asked for.
 */
#include "mail/mime/CourrierHtml.h"

#include "core/outils/EntitesSgml.h"
#include "mail/mime/EntitesHtml.h"
#include "mail/mime/LignesHtml.h"
#include "mail/mime/Messages.h"
#include "mail/mime/TypesMedia.h"
#include "mail/reglages/AdresseSmtp.h"
#include "mail/reglages/ParametresSmtp.h"
#include "platform/rtl/Exception.h"

#include <QIODevice>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

bool AdresseSure(QStringView AAdresse)
{
    for (const QChar c : AAdresse)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return false;
    return true;
}

// A recipient's text with its address in the form the server takes (its domain in ASCII); the
// text as it is when the address cannot be read (the envelope refuses it first).
QString AvecAdresseSmtp(const QString& ADestinataire)
{
    const TStatutOu<QString> adresse = AdresseEnveloppe(ADestinataire);
    if (!adresse)
        return ADestinataire;
    const qsizetype debut = ADestinataire.indexOf(QLatin1Char('<'));
    // Everything up to and including "<" is kept, so the name survives and the address alone is
    // replaced; a bare recipient becomes just the converted address.
    return debut < 0 ? adresse.Valeur() : ADestinataire.left(debut + 1) + adresse.Valeur() + QLatin1Char('>');
}

// The header lines of one kind of recipients: one line alone, or the first ended by a comma, the
// middle ones led by a tab and ended by a comma, the last led by a tab.
void AjouterLignesDestinataires(QStringList& AEntetes, const QString& ANom, const QStringList& ADestinataires)
{
    // Three recipients give "TO: a,", then a tab and "b,", then a tab and "c". The leading tab
    // makes a line the continuation of the header above it, and an empty list writes no line at
    // all.
    for (qsizetype i = 0; i < ADestinataires.size(); ++i) {
        QString ligne = i == 0 ? ANom + QStringLiteral(": ") : QStringLiteral("\t");
        ligne += AvecAdresseSmtp(ADestinataires[i]);
        if (i + 1 < ADestinataires.size())
            ligne += QLatin1Char(',');
        AEntetes << ligne;
    }
}

} // namespace

TStatutOu<QString> AdresseEnveloppe(const QString& ADestinataire)
{
    // The whole text is searched, not just the address, because a line end in the display name
    // would reach the header too.
    if (ADestinataire.contains(QLatin1Char('\r')) || ADestinataire.contains(QLatin1Char('\n')))
        return TStatutOu<QString>::Echec(MsgAdresseInvalide(ADestinataire));
    const qsizetype debut = ADestinataire.indexOf(QLatin1Char('<'));
    QString adresse;
    bool sure;
    if (debut < 0) {
        adresse = ADestinataire.trimmed();
        sure = AdresseSure(adresse);
    } else {
        const qsizetype fin = ADestinataire.indexOf(QLatin1Char('>'), debut + 1);
        // Nothing may follow the address: "a@l.fr>, <b@l.fr" typed as one address would slip a
        // second recipient into the header.
        sure = fin >= 0 && ADestinataire.mid(fin + 1).trimmed().isEmpty();
        if (sure) {
            // In the text "A" <adr>, the "<" is at 4 and the ">" at 8, so mid(5, 3) takes adr. The
            // check after it refuses a second "<", which the search for ">" lets through.
            adresse = ADestinataire.mid(debut + 1, fin - debut - 1).trimmed();
            sure = AdresseSure(adresse);
        }
    }
    if (!sure)
        return TStatutOu<QString>::Echec(MsgAdresseInvalide(ADestinataire));
    return AdresseSmtp(adresse);
}

TCourrierHtml::TCourrierHtml(const QString& ASeparateur)
    : TObjetMime(QStringLiteral("multipart/mixed; boundary=\"%1\"").arg(ASeparateur), QString())
{
    SetSeparateur(ASeparateur);
    SetReduireSiUneSeuleSection(true);
    // A separator SEP gives SEP_Corps here, so the nested multipart has a boundary of its own.
    const QString separateurCorps = ASeparateur + QStringLiteral("_Corps");
    FCorps = AjouterSection(
        QStringLiteral("multipart/related; type=\"%1\"; boundary=\"%2\"").arg(QStringLiteral("text/html"), separateurCorps),
        QString());
    FCorps->SetSeparateur(separateurCorps);
    FCorps->SetReduireSiUneSeuleSection(true);
    // The us-ascii and 7bit labels hold because SetContenuHtml stores entities; text put straight
    // into this section must be ASCII already.
    FSectionHtml = FCorps->AjouterSection(QStringLiteral("text/html; charset=\"us-ascii\""), QStringLiteral("7bit"));
}

void TCourrierHtml::AjouterDestinataire(const QString& ADestinataire, TypeDestinataire AType)
{
    // The enum value is the index, so a new kind needs a longer array, and the order Direct,
    // EnCopie, EnCopieCachee is also the order in which addresses are checked.
    FDestinataires[size_t(AType)] << ADestinataire;
}

const QStringList& TCourrierHtml::Destinataires(TypeDestinataire AType) const
{
    return FDestinataires[size_t(AType)];
}

TStatutOu<QString> TCourrierHtml::EntetesEtContenu(const TypeParametresSmtp& AParametres) const
{
    // Every address is checked before a line is written: the sender, the reply address, then
    // the recipients; the first refused one is the reason.
    if (TStatutOu<QString> expediteur = AdresseEnveloppe(AParametres.AdresseExpediteur); !expediteur)
        return std::move(expediteur).Statut();
    if (!AParametres.AdresseReponse.isEmpty())
        if (TStatutOu<QString> reponse = AdresseEnveloppe(AParametres.AdresseReponse); !reponse)
            return std::move(reponse).Statut();
    // Hidden copies are checked here although no header shows them, so the text fails whenever the
    // envelope would.
    if (TStatutOu<QStringList> destinataires = AdressesDestinataires(); !destinataires)
        return std::move(destinataires).Statut();
    QStringList entetes;
    entetes << QStringLiteral("From: ")
                   + FormerAdresseEMail(QString(), AParametres.NomExpediteur,
                                        AdresseEnveloppe(AParametres.AdresseExpediteur).Valeur());
    if (!AParametres.AdresseReponse.isEmpty())
        entetes << QStringLiteral("Reply-To: ") + AvecAdresseSmtp(AParametres.AdresseReponse);
    AjouterLignesDestinataires(entetes, QStringLiteral("TO"), Destinataires(TypeDestinataire::Direct));
    AjouterLignesDestinataires(entetes, QStringLiteral("CC"), Destinataires(TypeDestinataire::EnCopie));
    entetes << QStringLiteral("Subject: ") + FTitre;
    entetes << QStringLiteral("Date: ") + FDateRfc822;
    entetes << QStringLiteral("X-Mailer: ") + FNomMailer;
    entetes << QStringLiteral("Message-ID: <") + FIdentifiant + QLatin1Char('>');
    return EnChaine(entetes, true);
}

TStatutOu<QStringList> TCourrierHtml::AdressesDestinataires() const
{
    QStringList adresses;
    for (const QStringList& liste : FDestinataires)
        for (const QString& d : liste) {
            TStatutOu<QString> adresse = AdresseEnveloppe(d);
            if (!adresse)
                return std::move(adresse).Statut();
            adresses << std::move(adresse).Valeur();
        }
    // unique drops equal neighbours only, hence the sort first. The comparison is on the converted
    // addresses, so a bare address and the same one behind a name merge.
    std::sort(adresses.begin(), adresses.end());
    adresses.erase(std::unique(adresses.begin(), adresses.end()), adresses.end());
    return adresses;
}

TObjetMime* TCourrierHtml::AjouterPieceJointe(QIODevice* APieceJointe, const QString& ANomPieceJointe)
{
    // The media type is looked up from the name as given, while the headers take the cleaned name,
    // which holds no quote or backslash and so fits between quotes.
    const QString nom = NomFichierPieceJointe(ANomPieceJointe);
    TObjetMime* partie = AjouterSection(
        TypeMediaDeExtension(ExtraireExtension(ANomPieceJointe)) + QStringLiteral("; name=\"%1\"").arg(nom),
        QStringLiteral("base64"));
    partie->AjouterEntete(QStringLiteral("Content-Description: ") + nom);
    partie->AjouterEntete(QStringLiteral("Content-Disposition: attachment; filename=\"%1\"").arg(nom));
    if (APieceJointe)
        partie->SetContenu(EncoderEnBase64(APieceJointe));
    return partie;
}

QString TCourrierHtml::ContenuHtml() const
{
    // An exception below abandons the whole conversion, so valid entities in the same page stay
    // encoded too.
    const QString stocke = FSectionHtml->Contenu();
    try {
        return RemplacerEntitesParCaracteres(stocke, DonnerEntitesHtml(), true);
    } catch (const EConvertError&) {
        // A page with a stray "&" (text that is no entity): given back as stored.
        return stocke;
    }
}

void TCourrierHtml::SetContenuHtml(const QString& AHtml)
{
    // Encoding comes first because it lengthens the text: "é" becomes the eight characters
    // "&eacute;", and the cut has to see the final lines.
    FSectionHtml->SetContenu(CouperLignesHtml(EncoderEnAsciiHtml(AHtml)));
}

QString TCourrierHtml::FormerAdresseEMail(const QString& APrenom, const QString& ANom, const QString& AEmail)
{
    QString nom;
    if (!APrenom.isEmpty() && !ANom.isEmpty())
        nom = APrenom + QLatin1Char(' ') + ANom;
    else
        nom = APrenom.isEmpty() ? ANom : APrenom;
    const QString adresse = QLatin1Char('<') + AEmail + QLatin1Char('>');
    if (nom.isEmpty())
        return adresse;
    // Inside the quoted name a double quote or a backslash is written after a backslash: bare,
    // the quote ended the name early and readers lost the quotes and what they held.
    QString cite;
    cite.reserve(nom.size() + 2);
    for (const QChar c : nom) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            cite += QLatin1Char('\\');
        cite += c;
    }
    return QLatin1Char('"') + cite + QStringLiteral("\" ") + adresse;
}

QString TCourrierHtml::GetDateRfc822()
{
    // One reading of the clock serves both the date and its zone, so they agree even if summer
    // time changes in between.
    const QDateTime maintenant = QDateTime::currentDateTime();
    return orv::DateRfc822(maintenant, FuseauHoraireSysteme(maintenant));
}

QString TCourrierHtml::GetDateRfc822(const QDateTime& ALocal, const TypeFuseauHoraire& AFuseau)
{
    return orv::DateRfc822(ALocal, AFuseau);
}

QString TCourrierHtml::ExtraireExtension(const QString& ANomCompletFichier)
{
    const qsizetype point = ANomCompletFichier.indexOf(QLatin1Char('.'));
    return point < 0 ? QString() : ANomCompletFichier.mid(point + 1);
}

QString TCourrierHtml::NomFichierPieceJointe(const QString& ANom)
{
    static const QString retires = QStringLiteral("?*,\"~/\\<>:|");
    QString r;
    r.reserve(ANom.size());
    for (const QChar c : ANom) {
        // Both halves of a character beyond U+FFFF are above 127 and go too. Names can shrink to
        // nothing or meet: "a?b" and "ab" both give "ab".
        if (c.unicode() > 127 || c.unicode() < 32 || retires.contains(c))
            continue;
        r += c == QLatin1Char(' ') ? QLatin1Char('_') : c;
    }
    return r;
}

// The page declares us-ascii, so a body with accents must go through SetContenuHtml, which turns
// them into entities. The title is escaped as text, so "R & D" is written "R &amp; D".
QString TCourrierHtml::DebutHTML(const QString& ATitre)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                          "<html>\r\n"
                          "  <head>\r\n"
                          "    <meta http-equiv=\"Content-Type\"\r\n"
                          "          content=\"text/html; charset=us-ascii\">\r\n"
                          "    <title>%1</title>\r\n"
                          "  </head>\r\n"
                          "  <body>\r\n")
        .arg(EchapperCaracteresXML(ATitre, false));
}

QString TCourrierHtml::FinHTML()
{
    return QStringLiteral("  </body>\r\n</html>");
}

} // namespace orv
