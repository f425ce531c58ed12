#pragma once
// TElementRequeteSMS: one element of a request to the SMS gateway, its attributes kept in the
// order they were given, and EcrireRequeteSMS, which writes the request as the gateway reads it:
// an XML document in ISO-8859-1, one attribute after the other in that order, the same bytes
// from run to run (a DOM writes its attributes in the order of a hash seeded per process).
//
//   TElementRequeteSMS racine{QStringLiteral("QSMS")};
//   racine.AjouterAttribut(QStringLiteral("VERSION"), QStringLiteral("3.0"));
//   racine.AjouterEnfant(QStringLiteral("SMS")).Texte = QStringLiteral("Bonjour");
//   const QByteArray octets = EcrireRequeteSMS(racine);
//
// Threads: any.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace orv {

struct TElementRequeteSMS
{
    QString Nom;
    QList<std::pair<QString, QString>> Attributs;
    QString Texte;
    QList<TElementRequeteSMS> Enfants;

    void AjouterAttribut(const QString& ANom, const QString& AValeur) { Attributs.append({ANom, AValeur}); }
    // The new last child; the reference holds until the next child is added.
    TElementRequeteSMS& AjouterEnfant(const QString& ANom);
};

// The declaration "<?xml version="1.0" encoding="ISO-8859-1"?>", then the element and its
// children indented by one space; a character beyond ISO-8859-1 travels as a character reference.
QByteArray EcrireRequeteSMS(const TElementRequeteSMS& ARacine);

// A text in ISO-8859-1, a character beyond it as a character reference ("&#8364;"), as the
// gateway's documents declare; only text and attribute values may hold references.
QByteArray EnLatin1AvecReferences(const QString& ATexte);

} // namespace orv
