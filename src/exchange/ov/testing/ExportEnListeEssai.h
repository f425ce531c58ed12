#pragma once
// For tests: the lines of an unattended export of one kind over a base, each field's values in one
// cell joined by a separator, as a file its import reads back (a kind exported, then imported).
//
//   Possede<TExportSalle> exp = Creer<TExportSalle>();
//   const std::vector<QStringList> lignes =
//       test::ExporterEnListe(*exp, b.Base, QStringLiteral("Salles"), {"NOM", "FAMILLES"}, QLatin1Char(','));
//
// Threads: one thread, the test's.

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace orv {

class TBaseXiOV;
class TExportOV;

namespace test {

// The texts of every line AExport writes of the fields AChamps, in their order, over ABase; none
// when the kind lacks one of the fields.
std::vector<QStringList> ExporterEnListe(TExportOV& AExport, TBaseXiOV* ABase, const QString& AGenre,
                                         const QStringList& AChamps, QChar ASeparateur);

} // namespace test
} // namespace orv
