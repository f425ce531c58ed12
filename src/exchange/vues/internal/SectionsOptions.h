#pragma once
// The keys the views write into a format's settings, and the section of a table in them: the
// sub-tree named by the table's reference name at the top of the tree.

#include <QString>

namespace orv {

class TProprietes;

namespace ClesOptionsVues {

// The file last used for a table.
inline QString DernierFichier() { return QStringLiteral("DernierFichier"); }
// Followed by a field's path: whether the field is exported.
inline QString Exporter() { return QStringLiteral("Exporter_"); }

// The target's settings.
inline QString TypeCible() { return QStringLiteral("TYPECIBLE"); }
inline QString AvecEntete() { return QStringLiteral("AVECENTETE"); }
inline QString Separateur() { return QStringLiteral("SEPARATEUR"); }
inline QString Encodage() { return QStringLiteral("ENCODAGE"); }

} // namespace ClesOptionsVues

// The table's section, or none when the tree has no sub-tree of that name.
const TProprietes* SectionTable(const TProprietes& AProprietes, const QString& ANomRef);
// The table's section, created empty when absent.
TProprietes& CreerSectionTable(TProprietes& AProprietes, const QString& ANomRef);

} // namespace orv
