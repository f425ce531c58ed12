/*
 * Converts sites and the travel times between them from the stored records to the table records
 * and back, and fills in the default site with its travel entries. A base picks a reader class by
 * its version through the two registrations at the end; the old layouts are only read, while
 * TNetSite and TNetTrajetSite also write and describe their SQL-like columns. Travel times store
 * site idents but hold site numbers in memory, so the site table must be filled before they are
 * converted. The same order holds for the initial articles: the travel handler does nothing until
 * a default site exists.
 */
#include "storage/referentiel/NetSite.h"

#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/EchecsArticlesInitiaux.h"
#include "storage/referentiel/Messages.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

namespace orv {

using namespace structuresref;

// The cut to 30 matches the capacity of the Nom fields. Without it a longer translation, say 34
// characters, would be stored as 30 and then no longer equal this text when LireSiteSansDrapeau
// compares the two.
QString NomSiteParDefaut()
{
    return TexteOuDefaut(u"SupEtatNomSiteDefaut", stockagereferentiel::NomSiteParDefautFr).left(30);
}

// The size is that of the fields laid end to end: 4 for the ident, 62 for the name, 4 for the
// colour and 1 for the flag, 71 in all. The struct in memory may be larger through alignment, so
// sizeof must not replace it. The descriptor is built on the first call and lives until the
// program ends.
const TTypeInfo* TypeNetSite::TypeInfo()
{
    using T = TypeNetSite;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetSite, 71, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoChaineCourte<30>()),
        ORV_CHAMP(T, Couleur, TypeInfoInteger()), ORV_CHAMP(T, EstParDefaut, TypeInfoBoolean()));
    return &ti;
}

// One byte less than TypeNetSite, 70 against 71, because the default flag is absent.
const TTypeInfo* TypeNetSiteAvant8_0_6::TypeInfo()
{
    using T = TypeNetSiteAvant8_0_6;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetSiteAvant8_0_6, 70, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Nom, TypeInfoChaineCourte<30>()), ORV_CHAMP(T, Couleur, TypeInfoInteger()));
    return &ti;
}

// The 8-bit name takes 31 bytes, a length and 30 characters, so the packed record is 4 + 31 + 4 =
// 39.
const TTypeInfo* TypeNetSiteAvant8_0_0::TypeInfo()
{
    using T = TypeNetSiteAvant8_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetSiteAvant8_0_0, 39, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()), ORV_CHAMP(T, Couleur, TypeInfoInteger()));
    return &ti;
}

// Same fields as the 39-byte record, but aligned: the name ends at offset 35, one padding byte
// follows and the colour starts at 36, which gives 40.
const TTypeInfo* TypeNetSiteAvant7_0_0::TypeInfo()
{
    using T = TypeNetSiteAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetSiteAvant7_0_0, 40, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()), ORV_CHAMP(T, Couleur, TypeInfoInteger()));
    return &ti;
}

const TTypeInfo* TypeNetTrajetSite::TypeInfo()
{
    using T = TypeNetTrajetSite;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetTrajetSite, 16, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentSiteA, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSiteB, TypeInfoCardinal()), ORV_CHAMP(T, DureeTrajet, TypeInfoInteger()));
    return &ti;
}

// The sizes repeat those of the descriptors above and must change with them. The two 8-bit layouts
// are read raw, so their structs must match the stored bytes exactly, padding included.
// TypeNetTrajetSite is registered for both ways because the current class and the one for old
// bases share it.
void EnregistrerDispositionsSites()
{
    using E = TypeEreDisposition;
    EnregistrerDispositionNet<TypeNetSite>(E::edChampParChamp, 71);
    EnregistrerDispositionNet<TypeNetSiteAvant8_0_6>(E::edChampParChamp, 70);
    EnregistrerDispositionNet<TypeNetSiteAvant8_0_0>(E::edBrute, 39);
    EnregistrerDispositionNet<TypeNetSiteAvant7_0_0>(E::edBrute, 40);
    EnregistrerDispositionNet<TypeNetTrajetSite>(E::edLesDeux, 16);
}

namespace {

// The layouts without the default flag: the site named with the default-site text.
template <class N>
void LireSiteSansDrapeau(const N& ANet, TypeSite& AXi)
{
    AXi.Ident = ANet.Ident;
    const QString nom = ANet.Nom.EnChaine();
    AXi.Nom = nom;
    AXi.Couleur = ANet.Couleur;
    // The comparison is exact, case included. A default site that was named in another language
    // does not match, and its flag is then false.
    AXi.EstParDefaut = nom == NomSiteParDefaut();
}

// Both layouts of the travel times: the sites through AIdentEnNumero.
template <class F>
void LireTrajet(const TypeNetTrajetSite& ANet, TypeTrajetSite& AXi, F AIdentEnNumero)
{
    // The ident and the duration pass through unchanged; the site references alone need a lookup,
    // which the caller supplies so that it can keep the error.
    AXi.Ident = ANet.Ident;
    AXi.NumeroSiteA = AIdentEnNumero(ANet.IdentSiteA);
    AXi.NumeroSiteB = AIdentEnNumero(ANet.IdentSiteB);
    AXi.DureeTrajet = ANet.DureeTrajet;
}

} // namespace

// --- sites --------------------------------------------------------------------------------------

IPtr<IErreur> TNetSite::DeserialiserArticle(const TypeNetSite& ANet, TypeSite& AXi, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    AXi.Couleur = ANet.Couleur;
    AXi.EstParDefaut = ANet.EstParDefaut;
    return {};
}

IPtr<IErreur> TNetSite::SerialiserArticle(const TypeSite& AXi, TypeNetSite& ANet, uint32_t, TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    ANet.Couleur = AXi.Couleur;
    ANet.EstParDefaut = AXi.EstParDefaut;
    return {};
}

// AStructures is not used, since a site refers to no other table. The 30 given for NOM is the
// capacity of TypeNetSite::Nom, and the unique index on it allows one site per name.
bool TNetSite::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_SITE"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_SITE"));
    auto* nom = Colonne<TStructureChampChaine>(AInfos, true, QStringLiteral("NOM"), 30);
    Colonne<TStructureChampCouleur>(AInfos, false, QStringLiteral("COULEUR"));
    Colonne<TStructureChampBoolean>(AInfos, false, QStringLiteral("PARDEFAUT"));
    IndexUnique(AInfos, QStringLiteral("IX_ORV_SITE"), {nom});
    return true;
}

// The keys must be spelled as the columns declared in GetInfosStructure, since the name is what
// ties a value to its column.
void TNetSite::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSite& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("NOM"), ANet.Nom.TexteStocke());
    Valeur(AChamps, QStringLiteral("COULEUR"), int32_t(ANet.Couleur));
    Valeur(AChamps, QStringLiteral("PARDEFAUT"), ANet.EstParDefaut);
}

// The three old layouts differ in the type of the name and in padding, not in field names, so one
// template serves them and sets the missing flag from the name.
IPtr<IErreur> TNetSiteAvant8_0_6::DeserialiserArticle(const TypeNetSiteAvant8_0_6& ANet, TypeSite& AXi,
                                                      TypeNetCommande)
{
    LireSiteSansDrapeau(ANet, AXi);
    return {};
}

IPtr<IErreur> TNetSiteAvant8_0_0::DeserialiserArticle(const TypeNetSiteAvant8_0_0& ANet, TypeSite& AXi,
                                                      TypeNetCommande)
{
    LireSiteSansDrapeau(ANet, AXi);
    return {};
}

IPtr<IErreur> TNetSiteAvant7_0_0::DeserialiserArticle(const TypeNetSiteAvant7_0_0& ANet, TypeSite& AXi,
                                                      TypeNetCommande)
{
    LireSiteSansDrapeau(ANet, AXi);
    return {};
}

// --- travel times -------------------------------------------------------------------------------

IPtr<IErreur> TNetTrajetSite::DeserialiserArticle(const TypeNetTrajetSite& ANet, TypeTrajetSite& AXi,
                                                  TypeNetCommande)
{
    // Both lookups receive the same erreur, which stays null when the two sites are found. A
    // failed lookup does not stop the reading: the other site and the duration are still filled
    // in, and the caller gets the record together with the error.
    IPtr<IErreur> erreur;
    auto* sites = BaseXi()->DonnerTable<TXiSite>();
    LireTrajet(ANet, AXi, [&](uint32_t AIdent) { return IdentEnNumero(sites, AIdent, true, erreur); });
    return erreur;
}

// The reverse of the reading: site numbers, which are valid for the loaded table, become the
// idents that are stored. The order A then B is kept, as a travel time has a direction.
IPtr<IErreur> TNetTrajetSite::SerialiserArticle(const TypeTrajetSite& AXi, TypeNetTrajetSite& ANet,
                                                uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* sites = BaseXi()->DonnerTable<TXiSite>();
    ANet.Ident = AXi.Ident;
    ANet.IdentSiteA = NumeroEnIdent(sites, AXi.NumeroSiteA, true, erreur);
    ANet.IdentSiteB = NumeroEnIdent(sites, AXi.NumeroSiteB, true, erreur);
    ANet.DureeTrajet = AXi.DureeTrajet;
    return erreur;
}

// Two foreign keys lead to the same table, so each needs a name of its own. The unique index
// covers the ordered pair: site 3 to site 5 and site 5 to site 3 are two different rows, as the
// default entries require.
bool TNetTrajetSite::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_TRAJETSITE"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_TRAJETSITE"));
    auto* a = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTSITEA"));
    auto* b = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTSITEB"));
    Colonne<TStructureChampInteger>(AInfos, false, QStringLiteral("DUREETRAJET"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_TRAJETSITESITEA"), a, QStringLiteral("TXiSite"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_TRAJETSITESITEB"), b, QStringLiteral("TXiSite"));
    IndexUnique(AInfos, QStringLiteral("IX_ORV_TRAJETSITE"), {a, b});
    return true;
}

void TNetTrajetSite::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetTrajetSite& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("IDENTSITEA"), ANet.IdentSiteA);
    Valeur(AChamps, QStringLiteral("IDENTSITEB"), ANet.IdentSiteB);
    Valeur(AChamps, QStringLiteral("DUREETRAJET"), ANet.DureeTrajet);
}

// Same conversion as TNetTrajetSite, as the fields did not change; this class exists for the raw
// reading and, being an old layout, has no writing side.
IPtr<IErreur> TNetTrajetSiteAvant7_0_0::DeserialiserArticle(const TypeNetTrajetSite& ANet, TypeTrajetSite& AXi,
                                                            TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* sites = BaseXi()->DonnerTable<TXiSite>();
    LireTrajet(ANet, AXi, [&](uint32_t AIdent) { return IdentEnNumero(sites, AIdent, true, erreur); });
    return erreur;
}

// --- the default site and its travel entries ----------------------------------------------------

void TGestionnaireArticlesInitiauxSite::GererArticlesPreExistants(bool AChercherSeulement)
{
    auto* sites = BaseXi()->DonnerTable<TXiSite>();
    // Number 0 means that no site is the default. When one already exists nothing is created, so
    // opening a base again does not add a second.
    if (!sites || AChercherSeulement || sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site) != 0)
        return;
    TEchecsArticlesInitiaux echecs;
    const QString nom = NomSiteParDefaut();
    // A failed creation is noted under the site's name instead of leaving this method as an
    // exception. The new number is not needed here: the travel handler asks the table for the
    // default site again.
    try {
        uint32_t numero = 0;
        DonnerServiceSite(BaseXi()->ListeProxies())->Creer(nom, CouleurSiteParDefaut, true, numero);
    } catch (...) {
        echecs.Noter(nom);
    }
    echecs.Signaler();
}

void TGestionnaireArticlesInitiauxTrajetSite::GererArticlesPreExistants(bool AChercherSeulement)
{
    if (AChercherSeulement)
        return;
    auto* sites = BaseXi()->DonnerTable<TXiSite>();
    auto* trajets = BaseXi()->DonnerTable<TXiTrajetSite>();
    if (!sites || !trajets)
        return;
    // Without a default site there is no pair to build, so the site handler has to have run first.
    const uint32_t defaut = sites->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
    if (defaut == 0)
        return;
    TEchecsArticlesInitiaux echecs;
    // Creates one direction with a duration of 0, unless the pair exists; an existing duration is
    // thus left as it is. The exception is caught per pair, so one failure does not prevent the
    // following ones.
    auto creer = [&](uint32_t AA, uint32_t AB) {
        if (trajets->NumeroArticleDeSiteAEtSiteB(AA, AB) != 0)
            return;
        try {
            uint32_t numero = 0;
            DonnerServiceSite(BaseXi()->ListeProxies())->CreerTrajet(AA, AB, 0, numero);
        } catch (...) {
            echecs.Noter(sites->GetNom(AA) + QStringLiteral(" → ") + sites->GetNom(AB));
        }
    };
    // With default site 2 and sites 1, 2 and 3, the pairs asked for are 2→1, 1→2, 2→3 and 3→2. The
    // default site is skipped so that it gets no travel entry to itself.
    for (uint32_t site : sites->NumerosArticles()) {
        if (site == defaut)
            continue;
        creer(defaut, site);
        creer(site, defaut);
    }
    echecs.Signaler();
}

namespace {

// Called with the base through the last field of EnregistrementSite; the handler is filed under
// the site table's meta-class and shared with the base.
void EnregistrerGestionnaireSite(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiSite>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxSite>(ABaseXi)));
}

void EnregistrerGestionnaireTrajetSite(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiTrajetSite>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxTrajetSite>(ABaseXi)));
}

} // namespace

// The old layouts go from oldest to newest, each with the version at which it stops being used. A
// 7.0.50 base is past 6.0.99 but before 7.0.99 and gets TNetSiteAvant8_0_0; from 8.0.6 on,
// TNetSite applies.
TypeEnregistrementNetXi EnregistrementSite()
{
    return {QStringLiteral("SITE"),
            QStringLiteral(".SIT"),
            false,
            MetaClasseDe<TXiSite>(),
            {5, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetSiteAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetSiteAvant8_0_0>},
             {8, 0, 6, &FabriqueNetXi<TNetSiteAvant8_0_6>}},
            &FabriqueNetXi<TNetSite>,
            &EnregistrerGestionnaireSite};
}

// A single earlier entry is enough, because the travel record kept its 16 bytes and just the way
// of reading it changed at 6.0.99.
TypeEnregistrementNetXi EnregistrementTrajetSite()
{
    return {QStringLiteral("TRAJETSITE"),
            QStringLiteral(".TSI"),
            false,
            MetaClasseDe<TXiTrajetSite>(),
            {5, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetTrajetSiteAvant7_0_0>}},
            &FabriqueNetXi<TNetTrajetSite>,
            &EnregistrerGestionnaireTrajetSite};
}

// The meta-classes of the classes of NetSite.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetSite, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetSiteAvant8_0_6, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetSiteAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetSiteAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetTrajetSite, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetTrajetSiteAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
