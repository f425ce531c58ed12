/*
 * Declares the stored form of four linked tables and the classes that carry them to and from
 * memory. The links form a chain: a subject of cursus points to a subject, a cursus or module and
 * an optional label, a contribution points to a subject of cursus, and a personalisation points to
 * a contribution. Each current class has the same four operations: describe the columns, fill
 * them, read an article and write one. The classes for former layouts only read, and produce the
 * same records in memory as the current ones.
 */
#pragma once
// The stored subjects of cursus ("MATIERECURSUS", ".MCU"), their labels
// ("LIBELLEMATIERECURSUS", ".LMC"), the contributions ("APPORTCURSUS", ".APC") and the
// personalisations ("PERSONNALISATIONCURSUS", ".PCU"), all from 8.0.0 and field by field.
// Before 8.0.5 the ECTS credits of subjects of cursus and of labels were integers; they are read
// as floating-point numbers. A subject of cursus without its subject or its cursus or module, a
// contribution without its subject of cursus, a personalisation without its class's cursus or
// its contribution is not taken over: the table reports how many were left out.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/cursus/NetCursus.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"

namespace orv {

// Field order and types have to match the descriptor returned by TypeInfo, which gives the stored
// layout; the struct itself is not packed and must not be copied as raw bytes.
struct TypeNetMatiereCursus
{
    uint32_t Ident = 0;
    uint32_t IdentMatiere = 0;
    // Holds a TypeGenreApport value as a raw byte and decides which table IdentElement belongs to,
    // so the two have to be set together.
    uint8_t GenreApport = 0;
    uint32_t IdentElement = 0;
    // The one reference here that may fail to resolve without the article being left out.
    uint32_t IdentLibelleMatiereCursus = 0;
    // Compared with NA_AuChoix alone; any other value is taken as compulsory.
    uint8_t Nature = 0;
    double ECTS = 0;

    static const TTypeInfo* TypeInfo();
};

// Kept apart from the current record so that a change there cannot alter how older bases are read.
// The field names are the same on purpose: the template that reads both layouts relies on them.
struct TypeNetMatiereCursusAvant8_0_5
{
    uint32_t Ident = 0;
    uint32_t IdentMatiere = 0;
    uint8_t GenreApport = 0;
    uint32_t IdentElement = 0;
    uint32_t IdentLibelleMatiereCursus = 0;
    uint8_t Nature = 0;
    // The one difference from the current record; the shared reader leaves it out and each class
    // converts its own.
    int32_t ECTS = 0;

    static const TTypeInfo* TypeInfo();
};

// Has no reference to another record, so it can be read before the tables that point to it.
struct TypeNetLibelleMatiereCursus
{
    uint32_t Ident = 0;
    QString Libelle;
    double ECTS = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetLibelleMatiereCursusAvant8_0_5
{
    uint32_t Ident = 0;
    QString Libelle;
    int32_t ECTS = 0;

    static const TTypeInfo* TypeInfo();
};

// One share of a subject of cursus, given for a course type or for none.
struct TypeNetApportCursus
{
    uint32_t Ident = 0;
    uint32_t IdentMatiereCursus = 0;
    // 0 means no course type and is a valid value, not a missing reference.
    uint32_t IdentType = 0;
    int32_t QuotiteMatiere = 0;

    static const TTypeInfo* TypeInfo();
};

// A pure link between a class's cursus and a contribution; without either end it has no content.
struct TypeNetPersonnalisationCursus
{
    uint32_t Ident = 0;
    uint32_t IdentRessourceCursus = 0;
    uint32_t IdentApportCursus = 0;

    static const TTypeInfo* TypeInfo();
};

// FResume, used when reading, is not declared here: it comes from the base class shared with the
// contributions and the personalisations.
class TNetMatiereCursus : public TNetRelationCursusType<TypeMatiereCursus, TypeNetMatiereCursus>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMatiereCursus, TNetRelationCursusType)
    using TNetRelationCursusType::TNetRelationCursusType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMatiereCursus& ANet) override;
    // Fills AXi as far as it can even when a required reference is missing; such an article is
    // then handed to the summary.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMatiereCursus& ANet, TypeMatiereCursus& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeMatiereCursus& AXi, TypeNetMatiereCursus& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Reads the integer credits into the current record in memory. It derives from the base for former
// layouts, not from the one for cursus relations, and so has to keep its own summary.
class TNetMatiereCursusAvant8_0_5 : public TNetXiOVTypeAncien<TypeMatiereCursus, TypeNetMatiereCursusAvant8_0_5>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetMatiereCursusAvant8_0_5, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    // Overridden to open the summary before the articles are read and close it afterwards.
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMatiereCursusAvant8_0_5& ANet, TypeMatiereCursus& AXi,
                                                    TypeNetCommande ACommande) override;

private:
    // State of one reading of the table: restarted by LireContenuDonnee and fed by
    // DeserialiserArticle in between.
    TResumeLecture FResume;
};

// Uses the general base class, not the one for cursus relations: a label has no reference that
// could be missing, so no summary is needed.
class TNetLibelleMatiereCursus : public TNetXiOVType<TypeLibelleMatiereCursus, TypeNetLibelleMatiereCursus>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleMatiereCursus, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLibelleMatiereCursus& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleMatiereCursus& ANet,
                                                    TypeLibelleMatiereCursus& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeLibelleMatiereCursus& AXi,
                                                  TypeNetLibelleMatiereCursus& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Needs no override of LireContenuDonnee, because reading a label never leaves one out.
class TNetLibelleMatiereCursusAvant8_0_5
    : public TNetXiOVTypeAncien<TypeLibelleMatiereCursus, TypeNetLibelleMatiereCursusAvant8_0_5>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetLibelleMatiereCursusAvant8_0_5, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleMatiereCursusAvant8_0_5& ANet,
                                                    TypeLibelleMatiereCursus& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Leaves out a contribution for a missing subject of cursus, but not for a missing course type.
class TNetApportCursus : public TNetRelationCursusType<TypeApportCursus, TypeNetApportCursus>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetApportCursus, TNetRelationCursusType)
    using TNetRelationCursusType::TNetRelationCursusType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetApportCursus& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetApportCursus& ANet, TypeApportCursus& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeApportCursus& AXi, TypeNetApportCursus& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Leaves out a personalisation as soon as one of its two references is missing.
class TNetPersonnalisationCursus
    : public TNetRelationCursusType<TypePersonnalisationCursus, TypeNetPersonnalisationCursus>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetPersonnalisationCursus, TNetRelationCursusType)
    using TNetRelationCursusType::TNetRelationCursusType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetPersonnalisationCursus& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetPersonnalisationCursus& ANet,
                                                    TypePersonnalisationCursus& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypePersonnalisationCursus& AXi,
                                                  TypeNetPersonnalisationCursus& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Each function returns a fresh description by value: name, extension, class in memory, first
// version and the factories for former and current layouts.
TypeEnregistrementNetXi EnregistrementMatiereCursus();
TypeEnregistrementNetXi EnregistrementLibelleMatiereCursus();
TypeEnregistrementNetXi EnregistrementApportCursus();
TypeEnregistrementNetXi EnregistrementPersonnalisationCursus();

} // namespace orv
