/*
 * Gives tests a small set of linked tables, each built from a plain record and a table class over
 * it. A record describes its own fields through a static TypeInfo, and the reference and index
 * declarations then name those fields by text. The course table ties the set together: its
 * InitialiserReferencement reads the Matieres and Salles pointers, so a test creates those tables
 * and assigns the pointers first.
 */
#pragma once
// Small client-server tables for the tests of the in-memory tables and bases: subjects, rooms,
// teachers, and courses that point to a subject (by number, required), to a parent course (same
// table, optional), to a room (by ident, optional) and to a resource whose table depends on a
// genre field (optional).

#include "data/xi/XiClientServeurType.h"
#include "values/types/DescripteurType.h"

namespace orv::test {

struct TypeMatiereTableEssai
{
    uint32_t ident;
    QString Libelle;

    static const TTypeInfo* TypeInfo()
    {
        // Built on the first call and kept until the program ends, so every caller gets the same
        // address and must not delete it.
        static const TTypeInfo ti = ORV_RECORD(TypeMatiereTableEssai, 8, ORV_CHAMP(TypeMatiereTableEssai, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeMatiereTableEssai, Libelle, TypeInfoString()));
        return &ti;
    }
};

// The index is made by a member initializer, so it exists as soon as the table is constructed. Its
// key is a string the compiler does not check against the record: renaming Libelle means changing
// it too.
class TXiMatiereTableEssai : public TXiClientServeur<TypeMatiereTableEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiMatiereTableEssai, TXiClientServeur<TypeMatiereTableEssai>)
    TIndexComparaison<TypeMatiereTableEssai>* IndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

struct TypeSalleTableEssai
{
    uint32_t ident;
    QString Nom;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(TypeSalleTableEssai, 8, ORV_CHAMP(TypeSalleTableEssai, ident, TypeInfoCardinal()),
                                               ORV_CHAMP(TypeSalleTableEssai, Nom, TypeInfoString()));
        return &ti;
    }
};

class TXiSalleTableEssai : public TXiClientServeur<TypeSalleTableEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiSalleTableEssai, TXiClientServeur<TypeSalleTableEssai>)
};

// Shares the room record but is a class of its own, so a teacher table cannot be assigned to a
// pointer to a room table.
class TXiProfesseurTableEssai : public TXiClientServeur<TypeSalleTableEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiProfesseurTableEssai, TXiClientServeur<TypeSalleTableEssai>)
};

enum class TypeGenreRessourceEssai : uint8_t { Salle, Professeur };

inline const TTypeInfo* TypeInfoGenreRessourceEssai()
{
    // The names follow the order of the enumerators: Salle is 0, Professeur is 1.
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeGenreRessourceEssai"),
                                                       {QStringLiteral("Salle"), QStringLiteral("Professeur")});
    return &ti;
}

struct TypeCoursTableEssai
{
    uint32_t ident;
    uint32_t NumeroMatiere;
    uint32_t NumeroCoursParent;
    uint32_t IdentSalle;
    TypeGenreRessourceEssai Genre;
    uint32_t NumeroRessource;

    static const TTypeInfo* TypeInfo()
    {
        // 21 equals the field sizes without padding, five numbers of 4 bytes and a genre of 1;
        // sizeof the struct is usually larger, as NumeroRessource is aligned.
        static const TTypeInfo ti =
            ORV_RECORD(TypeCoursTableEssai, 21, ORV_CHAMP(TypeCoursTableEssai, ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCoursTableEssai, NumeroMatiere, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCoursTableEssai, NumeroCoursParent, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCoursTableEssai, IdentSalle, TypeInfoCardinal()),
                       ORV_CHAMP(TypeCoursTableEssai, Genre, TypeInfoGenreRessourceEssai()),
                       ORV_CHAMP(TypeCoursTableEssai, NumeroRessource, TypeInfoCardinal()));
        return &ti;
    }
};

inline TypeCoursTableEssai CoursTableEssai(uint32_t AMatiere, uint32_t AParent = 0, uint32_t AIdentSalle = 0,
                       TypeGenreRessourceEssai AGenre = TypeGenreRessourceEssai::Salle, uint32_t ARessource = 0)
{
    // Values go in by position, so reordering the uint32_t fields would still compile but mix them
    // up. CoursTableEssai(3, 0, 5) gives ident 0, subject 3, no parent, room ident 5, genre Salle
    // and resource 0.
    return TypeCoursTableEssai{0, AMatiere, AParent, AIdentSalle, AGenre, ARessource};
}

// The tables it points to are found through the genre association and the given pointers, set
// before the references are declared.
class TXiCoursTableEssai : public TXiClientServeur<TypeCoursTableEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiCoursTableEssai, TXiClientServeur<TypeCoursTableEssai>)

    void InitialiserReferencement() override
    {
        DeclarerReference(QStringLiteral("NumeroMatiere"), Matieres, false);
        DeclarerReference(QStringLiteral("NumeroCoursParent"), this, true);
        DeclarerReferenceParIdent(QStringLiteral("IdentSalle"), Salles, true);
        // No table is passed here, unlike the references above: the Genre value of each course
        // decides which one NumeroRessource points into.
        DeclarerReferenceDuGenre(QStringLiteral("NumeroRessource"), QStringLiteral("Genre"), true);
    }

    // Null until the test sets them; this class never deletes them.
    TXiMatiereTableEssai* Matieres = nullptr;
    TXiSalleTableEssai* Salles = nullptr;
};

} // namespace orv::test
