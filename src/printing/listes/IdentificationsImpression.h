#pragma once
// The prints whose settings a print format can hold: 71 identifiers, each with its label in the
// interface's language, in the fixed order the templates page lists them in. A print format
// keeps each print's settings under its identifier, so an identifier is never renamed.
//
//   DonnerLibelleImpression(u"ImpSalleListe")   // "Liste des salles"
//   DonnerRangImpression(u"ImpSalleListe")      // its place in the table, from 0
//
// Identifiers are compared exactly (letter case counts).
//
// Threads: the user-interface thread (the labels are looked up in the translation dictionary).

#include <QString>
#include <QStringView>

#include <cstdint>

namespace orv {

struct TypeIdentificationImpression
{
    const char16_t* Identifiant;
    // Key of the label in the language module, and the French label without one.
    const char16_t* CleLibelle;
    const char16_t* LibelleParDefaut;

    QString Libelle() const;
};

inline constexpr int32_t NombreIdentificationsImpression = 71;

// The entry at that rank (0 to NombreIdentificationsImpression - 1).
const TypeIdentificationImpression& IdentificationImpression(int32_t ARang);
// The label of that print; empty when the identifier is not in the table.
QString DonnerLibelleImpression(QStringView AIdentifiant);
// Its rank in the table (0 to 70); 0 also when absent, so ask DonnerLibelleImpression first.
int32_t DonnerRangImpression(QStringView AIdentifiant);
// Its rank, or -1 when absent.
int32_t ChercherRangImpression(QStringView AIdentifiant);

} // namespace orv
