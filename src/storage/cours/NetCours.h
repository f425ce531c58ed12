#pragma once
// The stored courses ("COURS", ".CRS", from 0.0.0.0) in their four layouts:
//
//   TypeNetCoursAvant7_0_0   bases before 6.0.99, raw, 102 bytes: no ident, references by
//                            position in the file, owners by their names
//   TypeNetCoursAvant8_0_0   bases before 7.0.99, raw, 166 bytes: owners by their scrambled logins
//   TypeNetCoursAvant9_0_0   bases before 8.0.99, 98 bytes: no creator
//   TypeNetCours             current, 104 bytes field by field
//
// Every creation or modification applied through the stored table is stamped (date, last
// modifier, user operation) unless stamping is suspended (MarquageModifications.h) or the base is
// simulating. A course kept in this process only (epLocale) is left out of the stored form.
//
// While the base converts its time grid (ebEnConversionGrilleHoraire), every course is read
// unplaced and its place converted to the new grid waits in a process-wide mapping by ident
// (GetInfosDeReplacement), emptied when the base enters or leaves that state.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "domain/cours/Cours.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/cours/TablesNet.h"
#include "values/numerique/ChaineCourte.h"

namespace orv {

#pragma pack(push, 1)
struct TypeNetCours
{
    uint32_t Ident;
    TypeParenteCours ParenteCours;
    TypeEtatCours Etat;
    uint64_t DomaineCours;
    uint64_t DomainePotentiel;
    uint8_t CoursMobile;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement;
    uint32_t Place;
    uint32_t Duree;
    uint32_t NombreSemaines;
    uint32_t IdentMatiere;
    uint32_t IdentPonderation;
    uint32_t IdentPonderationT2;
    uint32_t IdentTypologie;
    uint32_t IdentRegroupement;
    TypeRaisonEchec RaisonEchec;
    int32_t Couleur;
    TypeProtectionAcces Protection;
    uint32_t IdentProprietaire;
    uint32_t IdentMemo;
    uint32_t EffectifCours;
    TypeGenreModifiant GenreCreateur;
    uint32_t IdentCreateur;
    TypeGenreModifiant GenreDernierModifiant;
    uint32_t IdentDernierModifiant;
    double DateModif;
    uint32_t DerniereModif;
    uint32_t IdentSite;
    TypeStatusExportationLumerel StatusExportationLumerel;
    uint8_t RespecterPauses;
    uint8_t AppelOblig;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetCoursAvant9_0_0
{
    uint32_t Ident;
    TypeParenteCours ParenteCours;
    TypeEtatCours Etat;
    uint64_t DomaineCours;
    uint64_t DomainePotentiel;
    uint8_t CoursMobile;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement;
    uint32_t Place;
    uint32_t Duree;
    uint32_t NombreSemaines;
    uint32_t IdentMatiere;
    uint32_t IdentPonderation;
    uint32_t IdentPonderationT2;
    uint32_t IdentTypologie;
    uint32_t IdentRegroupement;
    TypeRaisonEchec RaisonEchec;
    int32_t Couleur;
    TypeProtectionAcces Protection;
    uint32_t IdentProprietaire;
    uint32_t IdentMemo;
    uint32_t EffectifCours;
    uint32_t IdentDernierModifiant;
    double DateModif;
    uint32_t DerniereModif;
    uint32_t IdentSite;
    TypeStatusExportationLumerel StatusExportationLumerel;
    uint8_t RespecterPauses;
    uint8_t AppelOblig;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetCoursAvant8_0_0
{
    uint32_t Ident;
    TypeParenteCours ParenteCours;
    TypeEtatCours Etat;
    uint64_t DomaineCours;
    uint64_t DomainePotentiel;
    uint8_t CoursMobile;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement;
    uint32_t Place;
    uint32_t Duree;
    uint32_t NombreSemaines;
    uint32_t IdentMatiere;
    uint32_t IdentPonderation;
    uint32_t IdentPonderationT2;
    uint32_t IdentTypologie;
    uint32_t IdentFamille;
    uint32_t IdentRegroupement;
    TypeRaisonEchec RaisonEchec;
    int32_t Couleur;
    uint8_t Familles;
    TypeProtectionAcces Protection;
    uint8_t LoginProprietaire[36];
    uint32_t IdentMemo;
    uint32_t EffectifCours;
    uint8_t LoginDernierModifiant[36];
    double DateModif;
    uint32_t DerniereModif;
    uint32_t IdentSite;
    TypeStatusExportationLumerel StatusExportationLumerel;
    uint8_t RespecterPauses;

    static const TTypeInfo* TypeInfo();
};

// The states of the courses of bases before 7.0: a sixth one, always placed.
enum class Old_TypeEtatCours : uint8_t { Old_EnEchec, Old_Impose, Old_Pose, Old_APoser, Old_NonPlacable, Old_TjsPose };

struct TypeNetCoursAvant7_0_0
{
    TypeParenteCours ParenteCours;
    Old_TypeEtatCours Etat;
    uint8_t DomaineCours[7];
    uint8_t DomainePotentiel[7];
    uint8_t CoursMobile;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement;
    uint16_t Place;
    uint16_t Duree;
    uint16_t NombreSemaines;
    uint16_t MeilleurePlace;
    int32_t PositionMatiere;
    int32_t PositionPonderation;
    int32_t PositionPonderationT2;
    int32_t PositionTypologie;
    int32_t PositionFamille;
    int32_t PositionRegroupement;
    int32_t NonUrgence_Unused;
    int32_t ValeurMeilleurePlace;
    int32_t ValeurTri;
    TypeRaisonEchec RaisonEchec;
    int32_t Couleur;
    uint8_t Familles;
    TypeProtectionAcces Protection;
    TypeChaineCourteAnsi<3> CodeProprietaire;
    uint32_t IdentMemo;
    uint32_t EffectifCours;
    TypeChaineCourteAnsi<3> CodeDernierModifiant;
    double DateModif;
    uint32_t DerniereModif;
    uint32_t IdentSite;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCours) == 104);
static_assert(sizeof(TypeNetCoursAvant9_0_0) == 98);
static_assert(sizeof(TypeNetCoursAvant8_0_0) == 166);
static_assert(sizeof(TypeNetCoursAvant7_0_0) == 102);

// What a course read during a change of the time grid keeps aside: its place in the new grid,
// its state and its weeks as read.
struct TypeInfosPositionCours
{
    uint32_t Place = 0;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    TypeDomaine Domaine;
};

// The time grid of the in-memory base (which holds the new grid while the base converts its
// grid); none when the base has none.
const TParametresTemps* ParametresTempsDeBase(TBaseXi* ABaseXi);

// The mapping of a change of the time grid: true and the information kept for that course ident.
bool GetInfosDeReplacement(uint32_t AIdentCours, TypeInfosPositionCours& AInfos);
// Empties the mapping (the stored courses do it when the base enters or leaves the state).
void ViderInfosDeReplacement();

// The conversion of one course read in the former grid (recorded by the parameter section) to
// the grid of ATemps: its duration and state converted, its converted place, state as read and
// weeks kept in the mapping, and the course left unplaced.
void TraduireCours(TypeCours& ACours, const TParametresTemps& ATemps);

// The part shared by the four layouts: the tables the courses refer to, the grid conversion on
// reading and the mapping's life.
template <class TBase>
class TNetCours_Base : public TBase
{
public:
    using TBase::TBase;

    void NotifierEntreeEtatBase(int32_t AEtat) override
    {
        if (AEtat == int32_t(TypeEtatBase::ebEnConversionGrilleHoraire))
            ViderInfosDeReplacement();
    }
    void NotifierSortieEtatBase(int32_t AEtat) override
    {
        if (AEtat == int32_t(TypeEtatBase::ebEnConversionGrilleHoraire))
            ViderInfosDeReplacement();
    }

protected:
    template <class T>
    T* Table() const
    {
        return TableDeBase<T>(this->BaseXi());
    }
    // The grid conversion of a course just read, when the base converts its grid.
    void TraduireSiConversion(TypeCours& ACours) const;
    // The common fields of every layout since 7.0 (ident, state, weeks, place, references of the
    // subject, weightings, typology, grouping, memo, site), the in-memory marks of a read course.
    template <class TypeNet>
    [[nodiscard]] IPtr<IErreur> DeserialiserCommun(const TypeNet& N, TypeCours& X, TypeNetCommande ACommande);
};

class TNetCours : public TNetCours_Base<TNetXiOVType<TypeCours, TypeNetCours>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCours, TNetXiOVType)
    using TNetCours_Base::TNetCours_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCours& ANetArticle, TypeCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
    // A local course raises "Cours local": it is never stored (the table leaves it out).
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeCours& AXiArticle, TypeNetCours& ANetArticle,
                                                  uint32_t ANumero, TypeNetCommande ACommande) override;
    bool EstArticleStocke(const void* AContenu) const override;
    void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu) override;
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetCours& ANetArticle) override;
};

class TNetCoursAvant9_0_0 : public TNetCours_Base<TNetXiOVTypeAncien<TypeCours, TypeNetCoursAvant9_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCoursAvant9_0_0, TNetXiOVTypeAncien)
    using TNetCours_Base::TNetCours_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCoursAvant9_0_0& ANetArticle, TypeCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetCoursAvant8_0_0 : public TNetCours_Base<TNetXiOVTypeAncien<TypeCours, TypeNetCoursAvant8_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCoursAvant8_0_0, TNetXiOVTypeAncien)
    using TNetCours_Base::TNetCours_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCoursAvant8_0_0& ANetArticle, TypeCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;
};

class TNetCoursAvant7_0_0 : public TNetCours_Base<TNetXiOVTypeAncien<TypeCours, TypeNetCoursAvant7_0_0>>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetCoursAvant7_0_0, TNetXiOVTypeAncien)
    using TNetCours_Base::TNetCours_Base;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetCoursAvant7_0_0& ANetArticle, TypeCours& AXiArticle,
                                                    TypeNetCommande ACommande) override;

private:
    // An old order code the conversion table does not know is reported once per reading.
    bool FOperationInconnueSignalee = false;
};

TypeEnregistrementNetXi EnregistrementCours();
void EnregistrerDispositionsCours();

} // namespace orv
