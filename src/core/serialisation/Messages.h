#pragma once
// The texts of the serialisation library, in one place. Placeholders are Qt's %1, %2 (filled
// with QString::arg) in the order the texts take their arguments. They live in
// their own namespace so that other libraries' message constants never collide with them.

#include <QString>

namespace orv::serialisation {

inline QString MsgErreurLectureFlux() { return QStringLiteral("Erreur de lecture du flux"); }
inline QString MsgErreurEcritureFlux() { return QStringLiteral("Erreur d'écriture dans le flux"); }

// %1: the name read from the stream.
inline QString MsgMetaInfoManquante()
{
    return QStringLiteral("Les méta-informations de nom \"%1\" sont incomplètes ou manquantes.");
}
// %1: the formatter's class name; %2: the kind of type (tkEnumeration, ...).
inline QString MsgNeSaitPasEcrire() { return QStringLiteral("%1.Write () ne sait pas écrire une donnée de type %2"); }
inline QString MsgNeSaitPasLire() { return QStringLiteral("%1.Read () ne sait pas lire une donnée de type %2"); }
// %1: the array type's name.
inline QString MsgTableauSansTypeInfo()
{
    return QStringLiteral("Les éléments d'un tableau de type %1 n'ont pas d'informations de type à l'exécution");
}

inline QString MsgElementIntrouvable() { return QStringLiteral("Elément introuvable"); }

// Text reads.
inline QString MsgPasBooleen() { return QStringLiteral("'%1' n'est pas une valeur booléenne"); }
inline QString MsgNombreCaracteres() { return QStringLiteral("L'expression \"%1\" n'a pas le nombre de caractères attendu."); }
inline QString MsgDebordementEntier() { return QStringLiteral("Débordement d'entier"); }
inline QString MsgEntierIncorrect() { return QStringLiteral("'%1' n'est pas une valeur entière correcte"); }
inline QString MsgFlottantIncorrect() { return QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte"); }
inline QString MsgGuidIncorrect() { return QStringLiteral("'%1' n'est pas une valeur de GUID correcte"); }
inline QString MsgDateIncorrecte() { return QStringLiteral("'%1' n'est pas une date et heure correcte"); }

// XML.
inline QString MsgBalisesDiscordantes() { return QStringLiteral("Des balises XML ouvrantes et fermantes ne concordent pas."); }
inline QString MsgXmlMalForme() { return QStringLiteral("XML mal formé"); }
inline QString MsgTypeNoeudInattendu() { return QStringLiteral("Type de noeud inattendu"); }

// Stored-data files.
inline QString MsgFormatFichierInconnu() { return QStringLiteral("Format de fichier inconnu"); }

// Files. %1: the file name.
inline QString MsgImpossibleCreerFichier() { return QStringLiteral("Impossible de créer le fichier \"%1\""); }
inline QString MsgImpossibleOuvrirFichier() { return QStringLiteral("Impossible d'ouvrir le fichier \"%1\""); }

// Serialisable stream handed a formatter that is not binary.
inline QString MsgFormatterNonBinaire() { return QStringLiteral("Le formateur n'est pas un formateur binaire"); }

} // namespace orv::serialisation
