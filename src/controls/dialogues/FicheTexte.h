#pragma once
// The help messages compiled into the program: each is the text form of a component (one
// "Nom = valeur" property a line, two spaces in), in Windows-1252, as the translation tools
// write it:
//
//   object SXTraductionEditeur: TSXTraductionEditeur
//     Titre = 'D'#233'but de l''ann'#233'e'
//     TexteRiche =
//       '{\rtf1 Premi'#232're ligne\par' +
//       ' seconde ligne}'
//     LargeurEditeur = 400
//     HauteurEditeur = 200
//     TypeCourant = SXAide
//   end
//
// A string value is a run of quoted parts (a doubled quote standing for one quote) and
// character codes (#233), continued on the next line after a "+".

#include <QHash>
#include <QString>

namespace orv {

struct TFicheTexte
{
    // The class named on the first line ("TSXTraductionEditeur"), empty when the text is not a
    // component.
    QString Classe;
    // The properties by name: strings decoded, any other value as written.
    QHash<QString, QString> Proprietes;

    QString Propriete(const QString& ANom) const { return Proprietes.value(ANom); }
    int ProprieteEntiere(const QString& ANom, int ADefaut) const;
};

// Decodes a string value from APosition (its first quote or "#"); APosition ends after it.
// False (and an empty text) when the value is not a well-formed string.
bool DecoderChaineFiche(const QString& ATexte, qsizetype& APosition, QString& AValeur);

// The title of a help message: the value of its "Titre" property line, empty when the line is
// missing or its value is not a string.
QString TitreFicheTexte(const QString& ATexte);

// Reads every top-level property of the component text.
TFicheTexte LireFicheTexte(const QString& ATexte);

} // namespace orv
