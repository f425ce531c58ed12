/*
 * Declares the stored layouts of three related tables and the classes that convert them to and
 * from articles in memory. The class of a current layout reads, writes and describes the database
 * columns; the classes of older layouts override the reading and leave the article in the same
 * form, so the rest of the program sees a single type per table. One registration function per
 * table ties the versions to these classes.
 */
#pragma once
// The stored programmes ("PRO", ".PRO"), their contents ("CTN", ".CTN") and the
// programme-resource relations ("RELATIONPROGRAMMERESSOURCE", ".RPR"), all from 7.0.0.
//
// Until 8.0.4 a programme carried its subject; from 8.0.4 the subject lives in the relations.
// Reading an older base moves it: each programme of an older layout records its subject in the
// programme table's conversion map (TConversionProgrammesPendantLecture, opened around the
// reading of the base), and each relation of an older layout takes the subject recorded for its
// programme, with group 1. The programmes are therefore read before their relations. Before 8.0
// the programme's name and the contents' texts are ANSI short strings.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "domain/cursus/Programme.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// The current layout, without a subject. IdentRessource is the ident of the resource and becomes a
// number when read.
struct TypeNetProgramme
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentRessource = 0;
    bool EstDeploye = false;

    static const TTypeInfo* TypeInfo();
};

// Same as the current layout with IdentMatiere added before EstDeploye. The position counts, as
// TypeInfo lists the fields in this order.
struct TypeNetProgrammeAvant8_0_4
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentRessource = 0;
    uint32_t IdentMatiere = 0;
    bool EstDeploye = false;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// A fixed 60-byte record, packed so that the padding is exactly what is written out. Its fields
// have no initial values, unlike those of the field-by-field layouts, so an object has to be
// created with braces to start at zero.
struct TypeNetProgrammeAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<40> Nom;
    // The short string of 40 takes 41 bytes with its length, so 4 + 41 + 3 puts IdentRessource at
    // offset 48.
    uint8_t Remplissage1[3];
    uint32_t IdentRessource;
    uint32_t IdentMatiere;
    bool EstDeploye;
    // EstDeploye is at 56, and these three bytes bring the record to 60.
    uint8_t Remplissage2[3];

    static const TTypeInfo* TypeInfo();
};

// A fixed 120-byte record under the same packing. The order of the fields and the padding are part
// of the stored format and must not change.
struct TypeNetProgrammeContenuAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentProgramme;
    TypeChaineCourteAnsi<20> Nom;
    TypeChaineCourteAnsi<80> Description;
    // 4 + 4 + 21 + 81 is 110; two more bytes put NbSeance at 112.
    uint8_t Remplissage[2];
    int32_t NbSeance;
    int32_t NoOrdre;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// These checks stop the build when a field, the packing or the size of a short string shifts the
// layout, instead of letting old records be read at wrong offsets.
static_assert(sizeof(TypeNetProgrammeAvant8_0_0) == 60);
static_assert(offsetof(TypeNetProgrammeAvant8_0_0, IdentRessource) == 48);
static_assert(sizeof(TypeNetProgrammeContenuAvant8_0_0) == 120);
static_assert(offsetof(TypeNetProgrammeContenuAvant8_0_0, NbSeance) == 112);

// Holds the same fields as the older layout, in the same order, with QString in place of the short
// strings and no padding.
struct TypeNetProgrammeContenu
{
    uint32_t Ident = 0;
    uint32_t IdentProgramme = 0;
    QString Nom;
    QString Description;
    int32_t NbSeance = 0;
    int32_t NoOrdre = 0;

    static const TTypeInfo* TypeInfo();
};

// Carries the subject since 8.0.4, and with it the group IdentRPR, which separates rows having the
// same programme, subject and resource.
struct TypeNetRelationProgrammeRessource
{
    uint32_t Ident = 0;
    uint32_t IdentProgramme = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentRPR = 0;

    static const TTypeInfo* TypeInfo();
};

// Raw before 8.0.0, field by field from 8.0.0 to 8.0.3: the same 12 bytes.
struct TypeNetRelationProgrammeRessourceAvant8_0_4
{
    uint32_t Ident = 0;
    uint32_t IdentProgramme = 0;
    // The record ends here: the subject comes from the programme's entry in the conversion map and
    // the group is set to 1 on reading.
    uint32_t IdentRessource = 0;

    static const TTypeInfo* TypeInfo();
};

// Reads and writes the current programmes. It has no part in moving the subject, so it never
// touches the conversion map.
class TNetProgramme : public TNetXiOVType<TypeProgramme, TypeNetProgramme>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProgramme, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProgramme& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProgramme& ANet, TypeProgramme& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeProgramme& AXi, TypeNetProgramme& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
};

// The programmes of the layouts that carried a subject: the subject of the article being read
// is kept until the article is created, then recorded for its number.
template <class TypeNetAvant>
class TNetProgrammeAncien : public TNetXiOVTypeAncien<TypeProgramme, TypeNetAvant>
{
public:
    using TMereAncienne = TNetXiOVTypeAncien<TypeProgramme, TypeNetAvant>;
    // The template makes its meta-class in place, whereas the named classes around it only declare
    // theirs, to be defined once in NetProgramme.cpp.
    ORV_META_CLASSE(TNetProgrammeAncien, TMereAncienne)
    using TMereAncienne::TMereAncienne;

    // Sets FSauvNumeroMatiere as well as AXi, so it must be followed by
    // FaireApresChargementArticle before the next programme is read.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetAvant& ANet, TypeProgramme& AXi,
                                                    TypeNetCommande ACommande) override;
    // ANumero is the number given to the article just read. The buffer and the article are not
    // used by this override, and it does nothing when no conversion map is open.
    [[nodiscard]] IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                            void* AArticle) override;

protected:
    // The subject's number in the subject table, not its stored ident. There is one place for the
    // whole object, so an instance handles one article at a time.
    uint32_t FSauvNumeroMatiere = 0;
};

// Names the template for one layout, so that the registration and the meta-class have an ordinary
// class to refer to. It adds no behaviour.
class TNetProgrammeAvant8_0_4 : public TNetProgrammeAncien<TypeNetProgrammeAvant8_0_4>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProgrammeAvant8_0_4, TNetProgrammeAncien)
    using TNetProgrammeAncien::TNetProgrammeAncien;
};

// The same for the ANSI layout; the only difference in reading, the type of Nom, is settled by the
// TexteProgramme overloads.
class TNetProgrammeAvant8_0_0 : public TNetProgrammeAncien<TypeNetProgrammeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProgrammeAvant8_0_0, TNetProgrammeAncien)
    using TNetProgrammeAncien::TNetProgrammeAncien;
};

// Reads and writes the current contents, whose programme has to be loaded first for its ident to
// be found.
class TNetProgrammeContenu : public TNetXiOVType<TypeProgrammeContenu, TypeNetProgrammeContenu>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProgrammeContenu, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetProgrammeContenu& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProgrammeContenu& ANet, TypeProgrammeContenu& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeProgrammeContenu& AXi, TypeNetProgrammeContenu& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Overrides the reading only, to convert the two short strings; unlike the old programmes, it
// keeps nothing from one article to the next.
class TNetProgrammeContenuAvant8_0_0 : public TNetXiOVTypeAncien<TypeProgrammeContenu, TypeNetProgrammeContenuAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetProgrammeContenuAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProgrammeContenuAvant8_0_0& ANet,
                                                    TypeProgrammeContenu& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Reads and writes the relations that hold their own subject, without any need of the conversion
// map.
class TNetRelationProgrammeRessource
    : public TNetXiOVType<TypeRelationProgrammeRessource, TypeNetRelationProgrammeRessource>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationProgrammeRessource, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationProgrammeRessource& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationProgrammeRessource& ANet,
                                                    TypeRelationProgrammeRessource& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationProgrammeRessource& AXi,
                                                  TypeNetRelationProgrammeRessource& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Depends on TNetProgrammeAncien having run before it on the same base: if the programmes have
// left nothing in the map, the relations cannot recover their subject.
class TNetRelationProgrammeRessourceAvant8_0_4
    : public TNetXiOVTypeAncien<TypeRelationProgrammeRessource, TypeNetRelationProgrammeRessourceAvant8_0_4>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationProgrammeRessourceAvant8_0_4, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationProgrammeRessourceAvant8_0_4& ANet,
                                                    TypeRelationProgrammeRessource& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Each function returns a new description of its table by value. The old-version bounds of the
// programmes and of the relations have to be changed together.
TypeEnregistrementNetXi EnregistrementProgramme();
TypeEnregistrementNetXi EnregistrementProgrammeContenu();
TypeEnregistrementNetXi EnregistrementRelationProgrammeRessource();

} // namespace orv
