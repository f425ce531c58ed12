/*
 * Declares the stored forms of calendars and public holidays and the classes that convert them.
 * Each layout has a plain structure, which describes the bytes and exposes a descriptor, and a
 * conversion class built on a template that takes the article type and that structure. The classes
 * for old layouts derive from TNetXiOVTypeAncien and only read; those for the current layouts also
 * write and describe a database table. The old structures are frozen, since bases already written
 * depend on their exact order and sizes.
 */
#pragma once
// The stored calendars ("CALENDRIER", ".CAL", from 0.0.0.0) and public holidays ("JOURFERIE",
// ".JRF", from 0.0.0.0).
// Calendars:
//   before 5.0.99  TypeNetCalendrierAvant6_0_0: 111 bytes packed, a label of 10 characters;
//   before 6.0.99  TypeNetCalendrierAvant7_0_0: 131 bytes packed, a label of 30 characters;
//   before 7.0.99  TypeNetCalendrierAvant8_0_0: 140 bytes packed, with the ident;
//   before 8.0.5   TypeNetCalendrierAvant8_0_5: read by hand, each period's weeks then its label;
//   before 8.0.99  TypeNetCalendrierAvant9_0_0: field by field, the five week sets then the five
//                  labels and the default flag;
//   then           TypeNetCalendrier, with the owner (a user copy).
// Layouts without the default flag make the calendar with an empty label the default one,
// labelled with the default calendar's text. A base without a default calendar receives one
// through the calendar service; a failure is reported with the base's initial articles.
// Public holidays: TypeNetJourFerie (20 bytes), TypeNetJourFerieAvant7_0_0 (16 bytes, no ident)
// before 6.0.99.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/matieres/JourFerie.h"
#include "domain/referentiel/Calendrier.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

// The label of the default calendar in the current language.
QString LibelleCalendrierParDefaut();

// The current record. Its weeks and labels are separate numbered fields, not arrays, so that each
// can have its own entry in the descriptor. The conversion methods put them back into arrays by
// hand, so a sixth period would have to be added in each of them.
struct TypeNetCalendrier
{
    uint32_t Ident = 0;
    QString Libelle;
    uint64_t Calendrier0 = 0;
    uint64_t Calendrier1 = 0;
    uint64_t Calendrier2 = 0;
    uint64_t Calendrier3 = 0;
    uint64_t Calendrier4 = 0;
    QString LibPeriodes0;
    QString LibPeriodes1;
    QString LibPeriodes2;
    QString LibPeriodes3;
    QString LibPeriodes4;
    bool EstParDefaut = false;
    // An ident in the user copy table, not the number that TypeCalendrier::Proprietaire holds in
    // memory.
    uint32_t IdentProprio = 0;

    static const TTypeInfo* TypeInfo();
};

// Same fields as the current record up to the default flag, which lets one macro and one reading
// template serve both.
struct TypeNetCalendrierAvant9_0_0
{
    uint32_t Ident = 0;
    QString Libelle;
    uint64_t Calendrier0 = 0;
    uint64_t Calendrier1 = 0;
    uint64_t Calendrier2 = 0;
    uint64_t Calendrier3 = 0;
    uint64_t Calendrier4 = 0;
    QString LibPeriodes0;
    QString LibPeriodes1;
    QString LibPeriodes2;
    QString LibPeriodes3;
    QString LibPeriodes4;
    bool EstParDefaut = false;

    static const TTypeInfo* TypeInfo();
};

// Read by hand: the ident, the label, then for each period its 8 bytes of weeks and its label.
struct TypeNetCalendrierAvant8_0_5
{
    // The members alternate weeks and label like the stored sequence, though the reading by hand
    // names each field and doesn't rely on their position in memory.
    uint32_t Ident = 0;
    QString Libelle;
    uint64_t Calendrier0 = 0;
    QString LibPeriodes0;
    uint64_t Calendrier1 = 0;
    QString LibPeriodes1;
    uint64_t Calendrier2 = 0;
    QString LibPeriodes2;
    uint64_t Calendrier3 = 0;
    QString LibPeriodes3;
    uint64_t Calendrier4 = 0;
    QString LibPeriodes4;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// A raw image of the stored bytes, hence byte arrays and short strings instead of numbers and
// QString. The members have no initial values, so a local variable of this type is undefined until
// it is filled.
struct TypeNetCalendrierAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<30> Libelle;
    // Byte arrays rather than uint64_t, since the weeks begin at offset 35 and the reader copies
    // them out.
    uint8_t Calendrier[5][8];
    TypeChaineCourteAnsi<12> LibPeriodes[5];

    static const TTypeInfo* TypeInfo();
};

// No ident, and 7 bytes per period. The period labels are named LibPeriode here, without the final
// s of the other layouts, so the reading method passes the array by that name.
struct TypeNetCalendrierAvant7_0_0
{
    TypeChaineCourteAnsi<30> Libelle;
    uint8_t Calendrier[5][7];
    TypeChaineCourteAnsi<12> LibPeriode[5];

    static const TTypeInfo* TypeInfo();
};

// The label takes 11 bytes for 10 characters, so the weeks start at offset 11 and the period
// labels at 11 + 35 = 46.
struct TypeNetCalendrierAvant6_0_0
{
    TypeChaineCourteAnsi<10> Libelle;
    uint8_t Calendrier[5][7];
    TypeChaineCourteAnsi<12> LibPeriodes[5];

    static const TTypeInfo* TypeInfo();
};

// Packing matters here: with the usual 8-byte alignment of double, 4 bytes of padding would follow
// Ident and the record would take 24 bytes instead of 20.
struct TypeNetJourFerie
{
    uint32_t Ident;
    double DateDebut;
    double DateFin;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// These checks stop the build if a member or the packing changes a size, which would otherwise
// shift the fields of records already stored. The same figures are given again to ORV_RECORD and
// to the layout registration.
static_assert(sizeof(TypeNetCalendrierAvant8_0_0) == 140);
static_assert(sizeof(TypeNetCalendrierAvant7_0_0) == 131);
static_assert(sizeof(TypeNetCalendrierAvant6_0_0) == 111);
static_assert(sizeof(TypeNetJourFerie) == 20);

// Outside the packed section on purpose of its content: two doubles leave no gap, so 16 bytes come
// out without packing.
struct TypeNetJourFerieAvant7_0_0
{
    double DateDebut;
    double DateFin;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetJourFerieAvant7_0_0) == 16);

// Reads and writes the current calendar layout. The inherited constructors are enough because the
// class keeps no state of its own; each method works on the record and the article it is given.
class TNetCalendrier : public TNetXiOVType<TypeCalendrier, TypeNetCalendrier>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCalendrier, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCalendrier& ANet, TypeCalendrier& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeCalendrier& AXi, TypeNetCalendrier& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetCalendrier& ANet) override;
};

class TNetCalendrierAvant9_0_0 : public TNetXiOVTypeAncien<TypeCalendrier, TypeNetCalendrierAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCalendrierAvant9_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCalendrierAvant9_0_0& ANet, TypeCalendrier& AXi,
                                                    TypeNetCommande ACommande) override;
};

// The only calendar class that takes over the reading of the record itself, before the usual
// conversion into an article.
class TNetCalendrierAvant8_0_5 : public TNetXiOVTypeAncien<TypeCalendrier, TypeNetCalendrierAvant8_0_5>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCalendrierAvant8_0_5, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    // Announces the manual reading; LireNetArticleALaMain depends on this flag being set.
    void DonnerInfosArticle(TypeInfosArticle& AInfos) override;
    void LireNetArticleALaMain(IFormatter* AFormatter, void* ANetArticle) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCalendrierAvant8_0_5& ANet, TypeCalendrier& AXi,
                                                    TypeNetCommande ACommande) override;
};

// The oldest calendar layout with a stored ident; the two before it have to be given one on
// reading.
class TNetCalendrierAvant8_0_0 : public TNetXiOVTypeAncien<TypeCalendrier, TypeNetCalendrierAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCalendrierAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCalendrierAvant8_0_0& ANet, TypeCalendrier& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetCalendrierAvant7_0_0 : public TNetXiOVTypeAncien<TypeCalendrier, TypeNetCalendrierAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCalendrierAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCalendrierAvant7_0_0& ANet, TypeCalendrier& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetCalendrierAvant6_0_0 : public TNetXiOVTypeAncien<TypeCalendrier, TypeNetCalendrierAvant6_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCalendrierAvant6_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCalendrierAvant6_0_0& ANet, TypeCalendrier& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Current holiday class, whose conversions touch no other table and so return no error of their
// own.
class TNetJourFerie : public TNetXiOVType<TypeJourFerie, TypeNetJourFerie>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetJourFerie, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetJourFerie& ANet, TypeJourFerie& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeJourFerie& AXi, TypeNetJourFerie& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetJourFerie& ANet) override;
};

class TNetJourFerieAvant7_0_0 : public TNetXiOVTypeAncien<TypeJourFerie, TypeNetJourFerieAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetJourFerieAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetJourFerieAvant7_0_0& ANet, TypeJourFerie& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Ensures that a base has a default calendar, by creating one through the calendar service when
// the table knows none.
class TGestionnaireArticlesInitiauxCalendrier : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;
    void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// The two registration records bring together names, version bounds and factories.
// EnregistrerDispositionsCalendriers is separate and covers the holiday layouts too; the start-up
// of the module calls it.
TypeEnregistrementNetXi EnregistrementCalendrier();
TypeEnregistrementNetXi EnregistrementJourFerie();
void EnregistrerDispositionsCalendriers();

} // namespace orv
