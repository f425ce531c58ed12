#pragma once
// TChampExportMatiereOV: a subject written by its label, its code or its UID-identifier.
// TChampExportMatiereProfOV: the subjects related to a resource, each the same way.
// TChampExportPortableOV: a mobile number, with its country indicator when asked.

#include "exchange/champs/ChampExportListe.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/ov/champs/TypeInfoRessourceExterne.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TypeTelephonePortable;

class TChampExportMatiereOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportMatiereOV() override;

    // tireNom the label, tireCode the code, tireId the identifier; empty for a subject the base
    // does not hold; any other info leaves the value as it is.
    void SetValeur(const TBaseXiOV& ABase, uint32_t AMatiere, TypeInfoRessourceExterne AInfo);
};

class TChampExportMatiereProfOV : public TChampExportListeSimple
{
public:
    using TChampExportListeSimple::TChampExportListeSimple;
    ~TChampExportMatiereProfOV() override;

    // In the order of the subjects' numbers, each once.
    void SetValeurs(const TBaseXiOV& ABase, uint32_t ARessource, TypeInfoRessourceExterne AInfo);
};

class TChampExportPortableOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportPortableOV() override;

    // Without indicator the number trimmed. With it: "+", the indicator (its own "+" kept
    // alone), and the number without blanks, "." and "-" and without its first character (the
    // national leading digit); empty when the number or the indicator is empty.
    void SetValeur(const TypeTelephonePortable& ATelephone, bool AAvecIndicatif);
};

} // namespace orv
