#pragma once
// Records and helpers shared by the tests of the in-memory tables.

#include "runtime/application/OptionsLibrairies.h"
#include "values/types/DescripteurType.h"

#include <QString>

#include <cstdint>

namespace orv::test {

// A record with managed fields (a text), an ident and a link.
struct TypePersonneEssai
{
    uint32_t ident;
    QString Nom;
    int32_t Age;
    uint32_t NumeroVille;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypePersonneEssai, 16, ORV_CHAMP(TypePersonneEssai, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypePersonneEssai, Nom, TypeInfoString()),
                                               ORV_CHAMP(TypePersonneEssai, Age, TypeInfoInteger()),
                                               ORV_CHAMP(TypePersonneEssai, NumeroVille, TypeInfoCardinal()));
        return &ti;
    }
};

inline TypePersonneEssai Personne(const QString& ANom, int32_t AAge = 0, uint32_t AVille = 0)
{
    return TypePersonneEssai{0, ANom, AAge, AVille};
}

// A plain record: numbers only.
struct TypeCompteEssai
{
    uint32_t Cle;
    int32_t Valeur;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypeCompteEssai, 8, ORV_CHAMP(TypeCompteEssai, Cle, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeCompteEssai, Valeur, TypeInfoInteger()));
        return &ti;
    }
};

// Puts the library options back to their start values when it goes (tests that switch the
// debug options on).
class TRestaurationOptionsXiEssai
{
public:
    TRestaurationOptionsXiEssai() : FSauvees(OptionsLibrairies()) {}
    ~TRestaurationOptionsXiEssai() { OptionsLibrairies() = FSauvees; }
    TRestaurationOptionsXiEssai(const TRestaurationOptionsXiEssai&) = delete;
    TRestaurationOptionsXiEssai& operator=(const TRestaurationOptionsXiEssai&) = delete;

private:
    TypeOptionsLibrairies FSauvees;
};

} // namespace orv::test
