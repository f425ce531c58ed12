#pragma once
// The names of a web publication's files: one folder per published genre below the HTML folder,
// and, in it, one picture per printed page and one parameter file per resource and period named
// after the resource and the period, so that a scan of the folder tells whose file it is.
//
//   NomFichierSemaines(TypeGenreRessource::Professeur, 123, semaines1a3)
//       -> "E0000000123S0000000000007"          (genre letter, ten-digit ident, kind, period)
//   LireNomFichierWeb("E0000000123S0000000000007.png")
//       -> ident 123, weeks 1 to 3, no months
//
// The period is written in upper-case hexadecimal with at least 13 digits; a week set holding
// week 53 needs a 14th, and the reader takes every character after the kind letter, so that
// such a name is read back as written.

#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace orv {

enum class TypeGenreRessource : uint8_t;

// The genres a publication holds, in the order every loop over them follows.
const std::array<TypeGenreRessource, 3>& GenresPublies();
// The folder of a genre below the HTML folder: "enseignants", "diplomes" (classes, TD and
// options), "salles"; empty for groups.
QString RepertoireGenre(TypeGenreRessource AGenre);
// The first letter of a file's name: "E", "D", "T", "O", "S"; empty for groups.
QString LettreGenre(TypeGenreRessource AGenre);
// The genre codes of the browser's scripts: "grEnseignant", "grDiplome", "grSalle"; empty for
// the others.
QString CodeGenre(TypeGenreRessource AGenre);

// The week set as a number with week n at bit n - 1.
uint64_t TypeDomaineEnInt64(const TypeDomaine& ADomaine);

// The name without extension of the file of a resource for a week set or a month set.
QString NomFichierSemaines(TypeGenreRessource AGenre, uint32_t AIdent, const TypeDomaine& ASemaines);
QString NomFichierMois(TypeGenreRessource AGenre, uint32_t AIdent, const TypeDomaineMensuel& AMois);

// A pair of at signs enclosing a decimal number stands for the character of that code; other
// characters stay. Names written by the program hold digits only.
QString DecoderIdentFichier(const QString& AIdent);

// What a file's name tells: the resource's ident, the kind of period and the period.
struct TypeNomFichierWeb
{
    QString NomFichier; // without extension
    uint32_t Ident = 0;
    bool Mensuel = false;
    QString Periode; // the hexadecimal digits of the name
    TypeDomaine DomaineSemaine; // empty for a month period
    TypeDomaineMensuel DomaineMois; // empty for a week period
};

// Reads a file's name back (its four last characters, the extension with its dot, dropped);
// nothing when it is not of the publication's form.
std::optional<TypeNomFichierWeb> LireNomFichierWeb(const QString& ANomAvecExtension);
// True when a name without extension is one the program writes: a genre letter, ten digits,
// "S" or "M", at least 13 upper-case hexadecimal digits (at most 16).
bool EstNomFichierWeb(const QString& ANom);

// "&", "<", ">" and the double quote as HTML entities.
QString EncoderNomHTML(const QString& ANom);

} // namespace orv
