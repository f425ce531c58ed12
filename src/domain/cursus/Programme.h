#pragma once
// Teaching programmes: a programme belongs to a resource (names unique per resource) and is made
// of contents (names unique per programme) ordered by their rank NoOrdre, which two contents
// may share.
//
// While a base is read from its files, the programme table carries the map
// LDictionnaireConversionProgrammme8040 (programme number -> subject number): the readers of the
// programme layouts older than 8.0.4 fill it and the conversion of the old programme-resource
// relations reads it. The reading of the base opens it with TConversionProgrammesPendantLecture
// and it is gone once the reading ends, whether it succeeded or not; the table itself never uses
// it.

#include "data/xi/XiClientServeurType.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationCardinalCardinal.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TXiRessource;

struct TypeProgramme
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t NoRessource = 0;
    bool EstDeploye = false;

    static const TTypeInfo* TypeInfo();
};

struct TypeProgrammeContenu
{
    uint32_t Ident = 0;
    uint32_t NoProgramme = 0;
    QString Nom;
    QString Description;
    int32_t NbSeance = 0;
    int32_t NoOrdre = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeProgramme, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProgramme>;
class TXiProgramme_Base : public TXiClientServeur<TypeProgramme>
{
public:
    ORV_TABLE_XI(TXiProgramme_Base, TXiClientServeur<TypeProgramme>)

    explicit TXiProgramme_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {}

    // The resource, required.
    void InitialiserReferencement() override;

    // The programme of that resource with that name (case ignored); 0 when none.
    uint32_t NumeroArticleDeRessourceEtNom(uint32_t ANoRessource, const QString& ANom);
    // The programmes of the resource, by name.
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndexComparaison<TypeProgramme>* FIndexParRessourceEtNom =
        CreerIndex(true, {QStringLiteral("NoRessource"), QStringLiteral("Nom")});

protected:
    TXiRessource* FTableRessource;
};

class TXiProgramme : public TXiProgramme_Base
{
public:
    ORV_TABLE_XI(TXiProgramme, TXiProgramme_Base)
    using TXiProgramme_Base::TXiProgramme_Base;

    // Programme number -> subject number of the old layouts; present only while a base is read.
    Possede<TAssociationCardinalCardinal> LDictionnaireConversionProgrammme8040;
};

// Gives the programme table its conversion map for the time of a reading: created empty by the
// constructor, freed by the destructor, so that a reading that raises frees it as well. A map
// already there (a reading inside another) is kept and left to the outer one.
class TConversionProgrammesPendantLecture
{
public:
    explicit TConversionProgrammesPendantLecture(TXiProgramme* ATableProgramme);
    ~TConversionProgrammesPendantLecture();

    TConversionProgrammesPendantLecture(const TConversionProgrammesPendantLecture&) = delete;
    TConversionProgrammesPendantLecture& operator=(const TConversionProgrammesPendantLecture&) = delete;

private:
    TXiProgramme* FTableProgramme;
    bool FCreee = false;
};

extern template class TOperationsTypeesXi<TypeProgrammeContenu, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProgrammeContenu>;
class TXiProgrammeContenu_Base : public TXiClientServeur<TypeProgrammeContenu>
{
public:
    ORV_TABLE_XI(TXiProgrammeContenu_Base, TXiClientServeur<TypeProgrammeContenu>)

    explicit TXiProgrammeContenu_Base(TXiProgramme* ATableProgramme) : FTableProgramme(ATableProgramme) {}

    // The programme, required.
    void InitialiserReferencement() override;

    // The content of that programme with that name (case ignored); 0 when none.
    uint32_t NumeroArticleDeNoProgrammeEtNom(uint32_t ANoProgramme, const QString& ANom);
    // The contents of the programme by rank (NoOrdre), equal ranks by article number.
    std::vector<uint32_t> NumerosArticlesDeProgrammeNumero(uint32_t ANumero);

    TIndexComparaison<TypeProgrammeContenu>* FIndexParNoProgrammeEtNom =
        CreerIndex(true, {QStringLiteral("NoProgramme"), QStringLiteral("Nom")});
    TIndexComparaison<TypeProgrammeContenu>* FIndexParNoProgrammeEtNoOrdre =
        CreerIndex(false, {QStringLiteral("NoProgramme"), QStringLiteral("NoOrdre")});

protected:
    TXiProgramme* FTableProgramme;
};

class TXiProgrammeContenu : public TXiProgrammeContenu_Base
{
public:
    ORV_TABLE_XI(TXiProgrammeContenu, TXiProgrammeContenu_Base)
    using TXiProgrammeContenu_Base::TXiProgrammeContenu_Base;
};

} // namespace orv
