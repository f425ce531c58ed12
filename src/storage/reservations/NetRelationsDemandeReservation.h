/*
 * Declares the packed records that hold the booking-request relations in a base, and the table
 * classes that turn one record into one in-memory article and back. In a current class
 * DeserialiserArticle reads, SerialiserArticle writes, and GetInfosStructure with
 * GetValeursStructureNet present the same record as named columns. A class for an older layout
 * fills the same in-memory type as the current one, so later code does not see which layout was
 * read. The functions at the end hand these classes over for registration. Field order, field
 * widths and packing are the stored format itself, so changing one means adding a new record type
 * beside the old.
 */
#pragma once
// The stored relations of the booking requests:
//
//   "DEMRESERVATIONRESSOURCE" (".RSR", from 7.0.0.0): the rooms asked for, with their state.
//   Before 7.0.99 a 17-byte record (position, ident, request, resource, state); before 8.0.99
//   the 21-byte record of today, which then also held the rooms of answered requests: those
//   become relations of the request's course history, and a waiting request keeps its first
//   room only (the others are reported: ConvertionDemandeReservationAvant900.h).
//   "DEMRESERVATIONDESTINATAIRE" (".RSD"): the users or groups who are to handle a request;
//   before 7.0.99 named by group name or old login (copies created when missing).
//   "DEMRESERVATIONFAMILLE" (".RSF"): the sub-families of a request.
//   "RELATIONDEMANDERESERVATIONRELATIONCOURS" (base file, from 9.0.0.0): request and course
//   relation.
//   "RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE" (base file, from 8.0.99.0): the
//   resources of a course history over their weeks.
//
// Every reference is required (a missing one is a conversion error, the relation kept with 0);
// an old relation whose request was not read is dropped without a word.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/cours/NetAdministre.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"

namespace orv {

#pragma pack(push, 1)
// 13 bytes: ident (4), request (4) and the recipient (5), which is held as a kind and an ident
// rather than a name.
struct TypeNetRelationDemandeReservationDestinataire
{
    uint32_t Ident;
    uint32_t IdentDemandeReservation;
    TypeNetAdministre NetDestinataire;

    // Static and non-virtual on purpose of layout: it adds no byte to the record, whereas a
    // virtual function would put a hidden pointer in it and change its size.
    static const TTypeInfo* TypeInfo();
};

// 49 bytes: three 4-byte fields, then 37 bytes of recipient. It cannot be read through the 13-byte
// record, because both the start and the recipient differ.
struct TypeNetRelationDemandeReservationDestinataireAvant8_0_0
{
    // Present in the older layouts only. It pushes the rest back by four bytes: Ident lies at
    // offset 4 here and at offset 0 in the current record.
    int32_t Position;
    uint32_t Ident;
    uint32_t IdentDemandeReservation;
    TypeNetAdministreAnsi NetDestinataire;

    static const TTypeInfo* TypeInfo();
};

// 21 bytes: 4 + 4 + 4 + 8 + 1. It names the room by ident, so reading it needs the resource table
// to find the room's number.
struct TypeNetRelationDemandeReservationSalleInitiale
{
    uint32_t Ident;
    uint32_t IdentDemandeReservation;
    uint32_t IdentRessource;
    // The weeks, as 64 bits. Packing places this field at offset 12, which is not a multiple of 8,
    // so copy the value out instead of keeping a pointer or reference to it.
    uint64_t DomaineRessource;
    // Kept as a plain byte so that the record stays at 21 bytes whatever the size of the
    // enumeration used in memory.
    uint8_t EtatRessourceDemande;

    static const TTypeInfo* TypeInfo();
};

// Adds no field, so the bytes are those of the current record. It exists as a separate type so
// that the same 21 bytes can be given another reader: the table templates and the overloads below
// are chosen by record type.
struct TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0 : TypeNetRelationDemandeReservationSalleInitiale
{
    // Hides the inherited function of the same name. Without it, code working from this record
    // type would get the description of the current record.
    static const TTypeInfo* TypeInfo();
};

// 17 bytes: four 4-byte fields and the state. There is no week field, so the weeks of the article
// cannot come from the record.
struct TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0
{
    int32_t Position;
    uint32_t Ident;
    uint32_t IdentDemandeReservation;
    uint32_t IdentRessource;
    uint8_t EtatRessourceDemande;

    static const TTypeInfo* TypeInfo();
};

// 12 bytes, three idents: the relation itself and its two ends.
struct TypeNetRelationDemandeReservationSousFamille
{
    uint32_t Ident;
    uint32_t IdentDemandeReservation;
    uint32_t IdentSousFamille;

    static const TTypeInfo* TypeInfo();
};

// 16 bytes: the current three idents preceded by the position. Read as the current record, the
// position would be taken for the ident and each following field would be off by one.
struct TypeNetRelationDemandeReservationSousFamilleAvant8_0_0
{
    int32_t Position;
    uint32_t Ident;
    uint32_t IdentDemandeReservation;
    uint32_t IdentSousFamille;

    static const TTypeInfo* TypeInfo();
};

// Same size as the sub-family record, 12 bytes, so a size check cannot tell the two apart; only
// the type says what the third ident refers to.
struct TypeNetRelationDemandeReservationRelationCours
{
    uint32_t Ident;
    uint32_t IdentDemandeReservation;
    uint32_t IdentRelationCours;

    static const TTypeInfo* TypeInfo();
};

// 20 bytes: 4 + 4 + 4 + 8. The first reference goes to an article of the course history, not to
// the request, and there is no state byte as in the initial rooms.
struct TypeNetRelationDemandeReservationHistoriqueCoursRessource
{
    uint32_t Ident;
    uint32_t IdentDemandeReservationHistoriqueCours;
    uint32_t IdentRessource;
    uint64_t DomaineRessource;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
// These checks stop the build when a field or the packing changes. An example of what they catch:
// with usual alignment the initial room would need 12 bytes, 4 of padding, 8 for the weeks and 1
// for the state, rounded up from 25 to 32 instead of 21.
static_assert(sizeof(TypeNetRelationDemandeReservationDestinataire) == 13);
static_assert(sizeof(TypeNetRelationDemandeReservationDestinataireAvant8_0_0) == 49);
// Must stay equal to the next size, since the older type only inherits these fields.
static_assert(sizeof(TypeNetRelationDemandeReservationSalleInitiale) == 21);
static_assert(sizeof(TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0) == 21);
static_assert(sizeof(TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0) == 17);
static_assert(sizeof(TypeNetRelationDemandeReservationSousFamille) == 12);
static_assert(sizeof(TypeNetRelationDemandeReservationSousFamilleAvant8_0_0) == 16);
static_assert(sizeof(TypeNetRelationDemandeReservationRelationCours) == 12);
static_assert(sizeof(TypeNetRelationDemandeReservationHistoriqueCoursRessource) == 20);

// --- recipients ----------------------------------------------------------------------------------

class TNetRelationDemandeReservationDestinataire
    : public TNetXiOVType<TypeRelationDemandeReservationDestinataire, TypeNetRelationDemandeReservationDestinataire>
{
public:
    // Only declares the meta-class. It goes with one ORV_META_CLASSE_DEFINIE, naming the same
    // class and base, in a single source file; every class declared this way needs its own.
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationDestinataire, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // The result comes back in two ways: the article is filled through AXiArticle and problems are
    // returned as an error. One does not exclude the other, so a caller must look at the returned
    // error even when the article is usable.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationDestinataire& ANetArticle,
                                                    TypeRelationDemandeReservationDestinataire& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    // The reverse path: memory numbers become stored idents again. Numbers are positions in a
    // loaded table and mean nothing in another session, which is why the record holds idents.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationDemandeReservationDestinataire& AXiArticle,
                                                  TypeNetRelationDemandeReservationDestinataire& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    // Describes the columns whose values GetValeursStructureNet sets. Both go by column name, so a
    // column added or renamed in one must follow in the other.
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    // Works from the stored record, not from the in-memory article, so it shows idents as they are
    // stored.
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationDemandeReservationDestinataire& ANetArticle) override;
};

// Reading is the one conversion defined here; there is no override for writing or for the column
// description, which belong to the current class.
class TNetRelationDemandeReservationDestinataireAvant8_0_0
    : public TNetXiOVTypeAncien<TypeRelationDemandeReservationDestinataire,
                                TypeNetRelationDemandeReservationDestinataireAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationDestinataireAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    // The 37-byte recipient carries a name where the current record has an ident, so the party has
    // to be looked up by that name before the article can refer to it.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationDestinataireAvant8_0_0& ANetArticle,
                                                    TypeRelationDemandeReservationDestinataire& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// --- initial rooms -------------------------------------------------------------------------------

class TNetRelationDemandeReservationSalleInitiale
    : public TNetXiOVType<TypeRelationDemandeReservationSalleInitiale, TypeNetRelationDemandeReservationSalleInitiale>
{
public:
    // The base named here must be the template the class really derives from; the inherited
    // constructors on the next line come from the same one.
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationSalleInitiale, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // Takes the weeks and the state along with the two references; this is the reader for records
    // that need no sorting by the state of the request.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationSalleInitiale& ANetArticle,
                                                    TypeRelationDemandeReservationSalleInitiale& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    // Writes the current layout alone. An article that came from an older record is therefore
    // stored in the 21-byte form the next time it is saved.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationDemandeReservationSalleInitiale& AXiArticle,
                                                  TypeNetRelationDemandeReservationSalleInitiale& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    // The record type in the signature must match the template argument of the base, otherwise
    // override fails to compile.
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationDemandeReservationSalleInitiale& ANetArticle) override;
};

// The rooms of bases before 8.0.99: read through one conversion (ADomaine: the weeks a room of
// an answered request gets in the course history).
class TNetRelationDemandeReservationSalleInitialeAvant9_0_0
    : public TNetXiOVType<TypeRelationDemandeReservationSalleInitiale,
                          TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationSalleInitialeAvant9_0_0, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // Receives the same bytes as the current reader but is a different function, because some of
    // these rooms must leave this table for the course history instead of becoming initial rooms.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0& ANetArticle,
                                                    TypeRelationDemandeReservationSalleInitiale& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    // An older layout is never written.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationDemandeReservationSalleInitiale&,
                                                  TypeNetRelationDemandeReservationSalleInitialeAvant9_0_0&, uint32_t,
                                                  TypeNetCommande) override;
};

// Handles the 17-byte record. It shares the in-memory article with the two classes above, so three
// stored forms end in one type.
class TNetRelationDemandeReservationSalleInitialeAvant8_0_0
    : public TNetXiOVTypeAncien<TypeRelationDemandeReservationSalleInitiale,
                                TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationSalleInitialeAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    // With no weeks in ANetArticle, the article depends on the conversion for them; the four
    // idents and the state are what the record can supply.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationSalleInitialeAvant8_0_0& ANetArticle,
                                                    TypeRelationDemandeReservationSalleInitiale& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// --- sub-families ----------------------------------------------------------------------------------

class TNetRelationDemandeReservationSousFamille
    : public TNetXiOVType<TypeRelationDemandeReservationSousFamille, TypeNetRelationDemandeReservationSousFamille>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationSousFamille, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // Two lookups, one for the request and one for the sub-family. They are independent, so one
    // may fail while the other gives a valid number.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationSousFamille& ANetArticle,
                                                    TypeRelationDemandeReservationSousFamille& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationDemandeReservationSousFamille& AXiArticle,
                                                  TypeNetRelationDemandeReservationSousFamille& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationDemandeReservationSousFamille& ANetArticle) override;
};

// Differs from the current class in the leading position of its record, not in the meaning of the
// references.
class TNetRelationDemandeReservationSousFamilleAvant8_0_0
    : public TNetXiOVTypeAncien<TypeRelationDemandeReservationSousFamille,
                                TypeNetRelationDemandeReservationSousFamilleAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationSousFamilleAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    // Reads idents, not positions, for the request and the sub-family, although the record also
    // starts with a position.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationSousFamilleAvant8_0_0& ANetArticle,
                                                    TypeRelationDemandeReservationSousFamille& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

// --- course relations and history resources -------------------------------------------------------

class TNetRelationDemandeReservationRelationCours
    : public TNetXiOVType<TypeRelationDemandeReservationRelationCours, TypeNetRelationDemandeReservationRelationCours>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationRelationCours, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // Depends on the requests and the course relations being available, as both idents are
    // resolved to numbers while the article is read.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationRelationCours& ANetArticle,
                                                    TypeRelationDemandeReservationRelationCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationDemandeReservationRelationCours& AXiArticle,
                                                  TypeNetRelationDemandeReservationRelationCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationDemandeReservationRelationCours& ANetArticle) override;
};

class TNetRelationDemandeReservationHistoriqueCoursRessource
    : public TNetXiOVType<TypeRelationDemandeReservationHistoriqueCoursRessource,
                          TypeNetRelationDemandeReservationHistoriqueCoursRessource>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationDemandeReservationHistoriqueCoursRessource, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // Resolves the history article first named in the record, and the resource; the weeks need no
    // lookup because they are a plain set of bits.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationDemandeReservationHistoriqueCoursRessource& ANetArticle,
                                                    TypeRelationDemandeReservationHistoriqueCoursRessource& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    // Both references must lead back to an ident here, otherwise the stored row could not be tied
    // to its history again.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRelationDemandeReservationHistoriqueCoursRessource& AXiArticle,
                                                  TypeNetRelationDemandeReservationHistoriqueCoursRessource& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                const TypeNetRelationDemandeReservationHistoriqueCoursRessource& ANetArticle) override;
};

// Each of these functions returns its entry by value and takes no argument, so the caller decides
// when and in which order the tables are registered.
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationSalleInitiale();
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationDestinataire();
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationRelationCours();
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationSousFamille();
TypeEnregistrementNetXi EnregistrementRelationDemandeReservationHistoriqueCoursRessource();

// Unlike the functions above, it returns nothing: its work is a side effect on the known layouts,
// to be done before records are read by them.
void EnregistrerDispositionsRelationsDemandesReservation();

} // namespace orv
