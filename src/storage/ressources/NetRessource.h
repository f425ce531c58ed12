#pragma once
// The stored resources ("RESSOURCE", ".RES", in every base): teachers, groups, classes, TD,
// options and rooms in one table whose articles differ by their kind. Current layout:
// TypeNetRessource, field by field, a field of one kind written only for that kind (zero for the
// others). Every base holds one article with an empty name per kind (its blank article), found
// or created through the resource service once the table is read.
//
// While the base is converted to another time grid, the hour limits are rescaled from the former
// places per hour to the new ones, bounded by the new day and week, and a teacher's day limits
// by the working days of the new grid (TraduireRessource).
//
// Resource tables:
// `storage/ressources` gives the rows of the resources (`EnregistrementRessource()`: the current
// layout and five older ones), their relations (resources, students, subjects, partitions),
// protections, availabilities and teacher quotas. What they rely on:
//
// - **Shared records**: the availabilities use the course availabilities' `TypeNetDisponibilite` and
//   `TypeNetDisponibiliteAvant7_0_0`, the protections the course protections' `TypeNetAdministre`
//   and its conversions (`storage/cours`). A resource protection written without its party (its copy
//   gone) is reported ("Numero d'administré invalide !").
//
// - **Summary lines**: relations, protections and availabilities whose required reference is 0 once
//   read are left out through `TNetAvecResume` (`storage/ressources/LectureAvecResume.h`, on
//   `TResumeLecture`), one line per table.
//
// - **Blank resources**: `TGestionnaireArticlesInitiauxRessourceOV` finds the resource with an empty
//   name of each kind or creates it through `IServiceRessource::CreerRessource`; a refused creation
//   leaves that kind without blank article and is reported by kind with the others.
//
// - **Old bases**: the layouts before 8.0 carry a class's partition and cursus in the record; the
//   reading collects them (`TInfosConversionAvant8`): a class's cursus becomes its resource-cursus
//   article as it is read; once the whole base is read, `ConvertirPartitionsRessourcesAnciennes`
//   (called by the opening, after the loading) hands the partitions to
//   `IServiceRessource::AjouterPartitionsAuTableau` and answers a refusal.
//
// - **Registered** in `RegistreNetTablesOV` with the reference tables (`storage/referentiel`). A
//   group is stored with the calendar it has (0 for none) and read with the default calendar when
//   that ident is 0, so a new base's blank group gets the default calendar at its first reading; the
//   reference file holds a base read once.

#include "core/objet/MetaClasseHorsLigne.h"
#include "platform/rtl/Possede.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/GestionnaireArticlesInitiauxOV.h"
#include "storage/base/NetXiOVType.h"
#include "storage/personnes/SousEnregistrementsPersonneNet.h"
#include "domain/ressources/Ressource.h"
#include "values/temps/Domaine.h"

#include <map>
#include <memory>

namespace orv {

class TNetBase;
class TParametresTemps;

struct TypeNetInfoNaissanceProfesseur
{
    double Date = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRessource
{
    uint32_t Ident = 0;
    QString IdentifiantConnexion;
    QString Identifiant;
    QString IdentifiantCAS;
    QString Nom;
    QString Code;
    int32_t TauxOccupation = 0;
    uint32_t EffectifSaisi = 0;
    bool EstPublie = false;
    bool HorsEnseignement = false;
    uint32_t MaxHeuresJour = 0;
    uint32_t MaxHeuresHebdo = 0;
    TypeDomaine DomaineModifie;
    uint32_t IdentProprietaire = 0;
    uint32_t Genre = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    uint32_t ModeCalculHS = 0;
    uint32_t IdentCivilite = 0;
    uint32_t IdentStatut = 0;
    QString MotDePasse;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeNetAdresse Adresse;
    TypeNetTelephone Telephone;
    TypeNetInfoNaissanceProfesseur InfoNaissance;
    uint32_t IdentCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    uint32_t Protection = 0;
    uint32_t IdentSite = 0;
    QString EmailResponsable;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AvecReceptionEMAIL = false;
    bool AccessibleALaReservation = false;

    static const TTypeInfo* TypeInfo();
};

// What bases older than 7.0.99 need after their reading: the partition each part resource named
// in its own article (by idents), turned into resource-partition relations once the whole base
// is read, and the resource-cursus articles of the classes that carried a cursus.
class TInfosConversionAvant8
{
public:
    explicit TInfosConversionAvant8(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    // Records the pair, replacing an earlier one of the same resource.
    void AjouterLien(uint32_t AIdentRessource, uint32_t AIdentPartition);
    // A resource-cursus article of that resource, cursus and calendar (nothing when ACursus is 0).
    void ConvertirPourCursusAvant8(uint32_t ACursus, uint32_t ARessource, uint32_t ACalendrier);
    // The recorded pairs as relations, through the resource service, in increasing resource
    // ident; a failure of the service is answered (none when all went well or nothing to do).
    [[nodiscard]] IPtr<IErreur> ConvertirIdentPartitionEnRelationPartition();

    const std::map<uint32_t, uint32_t>& Liens() const { return FMappingIdentRessIdentPartition; }

private:
    TBaseXi* FBaseXi;
    std::map<uint32_t, uint32_t> FMappingIdentRessIdentPartition;
};

// What every stored resource class shares: the conversion information of bases older than 7.0.99
// (made when first needed, kept as long as the stored table).
class TPorteurInfosConversionAvant8
{
public:
    virtual ~TPorteurInfosConversionAvant8() = default;
    // The information, made on first use over ABaseXi.
    TInfosConversionAvant8& InfosConversion(TBaseXi* ABaseXi)
    {
        if (!FInfosConversion)
            FInfosConversion = FairePossede<TInfosConversionAvant8>(ABaseXi);
        return *FInfosConversion;
    }
    // None when the base needed none.
    TInfosConversionAvant8* InfosConversionExistantes() const { return FInfosConversion.get(); }

private:
    Possede<TInfosConversionAvant8> FInfosConversion;
};

template <class TMere>
class TNetRessource_Base : public TMere, public TPorteurInfosConversionAvant8
{
public:
    ORV_META_CLASSE(TNetRessource_Base, TMere)
    using TMere::TMere;
};

// Rescales the hour limits (and a teacher's day limits) of AArticle from the former grid recorded
// by the conversion of the time grid to AGrille.
void TraduireRessource(TypeRessource& AArticle, const TParametresTemps& AGrille);
// The time grid of the base (null when it has none).
const TParametresTemps* GrilleDeBase(TBaseXi* ABaseXi);

class TNetRessource : public TNetRessource_Base<TNetXiOVType<TypeRessource, TypeNetRessource>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRessource, TNetRessource_Base)
    using TNetRessource_Base::TNetRessource_Base;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRessource& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRessource& ANet, TypeRessource& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeRessource& AXi, TypeNetRessource& ANet,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
};

// --- older layouts ---------------------------------------------------------------------------

// 8.0.5 to 8.0.98: field by field, no login, no e-mail reception, the computed head-count.
struct TypeNetRessourceAvant_8_0_99
{
    uint32_t Ident = 0;
    QString Identifiant;
    QString IdentifiantCAS;
    QString Nom;
    QString Code;
    int32_t TauxOccupation = 0;
    uint32_t EffectifSaisi = 0;
    uint32_t EffectifCalcule = 0;
    bool EstPublie = false;
    bool HorsEnseignement = false;
    uint32_t MaxHeuresJour = 0;
    uint32_t MaxHeuresHebdo = 0;
    TypeDomaine DomaineModifie;
    uint32_t IdentProprietaire = 0;
    uint32_t Genre = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    uint32_t ModeCalculHS = 0;
    uint32_t IdentCivilite = 0;
    uint32_t IdentStatut = 0;
    QString MotDePasse;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeNetAdresse Adresse;
    TypeNetTelephone Telephone;
    TypeNetInfoNaissanceProfesseur InfoNaissance;
    uint32_t IdentCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    uint32_t Protection = 0;
    uint32_t IdentSite = 0;
    QString EmailResponsable;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AccessibleALaReservation = false;

    static const TTypeInfo* TypeInfo();
};

// 8.0.0 to 8.0.4: as above, the address without province.
struct TypeNetRessourceAvant_8_0_5
{
    uint32_t Ident = 0;
    QString Identifiant;
    QString IdentifiantCAS;
    QString Nom;
    QString Code;
    int32_t TauxOccupation = 0;
    uint32_t EffectifSaisi = 0;
    uint32_t EffectifCalcule = 0;
    bool EstPublie = false;
    bool HorsEnseignement = false;
    uint32_t MaxHeuresJour = 0;
    uint32_t MaxHeuresHebdo = 0;
    TypeDomaine DomaineModifie;
    uint32_t IdentProprietaire = 0;
    uint32_t Genre = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    uint32_t ModeCalculHS = 0;
    uint32_t IdentCivilite = 0;
    uint32_t IdentStatut = 0;
    QString MotDePasse;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeNetAdresseAvant_8_0_5 Adresse;
    TypeNetTelephone Telephone;
    TypeNetInfoNaissanceProfesseur InfoNaissance;
    uint32_t IdentCalendrier = 0;
    bool LiensSelonEleves = false;
    uint32_t NombreSalles = 0;
    uint32_t Protection = 0;
    uint32_t IdentSite = 0;
    QString EmailResponsable;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AccessibleALaReservation = false;

    static const TTypeInfo* TypeInfo();
};

// The raw records of bases before 7.0.99, read as memory images at the offsets of their time
// (short strings are a length byte then their capacity in 8-bit characters):
//   TypeNetRessourceAvant7_0_0  560 bytes, aligned, a part that depends on the kind from 184;
//                               positions instead of idents, the owner's code in plain text
//   TypeNetRessourceAvant7_0_2  656 bytes, packed, idents, the owner's scrambled login
//   TypeNetRessourceAvant8_0_0  678 bytes, packed, the mobile as country code and number
struct TypeNetRessourceAvant7_0_0
{
    uint8_t Octets[560];
    static const TTypeInfo* TypeInfo();
};
struct TypeNetRessourceAvant7_0_2
{
    uint8_t Octets[656];
    static const TTypeInfo* TypeInfo();
};
struct TypeNetRessourceAvant8_0_0
{
    uint8_t Octets[678];
    static const TTypeInfo* TypeInfo();
};

template <class TypeNetAvant>
class TNetRessourceAncienne
    : public TNetRessource_Base<TNetXiOVTypeAncien<TypeRessource, TypeNetAvant>>
{
public:
    using TMereRessource = TNetRessource_Base<TNetXiOVTypeAncien<TypeRessource, TypeNetAvant>>;
    ORV_META_CLASSE(TNetRessourceAncienne, TMereRessource)
    using TMereRessource::TMereRessource;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetAvant& ANet, TypeRessource& AXi,
                                                    TypeNetCommande ACommande) override;
    // The raw records: a class, TD or option that carried a cursus gets its resource-cursus article
    // once it has its number.
    [[nodiscard]] IPtr<IErreur> FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                            void* AArticle) override;
};

class TNetRessourceAvant7_0_0 : public TNetRessourceAncienne<TypeNetRessourceAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRessourceAvant7_0_0, TNetRessourceAncienne)
    using TNetRessourceAncienne::TNetRessourceAncienne;
};
class TNetRessourceAvant7_0_2 : public TNetRessourceAncienne<TypeNetRessourceAvant7_0_2>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRessourceAvant7_0_2, TNetRessourceAncienne)
    using TNetRessourceAncienne::TNetRessourceAncienne;
};
class TNetRessourceAvant8_0_0 : public TNetRessourceAncienne<TypeNetRessourceAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRessourceAvant8_0_0, TNetRessourceAncienne)
    using TNetRessourceAncienne::TNetRessourceAncienne;
};
class TNetRessourceAvant_8_0_5 : public TNetRessourceAncienne<TypeNetRessourceAvant_8_0_5>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRessourceAvant_8_0_5, TNetRessourceAncienne)
    using TNetRessourceAncienne::TNetRessourceAncienne;
};
class TNetRessourceAvant_8_0_99 : public TNetRessourceAncienne<TypeNetRessourceAvant_8_0_99>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRessourceAvant_8_0_99, TNetRessourceAncienne)
    using TNetRessourceAncienne::TNetRessourceAncienne;
};

// Once a base older than 7.0.99 is read whole: the partitions its part resources named become
// resource-partition relations through the resource service. A failure of the service is
// answered (the base opens without those relations); none when there was nothing to do.
[[nodiscard]] IPtr<IErreur> ConvertirPartitionsRessourcesAnciennes(TNetBase& ANetBase);

// The blank article of each kind, found by an empty name, created through the resource service
// unless searching only. A creation that fails does not stop the other kinds; the manager then
// raises one error naming them, which the base reports with the other initial articles.
class TGestionnaireArticlesInitiauxRessourceOV : public TGestionnaireArticlesInitiauxOV
{
public:
    using TGestionnaireArticlesInitiauxOV::TGestionnaireArticlesInitiauxOV;

    void GererArticleVide(bool AChercherSeulement) override;
};

void EnregistrerGestionnaireArticlesInitiauxRessource(TBaseXi* ABaseXi);

// The name of the enumeration value ("Professeur" ... "Salle"); empty outside it.
QString NomGenreRessource(uint32_t AOrdinal);

TypeEnregistrementNetXi EnregistrementRessource();

} // namespace orv
