/*
 * Pairs each stored record with the class that turns it into an in-memory article. Classes of
 * current layouts convert in both directions and describe the export, while those of older layouts
 * define only the reading, into the same in-memory types. The relation classes share a summary,
 * opened before a table is read and closed after, to which each article left out is reported in
 * between. Record structs mirror what is stored, so their fields have to agree with their TypeInfo
 * and with the sizes registered at start-up.
 */
#pragma once
// The stored cursus ("CURSUS", ".CUR", in every base) and modules ("MODULE", ".MDL", from 5.0),
// and their relations: cursus-module ("RELATIONCURSUSMODULE", ".RCM", from 5.0), course-cursus
// ("RELATIONCOURSCURSUS", base file, from 8.0.4) and resource-cursus ("RESSOURCECURSUS",
// ".RCU", from 8.0).
//
// A cursus or a module is a label, a code and an owner: bases before 7.0 stored the ANSI texts
// alone (fresh idents in reading order), bases before 8.0 the ident and the ANSI texts (a module
// also its extracted flag, dropped), bases before 8.0.4 the ident and the texts without owner.
// Cursus-module pairs of bases before 7.0 name both by the position at which they were read.
// A relation whose cursus, module, course or resource is 0 or cannot be found is not taken over:
// the table reports how many were left out.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/base/ResumeLecture.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// The current record of a cursus. Changing it calls for a copy of the present form as a further
// older layout, with its class and version limit, or bases already written could no longer be
// read.
struct TypeNetCursus
{
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;
    // Ident of a user copy of the base, turned into a number of that table on reading.
    uint32_t IdentProprietaire = 0;

    static const TTypeInfo* TypeInfo();
};

// Same fields as TypeNetCursus, kept as a type of its own because the templates, the description
// and the registration are all chosen by type.
struct TypeNetModule
{
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;
    uint32_t IdentProprietaire = 0;

    static const TTypeInfo* TypeInfo();
};

// The current record less the owner. It has an Ident, which the shared reading detects and keeps.
struct TypeNetCursusAvant8_0_4
{
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;

    static const TTypeInfo* TypeInfo();
};

// Module counterpart, likewise without owner and with its ident kept.
struct TypeNetModuleAvant8_0_4
{
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// Mirrors the stored bytes: 4 + 51 + 21 = 76, each short string taking one byte more than its
// capacity. The fields have no initial values, so they mean nothing until a record has been read
// into them.
struct TypeNetCursusAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<50> Libelle;
    TypeChaineCourteAnsi<20> Code;

    static const TTypeInfo* TypeInfo();
};

// This is where the packing counts: 4 + 51 + 21 + 1 makes 77, and without it the compiler would
// round the struct up to 80 and every record after the first would be read out of step.
struct TypeNetModuleAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<50> Libelle;
    TypeChaineCourteAnsi<20> Code;
    // Not carried into memory, but it must stay: its byte separates one record from the next.
    bool EstExtrait;

    static const TTypeInfo* TypeInfo();
};

// Has no Ident, and that absence is what makes the shared reading assign a new one; adding such a
// field would change both the size and that choice.
struct TypeNetCursusAvant7_0_0
{
    TypeChaineCourteAnsi<30> Libelle;
    TypeChaineCourteAnsi<20> Code;

    static const TTypeInfo* TypeInfo();
};

// Laid out like the cursus of that era: 31 + 21 = 52 bytes.
struct TypeNetModuleAvant7_0_0
{
    TypeChaineCourteAnsi<30> Libelle;
    TypeChaineCourteAnsi<20> Code;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// Stops the build if a field, a capacity or the packing changes the size, before a wrong layout
// can be used on stored data.
static_assert(sizeof(TypeNetCursusAvant8_0_0) == 76);
static_assert(sizeof(TypeNetModuleAvant8_0_0) == 77);
static_assert(sizeof(TypeNetCursusAvant7_0_0) == 52);

// Three idents of 4 bytes, with no gap even outside the packed section.
struct TypeNetRelationCursusModule
{
    uint32_t Ident = 0;
    uint32_t IdentCursus = 0;
    uint32_t IdentModule = 0;

    static const TTypeInfo* TypeInfo();
};

// Names both ends by position because cursus and modules had no stored ident before 7.0.
struct TypeNetRelationCursusModuleAvant7_0_0
{
    int32_t PositionCursus;
    int32_t PositionModule;

    static const TTypeInfo* TypeInfo();
};

// Both ends are required; the relation's own Ident only identifies the relation.
struct TypeNetRelationCoursCursus
{
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    uint32_t IdentCursus = 0;

    static const TTypeInfo* TypeInfo();
};

// Resource and cursus are required, the calendar is not.
struct TypeNetRessourceCursus
{
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentCursus = 0;
    // May be 0: the relation is then kept, without a calendar.
    uint32_t IdentCalendrier = 0;
    uint32_t PeriodeCalendrier = 0;

    static const TTypeInfo* TypeInfo();
};

// A cursus or a module in the current layout: ANomTable ("CURSUS", "MODULE") names its export.
template <class TypeX, class TypeNetX>
class TNetElementCursus : public TNetXiOVType<TypeX, TypeNetX>
{
public:
    using TMereElement = TNetXiOVType<TypeX, TypeNetX>;
    // A template's meta-class is written out here in full, whereas the concrete classes below only
    // declare theirs.
    ORV_META_CLASSE(TNetElementCursus, TMereElement)
    using TMereElement::TMereElement;

    // Defined in NetCursus.cpp, so only the pairs of types instantiated there can be used.
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetX& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetX& ANet, TypeX& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeX& AXi, TypeNetX& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;

protected:
    // "ORV_" + ANom with its label of ALongueurLibelle characters.
    bool DeclarerStructureElement(TAssociationStringObject& AStructures, TStructureTable* AInfos,
                                  const QString& ANom, int32_t ALongueurLibelle);
};

// Adds only the name and label length of its export table; both conversions are inherited.
class TNetCursus : public TNetElementCursus<TypeCursus, TypeNetCursus>
{
public:
    // Declaration only: it needs the ORV_META_CLASSE_DEFINIE line in NetCursus.cpp that names the
    // same class and parent.
    ORV_META_CLASSE_DECLAREE(TNetCursus, TNetElementCursus)
    using TNetElementCursus::TNetElementCursus;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
};

// Module counterpart of TNetCursus, with its own table name and a longer label.
class TNetModule : public TNetElementCursus<TypeModule, TypeNetModule>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModule, TNetElementCursus)
    using TNetElementCursus::TNetElementCursus;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
};

// The older layouts of a cursus or a module: no owner; AVecIdent false for the layouts before
// 7.0, which take a fresh ident.
template <class TypeX, class TypeNetAvant>
class TNetElementCursusAncien : public TNetXiOVTypeAncien<TypeX, TypeNetAvant>
{
public:
    using TMereAncienne = TNetXiOVTypeAncien<TypeX, TypeNetAvant>;
    ORV_META_CLASSE(TNetElementCursusAncien, TMereAncienne)
    using TMereAncienne::TMereAncienne;

    // One definition reads six layouts, settling at compile time whether the ident is stored and
    // which kind of text the record holds.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetAvant& ANet, TypeX& AXi,
                                                    TypeNetCommande ACommande) override;
};

// This class and the five that follow have no code of their own: each gives a name and a
// meta-class to one record type, so that the registration can list it with its version limit.
class TNetCursusAvant8_0_4 : public TNetElementCursusAncien<TypeCursus, TypeNetCursusAvant8_0_4>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCursusAvant8_0_4, TNetElementCursusAncien)
    using TNetElementCursusAncien::TNetElementCursusAncien;
};
class TNetCursusAvant8_0_0 : public TNetElementCursusAncien<TypeCursus, TypeNetCursusAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCursusAvant8_0_0, TNetElementCursusAncien)
    using TNetElementCursusAncien::TNetElementCursusAncien;
};
// Cursus read through this class take new idents, in contrast to the two classes above.
class TNetCursusAvant7_0_0 : public TNetElementCursusAncien<TypeCursus, TypeNetCursusAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCursusAvant7_0_0, TNetElementCursusAncien)
    using TNetElementCursusAncien::TNetElementCursusAncien;
};
class TNetModuleAvant8_0_4 : public TNetElementCursusAncien<TypeModule, TypeNetModuleAvant8_0_4>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModuleAvant8_0_4, TNetElementCursusAncien)
    using TNetElementCursusAncien::TNetElementCursusAncien;
};
class TNetModuleAvant8_0_0 : public TNetElementCursusAncien<TypeModule, TypeNetModuleAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModuleAvant8_0_0, TNetElementCursusAncien)
    using TNetElementCursusAncien::TNetElementCursusAncien;
};
// Likewise gives new idents, to modules.
class TNetModuleAvant7_0_0 : public TNetElementCursusAncien<TypeModule, TypeNetModuleAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetModuleAvant7_0_0, TNetElementCursusAncien)
    using TNetElementCursusAncien::TNetElementCursusAncien;
};

// A relation table that leaves out the articles missing a required reference and says how many.
template <class TypeX, class TypeNetX>
class TNetRelationCursusType : public TNetXiOVType<TypeX, TypeNetX>
{
public:
    using TMereRelation = TNetXiOVType<TypeX, TypeNetX>;
    ORV_META_CLASSE(TNetRelationCursusType, TMereRelation)
    using TMereRelation::TMereRelation;

    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override
    {
        // Must come before the parent's reading, during which DeserialiserArticle reports the
        // articles it leaves out; Terminer then closes the count and receives the error and the
        // table's name.
        FResume.Commencer();
        IPtr<IErreur> erreur = TMereRelation::LireContenuDonnee(AFormatter);
        FResume.Terminer(erreur, TCustomNetDonnee::NomDonnee());
        return erreur;
    }

protected:
    // Leaves the article out when one of the required numbers is 0.
    void AbandonnerSansReference(std::initializer_list<uint32_t> ANumeros, IPtr<IErreur>& AErreur)
    {
        // Returns at the first 0, so an article is reported once however many references it lacks:
        // {3, 0} and {0, 0} each count for one. Optional references must not be passed, or
        // articles without them would be lost.
        for (uint32_t n : ANumeros)
            if (n == 0) {
                FResume.Abandonner(AErreur);
                return;
            }
    }

    // Shared by all the articles of one reading, hence a field and not a local of
    // DeserialiserArticle.
    TResumeLecture FResume;
};

// Both of its references are required, so either one at 0 leaves the pair out.
class TNetRelationCursusModule : public TNetRelationCursusType<TypeRelationCursusModule, TypeNetRelationCursusModule>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationCursusModule, TNetRelationCursusType)
    using TNetRelationCursusType::TNetRelationCursusType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationCursusModule& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationCursusModule& ANet,
                                                    TypeRelationCursusModule& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationCursusModule& AXi,
                                                  TypeNetRelationCursusModule& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Takes the older-layout parent, since its record is not the current one, and so repeats by hand
// the summary that TNetRelationCursusType gives the other relations.
class TNetRelationCursusModuleAvant7_0_0
    : public TNetXiOVTypeAncien<TypeRelationCursusModule, TypeNetRelationCursusModuleAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationCursusModuleAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationCursusModuleAvant7_0_0& ANet,
                                                    TypeRelationCursusModule& AXi,
                                                    TypeNetCommande ACommande) override;

private:
    // Its own summary, used between Commencer and Terminer like that of TNetRelationCursusType.
    TResumeLecture FResume;
};

// Follows the same pattern as the cursus-module relation, with courses in place of modules.
class TNetRelationCoursCursus : public TNetRelationCursusType<TypeRelationCoursCursus, TypeNetRelationCoursCursus>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationCoursCursus, TNetRelationCursusType)
    using TNetRelationCursusType::TNetRelationCursusType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationCoursCursus& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationCoursCursus& ANet,
                                                    TypeRelationCoursCursus& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationCoursCursus& AXi, TypeNetRelationCoursCursus& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Differs from the other two relations by its optional calendar and the period that goes with it.
class TNetRessourceCursus : public TNetRelationCursusType<TypeRessourceCursus, TypeNetRessourceCursus>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRessourceCursus, TNetRelationCursusType)
    using TNetRelationCursusType::TNetRelationCursusType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRessourceCursus& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRessourceCursus& ANet, TypeRessourceCursus& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRessourceCursus& AXi, TypeNetRessourceCursus& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// These five functions return descriptions by value and register nothing themselves; the caller
// has to pass them on.
TypeEnregistrementNetXi EnregistrementCursus();
TypeEnregistrementNetXi EnregistrementModule();
TypeEnregistrementNetXi EnregistrementRelationCursusModule();
TypeEnregistrementNetXi EnregistrementRelationCoursCursus();
TypeEnregistrementNetXi EnregistrementRessourceCursus();

} // namespace orv
