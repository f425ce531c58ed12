#pragma once
// The pictures a parameter file lists, and their deletion with it. The names come from a file
// on disk: only names of the publication's own form (NomsFichiersWeb.h) are deleted, in the
// genre's folder, with the picture extensions; any other name is skipped and journalled, so that
// a file naming "../../x" deletes nothing outside the publication.

#include "platform/rtl/StatutOu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

enum class TypeGenreRessource : uint8_t;
class TRepertoirePublication;

// The "nom" values of the pictures listed: under "ListeFichierPNG" and, for files of older
// versions, "ListeFichierGIF", in document order; or the parser's reason when the text is not
// XML.
struct TypeImagesListees
{
    QStringList Png;
    QStringList Gif;
};
TStatutOu<TypeImagesListees> LireImagesListees(const QByteArray& AFichierParametre);

// Deletes the pictures the parameter file lists in the genre's folder: "<nom>.png", and for the
// older GIF pictures "<nom>.gif" with their page "<nom>.<root file's extension>". Answers how
// many files were deleted; false names are skipped, failed deletions stay. A file that stops
// being XML is journalled, and the pictures it listed before that are deleted still.
uint32_t SupprimerImageContenuDansFichierParametre(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                                   const QByteArray& AFichierParametre);
// Deletes the pictures a parameter file lists, then the file.
void SupprimerFichierParametreEtAssocies(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                         const QString& AFichierParametre);
// Deletes every file of the folder with that extension (without its dot).
void SupprimerFichiersAvecExtension(const QString& ARepertoire, const QString& AExtension);

} // namespace orv
