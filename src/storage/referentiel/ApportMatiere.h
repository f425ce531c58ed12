#pragma once
// The curriculum of bases older than 7.0.99: contributions of subjects ("APPORTMATIERE", ".PAM")
// and the ticked periods of a resource's contributions ("RELATIONAPPORTPERIODE", ".RAP"). They
// are read into two temporary tables that exist only for bases of those versions, then
// converted once the whole base is read (ConvertirApportsAnciens) into subjects of cursus,
// cursus contributions and personalisations.
//   APPORTMATIERE          before 6.0.99 TypeNetApportMatiereAvant7_0_0 (20 bytes, positions);
//                          before 7.0.99 TypeNetApportMatiereAvant8_0_0 (21 bytes, idents);
//   RELATIONAPPORTPERIODE  before 6.0.99 TypeNetRelationApportPeriodeAvant7_0_0 (20 bytes);
//                          before 7.0.99 TypeNetRelationApportPeriodeAvant8_0_0 (21 bytes).
// Contributions of a class no longer exist: they are read with an error and left aside by the
// conversion with one warning; an article that cannot be converted is reported and the others
// go on, so that the base opens.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/xi/XiClientServeurType.h"
#include "domain/cursus/GenreApport.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"

namespace orv {

class TXiApportCursus;
class TXiMatiereCursus;
class TXiPersonnalisationCursus;
class TXiRelationCursusModule;
class TXiRessource;
class TXiRessourceCursus;
class TXiTypologieCours;

enum class TypeGenreApportAvant8_0_0 : uint8_t { ApportCursus, ApportClasse, ApportModule };
const TTypeInfo* TypeInfoGenreApportAvant8_0_0();

struct TypeApportMatiereAvant8_0_0
{
    uint32_t Ident = 0;
    int32_t QuotiteMatiere = 0;
    uint32_t NumeroMatiere = 0;
    TypeGenreApportAvant8_0_0 GenreApport = TypeGenreApportAvant8_0_0::ApportCursus;
    uint32_t NumeroElement = 0;
    uint32_t NumeroType = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeRelationApportPeriodeAvant8_0_0
{
    uint32_t Ident = 0;
    uint32_t NoRessource = 0;
    uint32_t NoApportMatiere = 0;
    uint32_t NoCalendrier = 0;
    uint32_t IndicePeriode = 0;
    bool EstCoche = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeApportMatiereAvant8_0_0, TXiClientServeur_>;
extern template class TXiClientServeur<TypeApportMatiereAvant8_0_0>;
// The old contributions, with the tables they are converted into.
class TXiApportMatiere : public TXiClientServeur<TypeApportMatiereAvant8_0_0>
{
public:
    ORV_TABLE_XI(TXiApportMatiere, TXiClientServeur<TypeApportMatiereAvant8_0_0>)
    TXiApportMatiere(TXiMatiereCursus* AMatieresCursus, TXiRessource* ARessources,
                     TXiRelationCursusModule* ACursusModules, TXiPersonnalisationCursus* APersonnalisations,
                     TXiRessourceCursus* ARessourcesCursus, TXiTypologieCours* ATypes, TXiApportCursus* AApports)
        : FMatieresCursus(AMatieresCursus), FRessources(ARessources), FCursusModules(ACursusModules),
          FPersonnalisations(APersonnalisations), FRessourcesCursus(ARessourcesCursus), FTypes(ATypes),
          FApports(AApports)
    {
    }

    // ApportCursus stays a contribution of a cursus; any other old genre is one of a module.
    static TypeGenreApport ConvertirGenreApport(TypeGenreApportAvant8_0_0 AGenre);
    // Creates the subjects of cursus, cursus contributions and personalisations of the old
    // contributions; answers the warnings (contributions of a class left aside, articles that
    // could not be converted), none when all went well.
    [[nodiscard]] IPtr<IErreur> Convertir();

private:
    void ConvertirApport(const TypeApportMatiereAvant8_0_0& AApport);

    TXiMatiereCursus* FMatieresCursus;
    TXiRessource* FRessources;
    TXiRelationCursusModule* FCursusModules;
    TXiPersonnalisationCursus* FPersonnalisations;
    TXiRessourceCursus* FRessourcesCursus;
    TXiTypologieCours* FTypes;
    TXiApportCursus* FApports;
};

extern template class TOperationsTypeesXi<TypeRelationApportPeriodeAvant8_0_0, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationApportPeriodeAvant8_0_0>;
// The ticked periods of the old contributions.
class TXiRelationApportPeriode : public TXiClientServeur<TypeRelationApportPeriodeAvant8_0_0>
{
public:
    ORV_TABLE_XI(TXiRelationApportPeriode, TXiClientServeur<TypeRelationApportPeriodeAvant8_0_0>)
    TXiRelationApportPeriode(TXiPersonnalisationCursus* APersonnalisations, TXiApportCursus* AApports,
                             TXiMatiereCursus* AMatieresCursus, TXiApportMatiere* AApportsMatiere,
                             TXiRessourceCursus* ARessourcesCursus)
        : FPersonnalisations(APersonnalisations), FApports(AApports), FMatieresCursus(AMatieresCursus),
          FApportsMatiere(AApportsMatiere), FRessourcesCursus(ARessourcesCursus)
    {
    }

    // A personalisation for each ticked period of a resource that follows exactly one cursus;
    // answers the warnings, none when all went well.
    [[nodiscard]] IPtr<IErreur> Convertir();

private:
    void ConvertirRelation(const TypeRelationApportPeriodeAvant8_0_0& ARelation);

    TXiPersonnalisationCursus* FPersonnalisations;
    TXiApportCursus* FApports;
    TXiMatiereCursus* FMatieresCursus;
    TXiApportMatiere* FApportsMatiere;
    TXiRessourceCursus* FRessourcesCursus;
};

#pragma pack(push, 1)
struct TypeNetApportMatiereAvant8_0_0
{
    uint32_t Ident;
    int32_t Apport;
    uint32_t IdentMatiere;
    uint8_t GenreApport;
    uint32_t IdentElement;
    uint32_t IdentType;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetRelationApportPeriodeAvant8_0_0
{
    uint32_t Ident;
    uint32_t IdentRessource;
    uint32_t IdentApportMatiere;
    uint32_t IdentCalendrier;
    uint32_t IndicePeriode;
    uint8_t EstCoche;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetApportMatiereAvant8_0_0) == 21);
static_assert(sizeof(TypeNetRelationApportPeriodeAvant8_0_0) == 21);

struct TypeNetApportMatiereAvant7_0_0
{
    int32_t Apport;
    int32_t PositionMatiere;
    uint8_t GenreApport;
    int32_t PositionElement;
    int32_t PositionType;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetApportMatiereAvant7_0_0) == 20);

struct TypeNetRelationApportPeriodeAvant7_0_0
{
    int32_t PositionRessource;
    int32_t PositionApportMatiere;
    int32_t PositionCalendrier;
    int32_t IndicePeriode;
    uint8_t EstCoche;

    static const TTypeInfo* TypeInfo();
};
static_assert(sizeof(TypeNetRelationApportPeriodeAvant7_0_0) == 20);

class TNetApportMatiereAvant8_0_0
    : public TNetXiOVTypeAncien<TypeApportMatiereAvant8_0_0, TypeNetApportMatiereAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetApportMatiereAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetApportMatiereAvant8_0_0& ANet,
                                                    TypeApportMatiereAvant8_0_0& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetApportMatiereAvant7_0_0
    : public TNetXiOVTypeAncien<TypeApportMatiereAvant8_0_0, TypeNetApportMatiereAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetApportMatiereAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetApportMatiereAvant7_0_0& ANet,
                                                    TypeApportMatiereAvant8_0_0& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetRelationApportPeriode
    : public TNetXiOVTypeAncien<TypeRelationApportPeriodeAvant8_0_0, TypeNetRelationApportPeriodeAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationApportPeriode, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationApportPeriodeAvant8_0_0& ANet,
                                                    TypeRelationApportPeriodeAvant8_0_0& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetRelationApportPeriodeAvant7_0_0
    : public TNetXiOVTypeAncien<TypeRelationApportPeriodeAvant8_0_0, TypeNetRelationApportPeriodeAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetRelationApportPeriodeAvant7_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetRelationApportPeriodeAvant7_0_0& ANet,
                                                    TypeRelationApportPeriodeAvant8_0_0& AXi,
                                                    TypeNetCommande ACommande) override;
};

// Registered by the stored timetable base; make the temporary tables in the versions that
// read them.
TypeEnregistrementNetXi EnregistrementApportMatiere();
TypeEnregistrementNetXi EnregistrementRelationApportPeriode();
void EnregistrerDispositionsApportsAnciens();

// Once a base older than 7.0.99 is read: the contributions, then their periods; answers the
// warnings of both, none when all went well (or when the base holds no old contributions).
[[nodiscard]] IPtr<IErreur> ConvertirApportsAnciens(TBaseXi* ABaseXi);

} // namespace orv
