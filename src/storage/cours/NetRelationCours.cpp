/*
 * Converts course-resource relations and parent-child course relations between their stored
 * records and the articles held in memory. Stored records name courses and resources by ident, or
 * by file position in the older layouts, while articles in memory use table numbers, so reading
 * and writing go through the course and resource tables, which must already be filled. A relation
 * with an end that resolves to 0 goes to the drop counter the four classes inherit, and the
 * counter is summed up once the table is read. The registrations at the end choose the class that
 * reads a file according to its version.
 */
#include "storage/cours/NetRelationCours.h"

#include "data/basexi/BaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/Messages.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

// Gives a fresh summary by value at each call. It initialises FAbandons, so every table object
// counts its own drops and shares nothing with the others.
TResumeLecture ResumeAbandonsCours()
{
    return TResumeLecture(stockagecours::MsgArticlesAbandonnes, QString());
}

const TTypeInfo* TypeNetRelationCours::TypeInfo()
{
    using T = TypeNetRelationCours;
    // Built once, at the first call, and kept for the life of the process, so the returned pointer
    // stays valid. The size is 4 + 4 + 4 + 8 = 20 because the record is packed; natural alignment
    // would move the 64-bit domain to offset 16 and make it 24.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationCours, 20, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentRessource, TypeInfoCardinal()), ORV_CHAMP(T, IdentCours, TypeInfoCardinal()),
                   ORV_CHAMP(T, DomaineRelation, TypeInfoInt64()));
    return &ti;
}

const TTypeInfo* TypeNetRelationCoursAvant7_0_0::TypeInfo()
{
    using T = TypeNetRelationCoursAvant7_0_0;
    // The 7-byte array is listed without a type descriptor and the filler byte is not listed, yet
    // the size still counts both: 4 + 4 + 7 + 1 = 16.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationCoursAvant7_0_0, 16, ORV_CHAMP(T, PositionRessource, TypeInfoInteger()),
        ORV_CHAMP(T, PositionCours, TypeInfoInteger()), ORV_CHAMP(T, DomaineRelation, nullptr));
    return &ti;
}

const TTypeInfo* TypeNetRelationParenteCours::TypeInfo()
{
    using T = TypeNetRelationParenteCours;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationParenteCours, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentCoursPere, TypeInfoCardinal()), ORV_CHAMP(T, IdentCoursFils, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRelationParenteCoursAvant7_0_0::TypeInfo()
{
    using T = TypeNetRelationParenteCoursAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationParenteCoursAvant7_0_0, 8, ORV_CHAMP(T, PositionCoursPere, TypeInfoInteger()),
                   ORV_CHAMP(T, PositionCoursFils, TypeInfoInteger()));
    return &ti;
}

void EnregistrerDispositionsRelationsCours()
{
    // The sizes repeat those of the static_asserts in the header and of the descriptors above; a
    // change of layout has to touch all three. The two old layouts are registered for raw bytes
    // alone.
    EnregistrerDispositionNet<TypeNetRelationCours>(TypeEreDisposition::edLesDeux, 20);
    EnregistrerDispositionNet<TypeNetRelationCoursAvant7_0_0>(TypeEreDisposition::edBrute, 16);
    EnregistrerDispositionNet<TypeNetRelationParenteCours>(TypeEreDisposition::edLesDeux, 12);
    EnregistrerDispositionNet<TypeNetRelationParenteCoursAvant7_0_0>(TypeEreDisposition::edBrute, 8);
}

// ---------------------------------------------------------------------------------------------
// Course-resource relations

namespace {

// The kind of resource is not part of the stored record, so it is worked out again from the
// resource table at each reading. Without a table, or with number 0, Genre keeps the value it had.
void AffecterGenreRessource(TXiRessource* ARessources, TypeRelationCours& ARelation)
{
    if (ARessources && ARelation.NumeroRessource != 0)
        ARelation.Genre = ARessources->GenreRessourceNumero(ARelation.NumeroRessource);
}

} // namespace

IPtr<IErreur> TNetRelationCours::DeserialiserArticle(const TypeNetRelationCours& N, TypeRelationCours& X,
                                                     TypeNetCommande)
{
    // Two error holders on purpose: the lookups write into e, which is not returned, and a missing
    // reference reaches the caller through FAbandons and erreur instead. One summary thus replaces
    // one message per broken relation.
    IPtr<IErreur> erreur;
    auto* ressources = Table<TXiRessource>();
    IPtr<IErreur> e;
    X.Ident = N.Ident;
    X.NumeroRessource = IdentEnNumero(ressources, N.IdentRessource, true, e);
    X.NumeroCours = IdentEnNumero(Table<TXiCours>(), N.IdentCours, true, e);
    // A number of 0 means the ident was not found. Both lookups are done before this test, so a
    // relation missing its course and its resource is still counted once. Leaving here also skips
    // the kind, the domain and the persistence.
    if (X.NumeroRessource == 0 || X.NumeroCours == 0) {
        FAbandons.Abandonner(erreur);
        return erreur;
    }
    AffecterGenreRessource(ressources, X);
    X.DomaineRelation = TypeDomaine(N.DomaineRelation);
    // What comes from the base is marked as belonging to it; with epLocale, EstArticleStocke would
    // refuse the article and SerialiserArticle would throw.
    X.Persistance = TypePersistance::epBase;
    return erreur;
}

IPtr<IErreur> TNetRelationCours::SerialiserArticle(const TypeRelationCours& X, TypeNetRelationCours& N,
                                                   uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // A local relation should have been held back by EstArticleStocke, so meeting one here is
    // treated as a programming error: it throws before N is touched instead of returning an error.
    if (X.Persistance == TypePersistance::epLocale)
        throw EExceptionSerialisationArticle(stockagecours::MsgRelationCoursLocale);
    N.Ident = X.Ident;
    // Unlike the reading side, lookup errors go into the returned erreur: a relation being written
    // is not silently dropped. Genre is not written, since reading derives it again.
    N.IdentRessource = NumeroEnIdent(Table<TXiRessource>(), X.NumeroRessource, true, erreur);
    N.IdentCours = NumeroEnIdent(Table<TXiCours>(), X.NumeroCours, true, erreur);
    N.DomaineRelation = X.DomaineRelation.FValeur;
    return erreur;
}

// The cast is unchecked: AContenu must point to a TypeRelationCours.
bool TNetRelationCours::EstArticleStocke(const void* AContenu) const
{
    return static_cast<const TypeRelationCours*>(AContenu)->Persistance != TypePersistance::epLocale;
}

void TNetRelationCours::NotifierCoursDeRelation(uint32_t ANumero)
{
    // The cast gives null if the table is of another class. In that case, or for number 0 or an
    // unknown relation, nothing is notified and no error is raised.
    auto* relations = dynamic_cast<TXiRelationCours*>(TableXi());
    auto* cours = Table<TXiCours>();
    TypeRelationCours r;
    if (relations && cours && ANumero != 0 && relations->TryGet(ANumero, r))
        cours->NotifierChangementCoursIndirect(r.NumeroCours);
}

// The notification comes before the inherited step, while the relation still names its former
// course. If relation 5 moves from course 10 to course 12, this call marks course 10 and the one
// made after the change marks course 12.
void TNetRelationCours::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu)
{
    NotifierCoursDeRelation(ANumero);
    TNetAvecAbandons::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

// The order is reversed here: the inherited step runs first, then the relation is read again to
// find its present course. A relation no longer in the table is not found and notifies nothing.
void TNetRelationCours::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero)
{
    TNetAvecAbandons::FaireApresNetModificationArticle(ACommande, ANumero);
    NotifierCoursDeRelation(ANumero);
}

bool TNetRelationCours::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_REL_COURS"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_REL_COURS"));
    // The pointers returned for the two reference columns are kept because the foreign keys below
    // need them. Both columns forbid null, in line with the reading, which keeps no relation
    // lacking one of its ends.
    TStructureChamp* ressource =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTRESSOURCE")));
    ressource->SetNullInterdit(true);
    TStructureChamp* cours = AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTCOURS")));
    cours->SetNullInterdit(true);
    AInfos->AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINERELATION")));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_REL_COURSRESSOURCE"), ressource,
                        QStringLiteral("TXiRessource"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_REL_COURSCOURS"), cours, QStringLiteral("TXiCours"));
    return true;
}

void TNetRelationCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRelationCours& N)
{
    // The column names must match those created in GetInfosStructure, IDENT coming from
    // AjouterChampIdent. The conversions make plain temporaries, so SetValeur gets no reference
    // into the packed record, where fields may be unaligned.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(uint32_t(N.IdentRessource));
    AChamps.GetChamp(QStringLiteral("IDENTCOURS"))->SetValeur(uint32_t(N.IdentCours));
    AChamps.GetChamp(QStringLiteral("DOMAINERELATION"))->SetValeur(TypeDomaine(N.DomaineRelation));
}

IPtr<IErreur> TNetRelationCoursAvant7_0_0::DeserialiserArticle(const TypeNetRelationCoursAvant7_0_0& N,
                                                               TypeRelationCours& X,
                                                               TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* ressources = Table<TXiRessource>();
    IPtr<IErreur> e;
    // The old record has no ident, so a new one is requested. This happens before the positions
    // are checked, hence also for a relation that is then dropped.
    X.Ident = NouvelIdent();
    X.NumeroRessource = DeserialiserPosition(ressources, uint32_t(N.PositionRessource), 0, false, e, true);
    X.NumeroCours = DeserialiserPosition(Table<TXiCours>(), uint32_t(N.PositionCours), 0, false, e, true);
    if (X.NumeroRessource == 0 || X.NumeroCours == 0) {
        FAbandons.Abandonner(erreur);
        return erreur;
    }
    AffecterGenreRessource(ressources, X);
    TypeDomaineHebdomadaire semaines;
    // Copies the 7 bytes of weeks, 56 bits, and leaves the filler byte aside. The weekly form is
    // then converted to the domain type used by the current articles.
    std::copy_n(N.DomaineRelation, 7, semaines.Octets.begin());
    X.DomaineRelation = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
    X.Persistance = TypePersistance::epBase;
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Parent-child relations

IPtr<IErreur> TNetRelationParenteCours::DeserialiserArticle(const TypeNetRelationParenteCours& N,
                                                            TypeRelationParenteCours& X,
                                                            TypeNetCommande)
{
    // Both ends are looked up in the same course table. As in the course-resource relations,
    // lookup errors stay in e and a missing end counts as one drop, even if both are missing.
    IPtr<IErreur> erreur;
    auto* cours = Table<TXiCours>();
    IPtr<IErreur> e;
    X.Ident = N.Ident;
    X.NumeroCoursPere = IdentEnNumero(cours, N.IdentCoursPere, true, e);
    X.NumeroCoursFils = IdentEnNumero(cours, N.IdentCoursFils, true, e);
    if (X.NumeroCoursPere == 0 || X.NumeroCoursFils == 0)
        FAbandons.Abandonner(erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationParenteCours::SerialiserArticle(const TypeRelationParenteCours& X,
                                                          TypeNetRelationParenteCours& N,
                                                          uint32_t, TypeNetCommande)
{
    // Lookup errors for the parent or the child are returned to the caller. There is no test for
    // local relations here, unlike in TNetRelationCours.
    IPtr<IErreur> erreur;
    auto* cours = Table<TXiCours>();
    N.Ident = X.Ident;
    N.IdentCoursPere = NumeroEnIdent(cours, X.NumeroCoursPere, true, erreur);
    N.IdentCoursFils = NumeroEnIdent(cours, X.NumeroCoursFils, true, erreur);
    return erreur;
}

bool TNetRelationParenteCours::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_REL_PARENTECOURS"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_REL_PARENTECOURS"));
    TStructureChamp* pere =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTCOURSPERE")));
    pere->SetNullInterdit(true);
    TStructureChamp* fils =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTCOURSFILS")));
    fils->SetNullInterdit(true);
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_RELPARENTECOURSCOURSPERE"), pere,
                        QStringLiteral("TXiCours"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_RELPARENTECOURSCOURSFILS"), fils,
                        QStringLiteral("TXiCours"));
    // The unique index covers the child alone: a course has at most one parent, while a parent may
    // have several children. With 3 as parent of 7 and of 8, both rows fit; a further row giving 7
    // the parent 4 would be refused.
    AInfos->AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_REL_PARENTECOURS"), true,
                                                       std::vector<TStructureChamp*>{fils}));
    return true;
}

void TNetRelationParenteCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                      const TypeNetRelationParenteCours& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTCOURSPERE"))->SetValeur(uint32_t(N.IdentCoursPere));
    AChamps.GetChamp(QStringLiteral("IDENTCOURSFILS"))->SetValeur(uint32_t(N.IdentCoursFils));
}

IPtr<IErreur> TNetRelationParenteCoursAvant7_0_0::DeserialiserArticle(const TypeNetRelationParenteCoursAvant7_0_0& N,
                                                                      TypeRelationParenteCours& X,
                                                                      TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* cours = Table<TXiCours>();
    IPtr<IErreur> e;
    // Neither the ident nor the numbers exist in this layout: the ident is new and the two
    // positions are turned into course numbers, 0 again meaning that the relation is dropped.
    X.Ident = NouvelIdent();
    X.NumeroCoursPere = DeserialiserPosition(cours, uint32_t(N.PositionCoursPere), 0, false, e, true);
    X.NumeroCoursFils = DeserialiserPosition(cours, uint32_t(N.PositionCoursFils), 0, false, e, true);
    if (X.NumeroCoursPere == 0 || X.NumeroCoursFils == 0)
        FAbandons.Abandonner(erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Registration

TypeEnregistrementNetXi EnregistrementRelationCours()
{
    // Data of version 6.0.50 is read by the old class, data of 7.1.0 by the current one. The last
    // member is null because these relations have no initial-articles manager, unlike the course
    // types.
    return {QStringLiteral("RELATIONCOURS"),
            QStringLiteral(".RLC"),
            false,
            MetaClasseDe<TXiRelationCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationCoursAvant7_0_0>}},
            &FabriqueNetXi<TNetRelationCours>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementRelationParenteCours()
{
    // Same version limit as the course-resource relations, so both tables change layout together.
    // Key and extension identify stored data: altering them would cut existing files off from this
    // table.
    return {QStringLiteral("RELATIONPARENTECOURS"),
            QStringLiteral(".RPC"),
            false,
            MetaClasseDe<TXiRelationParenteCours>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationParenteCoursAvant7_0_0>}},
            &FabriqueNetXi<TNetRelationParenteCours>,
            nullptr};
}

// The meta-classes of the classes of NetRelationCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetRelationCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationCoursAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationParenteCours, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationParenteCoursAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
