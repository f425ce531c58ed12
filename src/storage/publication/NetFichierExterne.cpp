/*
 * Stores the list of external files and keeps the files themselves in step with the base file.
 * Articles are copied field by field in both directions, while the steps run after a table is read
 * or written call the external files service found in the base's service list. The state flags of
 * the stored base decide whether that service is called, so that streams, non-owner copies and
 * saves still under way leave the undo information alone. The registration picks the reader by
 * version and attaches the step that resets the table's configuration.
 */
#include "storage/publication/NetFichierExterne.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "platform/rtl/Exception.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/publication/Messages.h"
#include "values/types/DescripteurType.h"

#include <algorithm>
#include <climits>

namespace orv {

const TTypeInfo* TypeNetFichierExterne::TypeInfo()
{
    using T = TypeNetFichierExterne;
    // 24 is 4 + 4 for the cardinals, 4 for the path, 8 for the 64-bit size and 4 for the checksum.
    // The same figure is given again when the layout is registered.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetFichierExterne, 24, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Genre, TypeInfoCardinal()), ORV_CHAMP(T, CheminRelatif, TypeInfoString()),
                   ORV_CHAMP(T, Taille, TypeInfoInt64()), ORV_CHAMP(T, Checksum, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetFichierExterneOVAvant8_0_0::TypeInfo()
{
    using T = TypeNetFichierExterneOVAvant8_0_0;
    // 338 is 4 + 4 for the cardinals, 256 for the path with its length byte, 8 for the size and 66
    // for the checksum with its own. Packing matters here: with natural alignment the struct would
    // be padded and no longer match the stored bytes.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetFichierExterneOVAvant8_0_0, 338, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Genre, TypeInfoCardinal()),
                   ORV_CHAMP(T, CheminRelatif, TypeInfoChaineCourteAnsi<255>()), ORV_CHAMP(T, Taille, TypeInfoInt64()),
                   ORV_CHAMP(T, Checksum, TypeInfoChaineCourteAnsi<65>()));
    return &ti;
}

void EnregistrerDispositionsFichierExterne()
{
    EnregistrerDispositionNet<TypeNetFichierExterne>(TypeEreDisposition::edChampParChamp, 24);
    EnregistrerDispositionNet<TypeNetFichierExterneOVAvant8_0_0>(TypeEreDisposition::edBrute, 338);
}

IPtr<IServiceFichierExterne> DonnerServiceFichierExterne(const TListeProxiesServicesInvocables* AListe)
{
    // Asking first whether the service is listed lets a base without it give a null pointer, which
    // the callers in this code test before use.
    if (!AListe || !AListe->ProxyRecense(IServiceFichierExterne::IID))
        return nullptr;
    return AListe->DonnerInterface<IServiceFichierExterne>();
}

namespace {

// Separates two cases: no table gives a null pointer, which the object accepts, while a table of
// another class throws. As the constructor calls this in its initialiser list, the exception means
// that no object is created.
TXiFichierExterne* TableFichierExterneDe(TXiClientServeur_* AXi)
{
    if (!AXi)
        return nullptr;
    auto* table = dynamic_cast<TXiFichierExterne*>(AXi);
    if (!table)
        throw EInvalidCast(stockagepublication::MsgTableFichierExterneAttendue);
    return table;
}

// The service of the base the table belongs to, none when it is not registered.
IPtr<IServiceFichierExterne> ServiceDeLaBase(TBaseXi* ABaseXi)
{
    return DonnerServiceFichierExterne(ABaseXi ? ABaseXi->ListeProxies() : nullptr);
}

void ReinitialiserConfigurationFichiersExternes(TNetBaseMonoFichier& ANetBase, TNetXi* ANetXi)
{
    if (!ANetXi || ANetBase.EtatActif(TypeEtatBase::ebCopieNonProprietaire))
        return;
    // The cast is made on the live table, not on the stored class, so the reset works the same
    // whichever layout class was created. A table of another class is passed over without an
    // error.
    if (auto* table = dynamic_cast<TXiFichierExterne*>(ANetXi->TableXi()))
        table->ResetConfiguration(ANetBase.GetNomBase());
}

} // namespace

TNetFichierExterne::TNetFichierExterne(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease,
                                       uint32_t ANoSousVersion, uint32_t ANoVersion, const QString& ANom,
                                       TXiClientServeur_* AXi, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANoSousRelease, ANoRelease, ANoSousVersion, ANoVersion, ANom, AXi, ABaseXi),
      FTableFichierExterne(TableFichierExterneDe(AXi))
{
}

// None of the fields refers to another table, so there is no lookup that could fail and the result
// is an empty erreur.
IPtr<IErreur> TNetFichierExterne::DeserialiserArticle(const TypeNetFichierExterne& N, TypeFichierExterne& X,
                                                      TypeNetCommande)
{
    X.Ident = N.Ident;
    X.Genre = N.Genre;
    X.CheminRelatif = N.CheminRelatif;
    X.Taille = N.Taille;
    X.Checksum = N.Checksum;
    return {};
}

IPtr<IErreur> TNetFichierExterne::SerialiserArticle(const TypeFichierExterne& X, TypeNetFichierExterne& N,
                                                    uint32_t, TypeNetCommande)
{
    N.Ident = X.Ident;
    N.Genre = X.Genre;
    N.CheminRelatif = X.CheminRelatif;
    N.Taille = X.Taille;
    N.Checksum = X.Checksum;
    return {};
}

bool TNetFichierExterne::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_FICHIEREXTERNE"),
                             QStringLiteral("ORV_FICHIEREXTERNE"));
    s.Cardinal(QStringLiteral("GENRE"), true);
    s.Chaine(QStringLiteral("CHEMINRELATIF"), 255, true);
    s.Integer(QStringLiteral("TAILLE"));
    s.Chaine(QStringLiteral("CHECKSUM"), 65);
    // Kind and path are unique together: the same relative path may appear once under kind 1 and
    // once under kind 2.
    s.Index(QStringLiteral("IX_ORV_FICHIEREXTERNE"), true, {"GENRE", "CHEMINRELATIF"});
    return true;
}

void TNetFichierExterne::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetFichierExterne& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("GENRE"))->SetValeur(N.Genre);
    AChamps.GetChamp(QStringLiteral("CHEMINRELATIF"))->SetValeur(N.CheminRelatif);
    // The column is a 32-bit integer: a larger size is cut to its bound rather than wrapped.
    const int64_t taille = std::clamp<int64_t>(N.Taille, INT32_MIN, INT32_MAX);
    // A size of 3221225472 bytes goes out as 2147483647. Only the exported value is bounded; the
    // stored record keeps its 64-bit size.
    AChamps.GetChamp(QStringLiteral("TAILLE"))->SetValeur(int32_t(taille));
    AChamps.GetChamp(QStringLiteral("CHECKSUM"))->SetValeur(N.Checksum);
}

IPtr<IErreur> TNetFichierExterne::FaireApresLectureDonnee()
{
    // The inherited step runs first and its erreur is returned on every path, so leaving early for
    // a stream or a converted base does not hide a problem it found.
    IPtr<IErreur> erreur = TNetXiCommunProduitsType::FaireApresLectureDonnee();
    TNetBase* netBase = NetBaseXi();
    if (!netBase || netBase->EtatActif(TypeEtatBase::ebEnChargementDepuisStream))
        return erreur;
    // A converted base (read from another version) keeps its files as they are on disk.
    if (TypeVersion::ComparerNumeros(netBase->GetVersionLue(), netBase->GetVersionEcriture(), 3) != 0)
        return erreur;
    // Reached only for a base read in its own version and not from a stream. The service is looked
    // up at each call rather than kept, and without it the files stay as they are.
    if (IPtr<IServiceFichierExterne> service = ServiceDeLaBase(BaseXi()))
        service->RollBack();
    return erreur;
}

IPtr<IErreur> TNetFichierExterne::FaireApresEcritureDonnee()
{
    IPtr<IErreur> erreur = TNetXiCommunProduitsType::FaireApresEcritureDonnee();
    // The table is written into the image of the new base file, which may still fail to replace
    // the former one: a whole save drops the undo information once the new file is in place.
    TNetBase* netBase = NetBaseXi();
    // Without a stored base there is no save under way to wait for, so the undo information is
    // dropped at once below.
    if (netBase && netBase->EtatActif(TypeEtatBase::enEnEcriture))
        return erreur;
    OublierAnnulations();
    return erreur;
}

// Public because a whole save needs it from outside, after FaireApresEcritureDonnee has held back.
// Calling it earlier would leave nothing to roll back to if the new base file could not be put in
// place.
void TNetFichierExterne::OublierAnnulations()
{
    TNetBase* netBase = NetBaseXi();
    if (netBase && netBase->EtatActif(TypeEtatBase::ebCopieNonProprietaire))
        return;
    if (IPtr<IServiceFichierExterne> service = ServiceDeLaBase(BaseXi()))
        service->SupprimerRollBackInformations();
}

bool TNetFichierExterne::CheminRacinePourGenre(uint32_t AGenre, QString& AChemin)
{
    // Cleared before the test so that a refused kind, such as 0 or 4, or a missing table never
    // leaves the caller's former text in AChemin.
    AChemin.clear();
    if (AGenre < 1 || AGenre > 3 || !FTableFichierExterne)
        return false;
    AChemin = FTableFichierExterne->GetRepertoireRacinePourGenre(AGenre);
    return true;
}

IPtr<IErreur> TNetFichierExterneOVAvant8_0_0::DeserialiserArticle(const TypeNetFichierExterneOVAvant8_0_0& N,
                                                                  TypeFichierExterne& X, TypeNetCommande)
{
    X.Ident = N.Ident;
    X.Genre = N.Genre;
    // The two short strings are widened to QString; the size was already 64-bit in the old layout
    // and is copied as it is.
    X.CheminRelatif = N.CheminRelatif.EnChaine();
    X.Taille = N.Taille;
    X.Checksum = N.Checksum.EnChaine();
    return {};
}

TypeEnregistrementNetXi EnregistrementFichierExterne()
{
    TypeEnregistrementNetXi e{QStringLiteral("FICHIEREXTERNE"),
                              QStringLiteral(".SFX"),
                              false,
                              MetaClasseDe<TXiFichierExterne>(),
                              {7, 0, 0, 0},
                              {{7, 0, 99, &FabriqueNetXi<TNetFichierExterneOVAvant8_0_0>}},
                              &FabriqueNetXi<TNetFichiersExternesOV>,
                              nullptr};
    // The hook is set on the row itself, so it applies to both the old and the current reader.
    e.ApresInstanciation = &ReinitialiserConfigurationFichiersExternes;
    return e;
}

// The meta-classes of the classes of NetFichierExterne.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetFichierExterne, TNetXiCommunProduitsType)
ORV_META_CLASSE_DEFINIE(TNetFichiersExternesOV, TNetFichierExterne)
ORV_META_CLASSE_DEFINIE(TNetFichierExterneOVAvant8_0_0, TNetXiCommunProduitsTypeAncien)

} // namespace orv
