/*
 * Maps parents and student-parent relations between their stored records and the in-memory types.
 * The TypeNet structs mirror the stored fields in order, and each TypeInfo describes that order.
 * The TNet classes convert one article at a time: DeserialiserArticle turns a stored record into
 * an in-memory one, SerialiserArticle does the reverse. Relations hold idents of students and
 * parents, so both of those must already be in memory when relations are read.
 */
#pragma once
// The stored parents ("RSP", ".RSP", from 8.0.0) and student-parent relations ("REB", ".REB",
// from 8.0.0), always field by field. Parents of bases before 8.0.5 have no province. A
// parent's mobile country code is kept as stored, "+" included. A relation whose student or
// parent is 0 or cannot be found is not taken over: the table reports how many were left out.

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/base/ResumeLecture.h"
#include "storage/personnes/SousEnregistrementsPersonneNet.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

namespace orv {

// Member order is the stored order: a parent is written as Ident, Nom, Prenoms, the whole address,
// EMail and so on down to IdentProfession. A new field therefore needs a layout of its own for
// older bases, as the province did.
struct TypeNetResponsable
{
    uint32_t Ident = 0;
    QString Nom;
    QString Prenoms;
    TypeNetAdresse Adresse;
    QString EMail;
    bool EMailModifier = false;
    uint32_t IdentSituation = 0;
    uint32_t IdentCivilite = 0;
    QString TelephoneFixe;
    bool PortableModifie = false;
    TypeTelephonePortable TelephonePortable;
    QString TelephoneBureau;
    bool SMSAutorise = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t IdentProfession = 0;

    static const TTypeInfo* TypeInfo();
};

// Same fields in the same order as TypeNetResponsable; the address type is the sole difference,
// and it lacks the trailing IdentProvince. Reading an older record with the current struct would
// take the bytes of EMail for a province.
struct TypeNetResponsableAvant_8_0_5
{
    uint32_t Ident = 0;
    QString Nom;
    QString Prenoms;
    TypeNetAdresseAvant_8_0_5 Adresse;
    QString EMail;
    bool EMailModifier = false;
    uint32_t IdentSituation = 0;
    uint32_t IdentCivilite = 0;
    QString TelephoneFixe;
    bool PortableModifie = false;
    TypeTelephonePortable TelephonePortable;
    QString TelephoneBureau;
    bool SMSAutorise = false;
    bool DestinataireEnvoiInfo = false;
    uint32_t IdentProfession = 0;

    static const TTypeInfo* TypeInfo();
};

// IdentEleve and IdentResponsable are stored idents, which have to be resolved to in-memory
// numbers before the relation can be used.
struct TypeNetRelationEleveResponsable
{
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    uint32_t IdentResponsable = 0;
    uint32_t Niveau = 0;
    uint32_t IdentLienParente = 0;
    bool DestinataireBulletin = false;
    bool DestinataireCourrier = false;

    static const TTypeInfo* TypeInfo();
};

class TNetResponsable : public TNetXiOVType<TypeResponsable, TypeNetResponsable>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetResponsable, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetResponsable& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetResponsable& ANet, TypeResponsable& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeResponsable& AXi, TypeNetResponsable& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// Declares just the reading direction. It fills the same TypeResponsable as the current layout, so
// the rest of the program sees no difference between old and new parents.
class TNetResponsableAvant_8_0_5 : public TNetXiOVTypeAncien<TypeResponsable, TypeNetResponsableAvant_8_0_5>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetResponsableAvant_8_0_5, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetResponsableAvant_8_0_5& ANet, TypeResponsable& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetRelationEleveResponsable : public TNetXiOVType<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationEleveResponsable, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // Overridden here and not for parents, because a whole reading has to be framed: the count of
    // left-out relations starts at zero and is reported once after the last article.
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationEleveResponsable& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationEleveResponsable& ANet,
                                                    TypeRelationEleveResponsable& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationEleveResponsable& AXi,
                                                  TypeNetRelationEleveResponsable& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;

private:
    // Kept on the table and not in a local variable, since the count has to survive from one
    // article to the next within a reading.
    TResumeLecture FResume;
};

TypeEnregistrementNetXi EnregistrementResponsable();
TypeEnregistrementNetXi EnregistrementRelationEleveResponsable();

} // namespace orv
