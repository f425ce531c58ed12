#pragma once
// The file name of a letter template's next copy: "Copie de Avis.COU" for the first copy,
// "Copie 2 de Avis.COU" once a copy of that depth exists, and so on, counted among the names of
// the templates of the same recipient kind and category (a modifiable template's file name, a
// delivered one's label followed by ".COU").
//
//   const TypeNomCopieLettreType c = NomCopieLettreType(QStringLiteral("Avis"), noms);
//   if (c.SourceTrouvee) ... c.NomFichier
//
// Threads: any (reads the translations).

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeNomCopieLettreType
{
    // The source's own name ("Avis.COU") is among the names.
    bool SourceTrouvee = false;
    QString NomFichier;
};

// How many copy prefixes the name holds.
int32_t ProfondeurCopieLettreType(const QString& ANom);
TypeNomCopieLettreType NomCopieLettreType(const QString& ALibelle, const std::vector<QString>& ANomsVoisins);

} // namespace orv
