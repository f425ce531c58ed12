#pragma once
// Writes the text form of one component, the form the translation tools and the help messages
// use: "object Nom: Classe", one "Nom = valeur" property a line two spaces in, then "end".
// String values are quoted runs (a quote doubled) with the characters outside printable ASCII
// as codes (#233); a long value goes on the following lines in parts joined by "+". The text is
// pure ASCII, hence the same in Windows-1252 as in any other single-byte reading.
//
//   TTexteComposant t(QStringLiteral("SXTraductionEditeur"), QStringLiteral("TSXTraductionEditeur"));
//   t.Chaine(QStringLiteral("Titre"), titre);
//   t.Entier(QStringLiteral("LargeurEditeur"), 400);
//   QString texte = t.Texte();

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TTexteComposant
{
public:
    TTexteComposant(const QString& ANom, const QString& AClasse);

    void Chaine(const QString& ANom, const QString& AValeur);
    void Entier(const QString& ANom, int64_t AValeur);
    void Booleen(const QString& ANom, bool AValeur);
    // An identifier (an enumeration's value name) or a set's "[A, B]", written as given.
    void Identifiant(const QString& ANom, const QString& AValeur);

    // The whole text, lines ended by CR LF.
    QString Texte() const;

    // A string value in its quoted and coded form, in parts of at most ALongueurPartie
    // characters each.
    static QStringList PartiesChaine(const QString& AValeur, int ALongueurPartie = 64);

private:
    QStringList FLignes;
};

} // namespace orv
