/*
 * Stores which user or group a resource protection concerns, and reads it back from three
 * generations of records. The current record holds idents for the resource and the party; the one
 * before holds the resource ident but an older form of party; the oldest has a resource position
 * and a party name. All three readers end in the same article and share one rule: a protection
 * without its resource is left out, while a party that cannot be resolved is reported and the
 * article kept. The copies of users and groups kept in the base are used to resolve the party in
 * the current layout, in both directions.
 */
#include "storage/ressources/NetProtectionRessource.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "runtime/traduction/ResourceString.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/cours/Messages.h"
#include "storage/ressources/NetRessource.h"
#include "values/types/DescripteurType.h"

namespace orv {

// Describes the record field by field, in stored order. The description is a local static, built
// on the first call, so the returned pointer stays valid for the whole run.
const TTypeInfo* TypeNetProtectionRessource::TypeInfo()
{
    using R = TypeNetProtectionRessource;
    // The stated 14 is the sum of the fields: ident 4, kind 1, resource 4, party 5.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProtectionRessource, 14, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(R, GenreRessource, TypeInfoByte()), ORV_CHAMP(R, IdentRessource, TypeInfoCardinal()),
                   ORV_CHAMP(R, NetAdministre, TypeNetAdministre::TypeInfo()));
    return &ti;
}

// The raw layouts are read as memory images: their descriptions name the first field only.
const TTypeInfo* TypeNetProtectionRessourceAvant8_0_0::TypeInfo()
{
    using R = TypeNetProtectionRessourceAvant8_0_0;
    // 46 is the size of the whole image, not of the one field described: 4 + 1 + 4 and an older
    // party of 37 bytes.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProtectionRessourceAvant8_0_0, 46, ORV_CHAMP(R, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetProtectionRessourceAvant7_0_0::TypeInfo()
{
    using R = TypeNetProtectionRessourceAvant7_0_0;
    // The image starts with the kind of resource: this generation has no ident, which is why its
    // reader makes one.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetProtectionRessourceAvant7_0_0, 44, ORV_CHAMP(R, GenreRessource, TypeInfoByte()));
    return &ti;
}

namespace {

// Reading and writing both go through this helper and the next, so that they resolve a party
// against the same tables.
TXiCopieUtilisateur* CopiesProtection(TBaseXi* ABaseXi)
{
    return ABaseXi->DonnerTable<TXiCopieUtilisateur>();
}

TXiCopieGroupeUtilisateur* CopiesGroupesProtection(TBaseXi* ABaseXi)
{
    return ABaseXi->DonnerTable<TXiCopieGroupeUtilisateur>();
}

} // namespace

// The party takes three columns: its kind as text, then one reference for a user and one for a
// group.
bool TNetProtectionRessource::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PROTECTIONRESSOURCE"),
                             QStringLiteral("ORV_PROTECTIONRESSOURCE"));
    s.Chaine(QStringLiteral("GENRERESSOURCE"), 25, true);
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_PROTECTIONRESS_RESSOURCE"),
                QStringLiteral("TXiRessource"));
    s.Chaine(QStringLiteral("GENREADMINISTRE"), 25, true);
    // Not required, like the group reference below, because a row fills one of the two at most;
    // the resource reference above is required.
    s.Reference(QStringLiteral("IDENTUTILISATEUR"), false, QStringLiteral("FK_PROTECTIONRESS_USER"),
                QStringLiteral("TXiCopieUtilisateur"));
    s.Reference(QStringLiteral("IDENTGROUPE"), false, QStringLiteral("FK_PROTECTIONRESS_GRPUSER"),
                QStringLiteral("TXiCopieGroupeUtilisateur"));
    return true;
}

void TNetProtectionRessource::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                     const TypeNetProtectionRessource& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    // The kind is shown by its name, while the record holds it as a byte.
    AChamps.GetChamp(QStringLiteral("GENRERESSOURCE"))->SetValeur(NomGenreRessource(ANet.GenreRessource));
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    // One stored ident serves users and groups alike; its meaning depends on the kind, which picks
    // the column below.
    const uint32_t ident = ANet.NetAdministre.IdentAdministre;
    // For a kind that is neither group nor user, the three party columns are left unset and the
    // row still shows its resource.
    if (ANet.NetAdministre.Genre == TypeGenreAdministre::Grp) {
        AChamps.GetChamp(QStringLiteral("GENREADMINISTRE"))->SetValeur(LoadResString(Administre_RS_GroupeUtilisateur));
        AChamps.GetChamp(QStringLiteral("IDENTGROUPE"))->SetValeur(ident);
    } else if (ANet.NetAdministre.Genre == TypeGenreAdministre::User) {
        AChamps.GetChamp(QStringLiteral("GENREADMINISTRE"))->SetValeur(LoadResString(Administre_RS_Utilisateur));
        AChamps.GetChamp(QStringLiteral("IDENTUTILISATEUR"))->SetValeur(ident);
    }
}

IPtr<IErreur> TNetProtectionRessource::DeserialiserArticle(const TypeNetProtectionRessource& ANet,
                                                           TypeProtectionRessource& AXi,
                                                           TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.GenreRessource = TypeGenreRessource(ANet.GenreRessource);
    // A resource that cannot be found gives 0. Reading goes on all the same, so a bad party in the
    // same record is reported too.
    AXi.NumeroRessource = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    // Copied out first, so that the call works on a local and not on a field lying at byte 9 of
    // the packed record (4 + 1 + 4).
    const TypeNetAdministre administre = ANet.NetAdministre;
    // Fills AXi.Administre and returns a status. A failure adds its message to the error but does
    // not reject the article.
    if (const TStatut s = NetAdministreEnAdministre(administre, AXi.Administre, CopiesProtection(BaseXi()),
                                                    CopiesGroupesProtection(BaseXi()));
        !s)
        AjouterErreurDeserialisation(erreur, s.Message());
    // Tests the resource alone; adding the party to this list would drop protections that are now
    // kept with a report.
    AbandonnerSiNul({AXi.NumeroRessource}, erreur);
    return erreur;
}

IPtr<IErreur> TNetProtectionRessource::SerialiserArticle(const TypeProtectionRessource& AXi,
                                                         TypeNetProtectionRessource& ANet,
                                                         uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.GenreRessource = uint8_t(AXi.GenreRessource);
    // Needs the resource to be in its table still: a number without an ident is reported through
    // erreur, and the record is filled to the end regardless.
    ANet.IdentRessource = NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroRessource, true, erreur);
    TypeNetAdministre administre;
    // Not const, unlike the status in the reader: the test below may turn a success into a
    // failure.
    TStatut s = AdministreEnNetAdministre(AXi.Administre, administre, CopiesProtection(BaseXi()),
                                          CopiesGroupesProtection(BaseXi()));
    // A protection always names its party: one written without it is reported, even when it had
    // none in memory.
    if (s && administre.IdentAdministre == 0)
        s = TStatut::Echec(stockagecours::MsgNumeroAdministreInvalide);
    // Copied whatever the status, so the record has a defined party even when an error is returned
    // with it.
    ANet.NetAdministre = administre;
    // Covers both cases in one place: a failed conversion, and a successful one that gave the
    // ident 0.
    if (!s)
        AjouterErreurSerialisation(erreur, s.Message());
    return erreur;
}

IPtr<IErreur> TNetProtectionRessourceAvant8_0_0::DeserialiserArticle(const TypeNetProtectionRessourceAvant8_0_0& ANet,
                                                                     TypeProtectionRessource& AXi,
                                                                     TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.GenreRessource = TypeGenreRessource(ANet.GenreRessource);
    // This generation already stored the resource by ident, so the lookup is the current one; only
    // the party differs.
    AXi.NumeroRessource = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    // The party conversion reports into its own error, which is then gathered into the one for the
    // article, next to what the resource lookup may have left there.
    IPtr<IErreur> e;
    AXi.Administre = AdministreDeNetAdministreAnsi(BaseXi(), ANet.NetAdministre, e);
    CollecterErreur(e.get(), erreur, QString());
    AbandonnerSiNul({AXi.NumeroRessource}, erreur);
    return erreur;
}

IPtr<IErreur> TNetProtectionRessourceAvant7_0_0::DeserialiserArticle(const TypeNetProtectionRessourceAvant7_0_0& ANet,
                                                                     TypeProtectionRessource& AXi,
                                                                     TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // Created on each reading, since the record has none: the ident becomes lasting once the base
    // is saved in the current layout.
    AXi.Ident = NouvelIdent();
    AXi.GenreRessource = TypeGenreRessource(ANet.GenreRessource);
    // Looks the resource up by its place in the table, so the resources must have been read, in
    // their stored order, before the protections.
    AXi.NumeroRessource = DeserialiserPosition(BaseXi()->DonnerTable<TXiRessource>(),
                                               uint32_t(ANet.PositionRessource), 0, false, erreur, true);
    IPtr<IErreur> e;
    // Kind and name are separate fields here, and the name is turned into a string before the
    // party is looked up by it.
    AXi.Administre = AdministreDeGenreEtNom(BaseXi(), ANet.GenreAdministre, ANet.NomAdministre.EnChaine(), e);
    CollecterErreur(e.get(), erreur, QString());
    AbandonnerSiNul({AXi.NumeroRessource}, erreur);
    return erreur;
}

TypeEnregistrementNetXi EnregistrementProtectionRessource()
{
    // Two older readers, in ascending order of version: 6.0.99 goes with the oldest layout and
    // 7.0.99 with the middle one. A base at 6.0 thus gets the 44-byte reader, one at 7.0 the
    // 46-byte reader, and a later one the current table.
    return {QStringLiteral("PROTECTIONRESSOURCE"),
            QStringLiteral(".RRU"),
            false,
            MetaClasseDe<TXiProtectionRessource>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetProtectionRessourceAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetProtectionRessourceAvant8_0_0>}},
            &FabriqueNetXi<TNetProtectionRessource>,
            nullptr};
}

// The meta-classes of the classes of NetProtectionRessource.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetProtectionRessource, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetProtectionRessourceAvant8_0_0, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetProtectionRessourceAvant7_0_0, TNetAvecResume)

} // namespace orv
