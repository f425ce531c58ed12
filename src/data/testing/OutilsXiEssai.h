#pragma once
// Records and helpers shared by the tests of the in-memory tables.

#include "runtime/application/OptionsLibrairies.h"
#include "values/types/DescripteurType.h"

#include <QString>

#include <cstdint>

namespace orv::essaixi {

// A record with managed fields (a text), an ident and a link.
struct TypePersonne
{
    uint32_t ident;
    QString Nom;
    int32_t Age;
    uint32_t NumeroVille;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypePersonne, 16, ORV_CHAMP(TypePersonne, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypePersonne, Nom, TypeInfoString()),
                                               ORV_CHAMP(TypePersonne, Age, TypeInfoInteger()),
                                               ORV_CHAMP(TypePersonne, NumeroVille, TypeInfoCardinal()));
        return &ti;
    }
};

inline TypePersonne Personne(const QString& ANom, int32_t AAge = 0, uint32_t AVille = 0)
{
    return TypePersonne{0, ANom, AAge, AVille};
}

// A plain record: numbers only.
struct TypeCompte
{
    uint32_t Cle;
    int32_t Valeur;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypeCompte, 8, ORV_CHAMP(TypeCompte, Cle, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeCompte, Valeur, TypeInfoInteger()));
        return &ti;
    }
};

// Puts the library options back to their start values when it goes (tests that switch the
// debug options on).
class TRestaurationOptionsXi
{
public:
    TRestaurationOptionsXi() : FSauvees(OptionsLibrairies()) {}
    ~TRestaurationOptionsXi() { OptionsLibrairies() = FSauvees; }
    TRestaurationOptionsXi(const TRestaurationOptionsXi&) = delete;
    TRestaurationOptionsXi& operator=(const TRestaurationOptionsXi&) = delete;

private:
    TypeOptionsLibrairies FSauvees;
};

} // namespace orv::essaixi
