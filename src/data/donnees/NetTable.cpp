/*
 * Builds a table's serialiser and container once the object is complete, passes articles through
 * such containers, and hands the reload state to a map keyed by the table's name. The layout
 * supplies the serialiser through a virtual method, so work on containers has to wait for
 * AfterConstruction. Containers refer to descriptions, and descriptions to the serialiser, which
 * dictates the order of creation and release.
 */
#include "data/donnees/NetTable.h"

#include "core/trace/Tracable.h"
#include "platform/rtl/Possede.h"

namespace orv {

TCustomNetTable::TCustomNetTable(TObject* ANetBase, const QString& ANomTable, uint32_t ANoVersion,
                                 uint32_t ANoSousVersion, uint32_t ANoRelease, uint32_t ANoSousRelease)
    : TCustomNetDonnee(ANetBase, ANomTable)
{
    SetVersionCreation(ANoVersion, ANoSousVersion, ANoRelease, ANoSousRelease);
}

TCustomNetTable::~TCustomNetTable()
{
    // Emptying needs the serialiser, which is still alive here. The manager must then go before
    // the descriptions its containers were registered under; left to the members' reverse order of
    // destruction, the descriptions would go first.
    if (FConteneurNetArticle)
        ViderConteneurNetArticle(FConteneurNetArticle);
    FConteneurNetArticle = nullptr;
    FGestionnaireConteneurNetArticle.reset();
    FInfosConteneurs.clear();
}

void TCustomNetTable::AfterConstruction()
{
    TCustomNetDonnee::AfterConstruction();
    DonnerInfosArticle(FInfosArticle);
    // Needs the article information filled just above, and must precede the container, whose
    // description takes the serialiser's pointer.
    CreerSerialisateurNetArticle(FInfosArticle, FSerialisateur);
    FGestionnaireConteneurNetArticle = FairePossede<TGestionnaireConteneurs>();
    FConteneurNetArticle = CreerConteneurNetArticle(*FGestionnaireConteneurNetArticle, NomDeClasse(this));
}

TConteneurParametre* TCustomNetTable::CreerConteneurNetArticle(TGestionnaireConteneurs& AGestionnaireConteneur,
                                                               const QString& ANomConteneur)
{
    // One description per name: every container of that name (one per command carrier) shares it.
    for (const auto& info : FInfosConteneurs)
        if (info->FNom == ANomConteneur)
            return AGestionnaireConteneur.GetOrCreate(info.get());
    // The vector owns pointers, so its growth does not move the descriptions whose addresses the
    // manager has been given.
    FInfosConteneurs.push_back(Possede<TInfoParametreServiceInvocable>(Creer<TInfoParametreServiceInvocable>(
        ANomConteneur, ANomConteneur, 0, TypeModesParametre{TypeModeParametre::mpEntrant}, FSerialisateur.get())));
    return AGestionnaireConteneur.GetOrCreate(FInfosConteneurs.back().get());
}

void TCustomNetTable::ViderConteneurNetArticle(TConteneurParametre* AConteneur)
{
    if (FSerialisateur && AConteneur)
        FSerialisateur->ViderConteneur(AConteneur, false);
}

IPtr<IErreur> TCustomNetTable::SerialiserArticle_(const void* AXiArticle, TConteneurParametre* AConteneurNetArticle,
                                                  TypeNetCommande ACommande, uint32_t ANumero)
{
    // SerialiserNetArticle may leave a field unwritten, and the previous article's value would
    // then remain. Only the emptying tolerates a null container; the next line dereferences it.
    ViderConteneurNetArticle(AConteneurNetArticle);
    return SerialiserNetArticle(AXiArticle, AConteneurNetArticle->FAdresseValeur, ANumero, ACommande);
}

IPtr<IErreur> TCustomNetTable::DeserialiserArticle_(TConteneurParametre* AConteneurNetArticle, void* AXiArticle,
                                                    TypeNetCommande ACommande)
{
    return DeserialiserNetArticle(AConteneurNetArticle->FAdresseValeur, AXiArticle, ACommande);
}

void TCustomNetTable::SauverInfos(TAssociationStringObject& AInfos)
{
    Possede<TInfoCustomNetTable> infos = CreerInfosTable();
    if (!infos)
        return;
    // Filled while still owned here, so the object is freed if this throws.
    SauverInfosTable(infos.get());
    AInfos.SetValeur(NomDonnee(), infos.release()); // the association owns its values
}

void TCustomNetTable::RestaurerInfos(TAssociationStringObject& AInfos)
{
    // With no value under this name, or one of another class, the table keeps its current state.
    if (auto* infos = dynamic_cast<TInfoCustomNetTable*>(AInfos.GetValeur(NomDonnee())))
        RestaurerInfosTable(infos);
}

// The meta-classes of the classes of NetTable.h, made here once.
ORV_META_CLASSE_DEFINIE(TCustomNetTable, TCustomNetDonnee)

} // namespace orv
