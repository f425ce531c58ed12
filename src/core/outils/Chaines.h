#pragma once
// Small helpers on UTF-16 texts shared by screens, imports, printing, mail and file dialogs:
// padding, removing and replacing characters, trimming blanks, cutting a text apart, character
// tests, a comparison ignoring case and accents, encodings and file-name cleaning.

#include "platform/rtl/Encodage.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>

namespace orv {

// The text followed by spaces up to `largeur` characters; unchanged when already that long.
QString CompleterAvecEspaces(const QString& texte, int32_t largeur);
// Removes every occurrence of each character of `caracteres`.
void SupprimerCaracteres(QString& texte, const QString& caracteres);
// Replaces every occurrence of each character of `caracteres` by `remplacement`, one character
// of the set after the other (a replacement may thus be replaced again by a later character).
void RemplacerCaracteres(QString& texte, const QString& caracteres, const QString& remplacement);
// Leading / trailing runs of spaces and tabs; each answers how many characters it removed.
int SupprimerBlancsAGauche(QString& texte);
int SupprimerBlancsADroite(QString& texte);
int SupprimerBlancs(QString& texte);
// The text without its leading and trailing blanks and control characters (every character up
// to U+0020, and U+007F).
QString RognerBlancsEtControles(const QString& texte);

// Takes the head of `texte` up to the first `caractere` (dropped) into `tete` and leaves the rest
// in `texte`; without the character the whole text goes to `tete`. An empty text gives an empty
// head and stays empty.
void CouperAuCaractere(QString& texte, QChar caractere, QString& tete);
// The same at the first occurrence of the string `separateur` (all of it dropped).
void CouperAuSeparateur(QString& texte, const QString& separateur, QString& tete);

// True for "0123456789" only.
bool EstChiffre(QChar c);
bool CaractereDans(QChar c, const QString& caracteres);

// Compares in the program's French locale ignoring case and accents; punctuation counts as an
// ordinary character. Answers -1, 0 or 1.
int ComparerTexteSansCasseNiAccents(const QString& a, const QString& b);

// Recognises a UTF-8 or UTF-16 byte-order mark at the start of the buffer: `encodage` receives the
// matching encoding, or `defaut` without a mark. Answers the mark's length in bytes.
int DetecterEncodage(const QByteArray& octets, TEncodage& encodage, const TEncodage& defaut);
// The text encoded and decoded back: the characters the encoding lacks come back as '?'.
QString ConvertirParEncodage(const QString& texte, const TEncodage& encodage = TEncodage::ANSI());
bool ContientNonAscii(const QString& texte);

// Accented Latin letters and ligatures written with plain ASCII letters ("Œuvre été" -> "OEuvre
// ete"); characters without such a form are kept.
QString Transliterer(const QString& texte);

// A text usable as a file name on every system: accented letters written without their accents,
// spaces turned into "_", characters that are not ASCII or that file systems refuse
// (? * , " ~ / \ < > : | and control characters) removed. A name made only of dots ("." or
// "..") would designate a folder: its dots become "_".
QString NomDeFichierValide(const QString& texte);

// The first character through ASCII ('?' when it is not ASCII), a to z turned to capitals; the
// character 0 for an empty text.
QChar InitialeMajuscule(const QString& texte);

} // namespace orv
