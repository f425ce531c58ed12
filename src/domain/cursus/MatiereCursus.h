#pragma once
// Subjects of a cursus: a subject of the base placed in a cursus or a module (GenreApport says
// which table NumeroElement names), compulsory or to be chosen there, with its ECTS credits and
// an optional shared label that has its own credits. A subject is present at most once in one
// element; the same subject may be in several elements, and in a cursus and a module that have
// the same article number.

#include "data/xi/XiClientServeurType.h"
#include "domain/cursus/GenreApport.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiCursus;
class TXiMatiere;
class TXiModule;

struct TypeLibelleMatiereCursus
{
    uint32_t Ident = 0;
    QString Libelle;
    double ECTS = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeMatiereCursus
{
    uint32_t Ident = 0;
    uint32_t NumeroMatiere = 0;
    TypeGenreApport GenreApport = TypeGenreApport::ApportCursus;
    uint32_t NumeroElement = 0;
    TypeNatureApport Nature = TypeNatureApport::NA_Obligatoire;
    uint32_t NumeroLibelle = 0;
    double ECTS = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLibelleMatiereCursus, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLibelleMatiereCursus>;
class TXiLibelleMatiereCursus_Base : public TXiClientServeur<TypeLibelleMatiereCursus>
{
public:
    ORV_TABLE_XI(TXiLibelleMatiereCursus_Base, TXiClientServeur<TypeLibelleMatiereCursus>)

    TIndexComparaison<TypeLibelleMatiereCursus>* FIndexParLibelle = CreerIndex(false, {QStringLiteral("Libelle")});
};

class TXiLibelleMatiereCursus : public TXiLibelleMatiereCursus_Base
{
public:
    ORV_TABLE_XI(TXiLibelleMatiereCursus, TXiLibelleMatiereCursus_Base)

    // The labels of that text (case ignored, as the index compares), increasing.
    std::vector<uint32_t> NumerosArticlesDeLibelle(const QString& ALibelle);
};

extern template class TOperationsTypeesXi<TypeMatiereCursus, TXiClientServeur_>;
extern template class TXiClientServeur<TypeMatiereCursus>;
class TXiMatiereCursus_Base : public TXiClientServeur<TypeMatiereCursus>
{
public:
    ORV_TABLE_XI(TXiMatiereCursus_Base, TXiClientServeur<TypeMatiereCursus>)

    TXiMatiereCursus_Base(TXiCursus* ATableCursus, TXiLibelleMatiereCursus* ATableLibelleMatiereCursus,
                          TXiMatiere* ATableMatiere, TXiModule* ATableModule)
        : FTableCursus(ATableCursus), FTableLibelleMatiereCursus(ATableLibelleMatiereCursus),
          FTableMatiere(ATableMatiere), FTableModule(ATableModule)
    {
    }

    // The label (0 allowed), the subject, and the element through the table the base associates
    // with its genre (cursus or module).
    void InitialiserReferencement() override;

    // The subject in that element; 0 when none.
    uint32_t NumeroArticleDeGenreElementEtMatiere(TypeGenreApport AGenreApport, uint32_t ANumeroElement,
                                                  uint32_t ANumeroMatiere);
    // The subjects of that cursus or module, by subject number.
    std::vector<uint32_t> NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreApport AGenre);
    std::vector<uint32_t> NumerosArticlesDeLibelleNumero(uint32_t ANumero);
    // Every placement of that subject, in any element.
    std::vector<uint32_t> NumerosArticlesDeMatiereNumero(uint32_t ANumero);

    TIndexComparaison<TypeMatiereCursus>* FIndexParGenreElementEtMatiere = CreerIndex(
        true, {QStringLiteral("GenreApport"), QStringLiteral("NumeroElement"), QStringLiteral("NumeroMatiere")});
    TIndexComparaison<TypeMatiereCursus>* FIndexParMatiere = CreerIndex(false, {QStringLiteral("NumeroMatiere")});
    TIndexComparaison<TypeMatiereCursus>* FIndexParLibelle = CreerIndex(false, {QStringLiteral("NumeroLibelle")});

protected:
    TXiCursus* FTableCursus;
    TXiLibelleMatiereCursus* FTableLibelleMatiereCursus;
    TXiMatiere* FTableMatiere;
    TXiModule* FTableModule;
};

class TXiMatiereCursus : public TXiMatiereCursus_Base
{
public:
    ORV_TABLE_XI(TXiMatiereCursus, TXiMatiereCursus_Base)
    using TXiMatiereCursus_Base::TXiMatiereCursus_Base;

    int32_t NombreMatiereCursusDeLElementDuGenre(uint32_t ANumeroElement, TypeGenreApport AGenreApport);
    int32_t NombreMatiereCursusDeMatiereNumero(uint32_t ANumeroMatiere);
    // The subject of that article; 0 when the number names none.
    uint32_t NumeroMatiereDeMatiereCursusNumero(uint32_t ANumeroMatiereCursus);
    // Whether one of the listed articles, read in order, places that subject; a number that
    // names no article raises EExceptionArticleInexistant when the walk reaches it.
    bool IlYAUneMatiereCursusDeMatiere(const std::vector<uint32_t>& ATabMatieresCursus, uint32_t ANumeroMatiere);
};

} // namespace orv
