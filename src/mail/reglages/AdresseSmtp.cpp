/*
 * Checks what the user typed as a mail address or server name before it is used for SMTP. An
 * address comes back trimmed with its domain in ASCII form, or as a failure whose text can be
 * shown. Control characters are refused in both because SMTP commands and mail headers are lines,
 * which a line break would cut short.
 */
#include "mail/reglages/AdresseSmtp.h"

#include <QUrl>

namespace orv {

namespace {

bool EstControle(QChar AC)
{
    return AC.unicode() < 0x20 || AC.unicode() == 0x7F || AC.category() == QChar::Other_Control;
}

// Works on its own copy, so the message shows the refused address on one line.
QString Affichable(QString ATexte)
{
    for (QChar& c : ATexte)
        if (EstControle(c))
            c = QChar(0x2370); // a visible mark where the control character was
    return ATexte;
}

} // namespace

bool ContientCaractereDeControle(const QString& ATexte)
{
    for (const QChar c : ATexte)
        if (EstControle(c))
            return true;
    return false;
}

TStatutOu<QString> AdresseSmtp(const QString& AAdresse)
{
    const QString adresse = AAdresse.trimmed();
    for (const QChar c : adresse)
        if (EstControle(c) || c.isSpace() || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return TStatut::Echec(QStringLiteral("L'adresse électronique « %1 » contient un caractère interdit "
                                                 "(blanc, retour à la ligne, caractère de contrôle ou chevron).")
                                      .arg(Affichable(adresse)));
    const qsizetype arobase = adresse.lastIndexOf(QLatin1Char('@'));
    // Refuses a missing « @ » (-1), an empty name as in "@lycee.fr" (0) and an empty domain as in
    // "nom@".
    if (arobase <= 0 || arobase == adresse.size() - 1)
        return TStatut::Echec(
            QStringLiteral("« %1 » n'est pas une adresse électronique : il lui faut un nom, « @ » et un domaine.").arg(adresse));
    const QString locale = adresse.left(arobase);
    const QString domaine = adresse.mid(arobase + 1);
    for (const QChar c : locale)
        if (c.unicode() > 0x7E)
            return TStatut::Echec(QStringLiteral("L'adresse électronique « %1 » a des lettres accentuées ou hors de "
                                                 "l'alphabet latin avant « @ » : le serveur de messagerie ne les "
                                                 "accepte pas.")
                                      .arg(adresse));
    // An accented domain becomes its "xn--" form; an empty result means that it cannot be
    // converted.
    const QByteArray ace = QUrl::toAce(domaine, QUrl::AceTransitionalProcessing);
    if (ace.isEmpty() || ace.contains('@'))
        return TStatut::Echec(QStringLiteral("Le domaine « %1 » de l'adresse électronique « %2 » n'est pas valide.")
                                  .arg(domaine, adresse));
    return locale + QLatin1Char('@') + QString::fromLatin1(ace);
}

bool NomServeurSmtpValide(const QString& ANom)
{
    if (ANom.trimmed().isEmpty())
        return false;
    for (const QChar c : ANom)
        if (EstControle(c) || c.isSpace() || c == QLatin1Char('@') || c == QLatin1Char('/'))
            return false;
    // The colon lets through an IPv6 address such as "::1", which is not a domain name.
    return !QUrl::toAce(ANom).isEmpty() || ANom.contains(QLatin1Char(':'));
}

} // namespace orv
