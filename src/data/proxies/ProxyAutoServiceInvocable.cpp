#include "data/proxies/ProxyAutoServiceInvocable.h"

#include "data/proxies/Messages.h"
#include "data/proxies/OperationsDeclarees.h"
#include "data/proxies/SerialisateurNumeroArticle.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace orv {

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(const TOperationsService& AOperations)
{
    ChargerDepuisInfoRtti(AOperations);
}

void TProxyAutoServiceInvocable::ChargerDepuisInfoRtti(const TOperationsService& AOperations)
{
    FNomService = AOperations.NomService();
    SetService(AOperations.Service());
    FInfoMethodes.clear();
    SetNombreMethodes(AOperations.Nombre() + 3);
    const struct
    {
        const char* Nom;
        uint16_t TaillePile;
    } iinterface[] = {{"QueryInterface", 12}, {"_AddRef", 4}, {"_Release", 4}};
    for (size_t i = 0; i < 3; ++i) {
        FInfoMethodes[i]->Nom = QString::fromLatin1(iinterface[i].Nom);
        FInfoMethodes[i]->TaillePile = iinterface[i].TaillePile;
        FInfoMethodes[i]->ResultatDansEax = true;
    }
    for (int32_t i = 0; i < AOperations.Nombre(); ++i) {
        TInfoMethodeServiceInvocable& m = *FInfoMethodes[size_t(i) + 3];
        m.Nom = AOperations.Nom(i);
        AOperations.Adaptateur(i).Decrire(m);
        EnregistrerEtLierParametres(*m.InfoParametres());
    }
    FOperations = &AOperations;
    CreerConcentrateur();
}

namespace {

TInfoMethodeServiceInvocable& MethodeNommee(TProxyGeneriqueServiceInvocable& AProxy, const QString& AOperation)
{
    TInfoMethodeServiceInvocable* m = AProxy.InfoMethodeParNom(AOperation);
    if (!m)
        throw EInvalidOperation(Format(proxies::MsgOperationInconnue(), {AOperation}));
    return *m;
}

void Associer(TProxyGeneriqueServiceInvocable& AProxy, const QString& AOperation, const QString& AParametre,
              ISerialisateurParametre* ASerialisateur)
{
    TInfoMethodeServiceInvocable& m = MethodeNommee(AProxy, AOperation);
    TInfoParametreServiceInvocable* p = m.InfoParametres()->GetInfoParametreDeNom(AParametre);
    if (!p || p->FNomComplet.compare(AParametre, Qt::CaseInsensitive) != 0)
        throw EInvalidOperation(Format(proxies::MsgParametreInconnu(), {AParametre, AOperation}));
    p->SetSerialisateur(ASerialisateur);
    // The new serialiser finds the parameters it reads beside its own (a genre).
    EnregistrerEtLierParametres(*m.InfoParametres());
}

} // namespace

void AssocierSerialisateurNumeroArticle(TProxyGeneriqueServiceInvocable& AProxy, const QString& AOperation,
                                        const QString& AParametre, TXiClientServeur_* ATable)
{
    IPtr<TSerialisateurNumeroArticle> s = CreerPartage<TSerialisateurNumeroArticle>(ATable);
    Associer(AProxy, AOperation, AParametre, s.get());
}

void AssocierSerialisateurNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable& AProxy, const QString& AOperation,
                                               const QString& AParametre, std::vector<TXiClientServeur_*> ATables,
                                               const QString& AParametreGenre)
{
    IPtr<TSerialisateurNumeroEtGenreArticle> s =
        CreerPartage<TSerialisateurNumeroEtGenreArticle>(std::move(ATables), AParametreGenre);
    Associer(AProxy, AOperation, AParametre, s.get());
}

// The meta-classes of the classes of ProxyAutoServiceInvocable.h, made here once.
ORV_META_CLASSE_DEFINIE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)

} // namespace orv
