#pragma once
// The files of a comparison of two bases: text in UTF-8 with a byte-order mark, written whole;
// the text of an error as the reports give it; the report folder emptied; and the name of a
// table's report, made of the table's class name alone.
//
//   EcrireFichierTexte(dossier + NomRapportTable(QStringLiteral("TXiCours")), TexteResultatEtFils(e, QString()));

#include "platform/rtl/Statut.h"

#include <QString>

namespace orv {

struct IErreur;

// Replaces the file by the text in UTF-8 after a byte-order mark; an empty text leaves an empty
// file.
[[nodiscard]] TStatut EcrireFichierTexte(const QString& AFichier, const QString& ATexte);

// The error's message, then for each of its direct sub-errors a line break, APrefixe and that
// sub-error's message (deeper ones are not written).
QString TexteResultatEtFils(IErreur* AErreur, const QString& APrefixe);

// Deletes every entry of the folder that is a file or a link (never what a link points to), then
// the folder; true when the folder is gone.
bool ViderRepertoire(const QString& ARepertoire);

// "<class>.txt", the characters a class name does not hold left out.
QString NomRapportTable(const QString& ANomClasse);

// The folder with its final "/".
QString RepertoireAvecSeparateur(const QString& ARepertoire);

} // namespace orv
