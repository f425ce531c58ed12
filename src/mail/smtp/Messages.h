#pragma once
// Messages of the SMTP client.

#include <QString>
#include <QStringList>

namespace orv {

inline QString MsgEnvoiInterrompu()
{
    return QStringLiteral("L'envoi d'un courrier électronique a été interrompu.");
}

inline QString MsgFermetureApplication()
{
    return QStringLiteral("Fermeture de l'application en cours");
}

inline QString MsgDelaiSmtpDepasse()
{
    return QStringLiteral("Délai d'attente dépassé, le serveur SMTP n'a pas répondu.");
}

inline QString MsgEchecEchangeSmtp(const QString& AReponse)
{
    return QStringLiteral("Echec de l'échange SMTP. Message du serveur : %1").arg(AReponse);
}

inline QString MsgSansDestinataire()
{
    return QStringLiteral("Impossible d'envoyer un courrier électronique sans destinataire.");
}

inline QString MsgNonDelivre(const QStringList& ADestinataires)
{
    if (ADestinataires.size() == 1)
        return QStringLiteral("Le courrier électronique n'a pas pu être délivré à %1.").arg(ADestinataires.first());
    QString r = QStringLiteral("Le courrier électronique n'a pas pu être délivré à :");
    for (const QString& d : ADestinataires)
        r += QStringLiteral("\r\n\t") + d;
    return r;
}

inline QString MsgErreurSocket(int ACode, const QString& ATexte)
{
    return QStringLiteral("Erreur socket asynchrone %1 : %2").arg(ACode).arg(ATexte);
}

inline QString MsgStartTlsAbsent(const QString& AServeur)
{
    return QStringLiteral("Le serveur SMTP %1 ne propose pas STARTTLS : le mot de passe ne lui serait envoyé qu'en clair. "
                          "Choisissez « Communication non chiffrée » dans les paramètres pour l'accepter.")
        .arg(AServeur);
}

inline QString MsgTLSFermeeParLeServeur()
{
    return QStringLiteral("Le serveur SMTP a fermé la session TLS sans répondre.");
}

inline QString MsgCommandeSmtpInvalide()
{
    return QStringLiteral("Une commande SMTP ne peut contenir de retour à la ligne.");
}

// The address as given, its line ends shown as spaces.
inline QString MsgAdresseSmtpInvalide(QString AAdresse)
{
    AAdresse.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("L'adresse « %1 » ne peut être donnée au serveur SMTP : elle contient un retour à la ligne ou un "
                          "chevron.")
        .arg(AAdresse);
}

inline QString TitreConfirmationEnvoiInterne()
{
    return QStringLiteral("Message interne : confirmation d'envoi d'un courrier électronique");
}

inline QString MsgConfirmationEnvoiInterne(const QString& ADestinataire)
{
    return QStringLiteral("Veuillez confirmer ou annuler l'envoi d'un courrier électronique à %1 (hors du domaine sarvex)")
        .arg(ADestinataire);
}

} // namespace orv
