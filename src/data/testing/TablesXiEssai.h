#pragma once
// Small client-server tables for the tests of the in-memory tables and bases: subjects, rooms,
// teachers, and courses that point to a subject (by number, required), to a parent course (same
// table, optional), to a room (by ident, optional) and to a resource whose table depends on a
// genre field (optional).

#include "data/xi/XiClientServeurType.h"
#include "values/types/DescripteurType.h"

namespace orv::essaixi {

struct TypeMatiere
{
    uint32_t ident;
    QString Libelle;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypeMatiere, 8, ORV_CHAMP(TypeMatiere, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeMatiere, Libelle, TypeInfoString()));
        return &ti;
    }
};

class TXiMatiere : public TXiClientServeur<TypeMatiere>
{
public:
    ORV_TABLE_XI(TXiMatiere, TXiClientServeur<TypeMatiere>)
    TIndexComparaison<TypeMatiere>* IndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

struct TypeSalle
{
    uint32_t ident;
    QString Nom;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypeSalle, 8, ORV_CHAMP(TypeSalle, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeSalle, Nom, TypeInfoString()));
        return &ti;
    }
};

class TXiSalle : public TXiClientServeur<TypeSalle>
{
public:
    ORV_TABLE_XI(TXiSalle, TXiClientServeur<TypeSalle>)
};

class TXiProfesseur : public TXiClientServeur<TypeSalle>
{
public:
    ORV_TABLE_XI(TXiProfesseur, TXiClientServeur<TypeSalle>)
};

enum class TypeGenreRessourceEssai : uint8_t { Salle, Professeur };

inline const TTypeInfo* TypeInfoGenreRessourceEssai()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeGenreRessourceEssai"),
                                                       {QStringLiteral("Salle"), QStringLiteral("Professeur")});
    return &ti;
}

struct TypeCours
{
    uint32_t ident;
    uint32_t NumeroMatiere;
    uint32_t NumeroCoursParent;
    uint32_t IdentSalle;
    TypeGenreRessourceEssai Genre;
    uint32_t NumeroRessource;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeCours, 21, ORV_CHAMP(TypeCours, ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCours, NumeroMatiere, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCours, NumeroCoursParent, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCours, IdentSalle, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCours, Genre, TypeInfoGenreRessourceEssai()),
                       ORV_CHAMP(TypeCours, NumeroRessource, TypeInfoCardinal()));
        return &ti;
    }
};

inline TypeCours Cours(uint32_t AMatiere, uint32_t AParent = 0, uint32_t AIdentSalle = 0,
                       TypeGenreRessourceEssai AGenre = TypeGenreRessourceEssai::Salle, uint32_t ARessource = 0)
{
    return TypeCours{0, AMatiere, AParent, AIdentSalle, AGenre, ARessource};
}

// The tables it points to are found through the genre association and the given pointers, set
// before the references are declared.
class TXiCours : public TXiClientServeur<TypeCours>
{
public:
    ORV_TABLE_XI(TXiCours, TXiClientServeur<TypeCours>)

    void InitialiserReferencement() override
    {
        DeclarerReference(QStringLiteral("NumeroMatiere"), Matieres, false);
        DeclarerReference(QStringLiteral("NumeroCoursParent"), this, true);
        DeclarerReferenceParIdent(QStringLiteral("IdentSalle"), Salles, true);
        DeclarerReferenceDuGenre(QStringLiteral("NumeroRessource"), QStringLiteral("Genre"), true);
    }

    TXiMatiere* Matieres = nullptr;
    TXiSalle* Salles = nullptr;
};

} // namespace orv::essaixi
