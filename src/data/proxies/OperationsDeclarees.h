#pragma once
// The operations of a service interface, declared once beside the interface, in slot order, each
// with a typed call adapter made from its member-function pointer. C++ keeps no run-time
// description of an interface's methods: this list is that description. The automatic proxy
// (ProxyAutoServiceInvocable.h) builds its method descriptions from it, serves a marshalled call
// through the adapter's Executer, and the calling side's concentrator relays a C++ call through
// the adapter's Relayer.
//
//   const TOperationsService& OperationsServiceTest()
//   {
//       static const TOperationsService o = [] {
//           TOperationsService l(IServiceTest::IID, QStringLiteral("IServiceTest"));
//           l.Ajouter("Creer", &IServiceTest::Creer, {"ANom", Sortant("ANumeroCree")});
//           l.Ajouter("Renommer", &IServiceTest::Renommer, {"ANumero", "ANom"});
//           return l;
//       }();
//       return o;
//   }
//
// A non-const reference is in-out unless its name is marked Sortant (out-only). The names must
// match the parameters one for one (EInvalidOperation otherwise). PassageParametre.h says how each
// kind of parameter lives in a frame and travels.
// Threads: a list is immutable once built and may be shared.

#include "data/proxies/PassageParametre.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace orv {

class TConcentrateurDInterface;
class TInfoMethodeServiceInvocable;
class TProxyGeneriqueServiceInvocable;

// The name of a declared parameter and whether a reference is out-only.
struct TNomParametre
{
    TNomParametre(const char* ANom) : Nom(QString::fromUtf8(ANom)) {}
    QString Nom;
    bool SortantSeulement = false;
};

inline TNomParametre Sortant(const char* ANom)
{
    TNomParametre n(ANom);
    n.SortantSeulement = true;
    return n;
}

// The adapter of one operation.
class IAdaptateurOperation
{
public:
    virtual ~IAdaptateurOperation() = default;
    // Fills the description: the parameters ("Result" first when the operation returns a value),
    // their modes, serialisers and slots, TaillePile and ResultatDansEax.
    virtual void Decrire(TInfoMethodeServiceInvocable& AInfo) const = 0;
    // The number of frame slots a call takes.
    virtual int32_t NombreCases() const = 0;
    // A serving frame: its slots made ready for the request, then the call on the implementation.
    class ICadreServeur
    {
    public:
        virtual ~ICadreServeur() = default;
        virtual void Executer(IInterface* AImplementation) = 0;
    };
    [[nodiscard]] virtual std::unique_ptr<ICadreServeur> PreparerCadre(char* ACadre,
                                                                       TInfoMethodeServiceInvocable& AInfo) const = 0;
};

// Relays a call made on the calling side: the frame built from the arguments goes to the
// concentrator's Invoquer (and on to the proxy's InvoquerADistance), then the reply comes back
// into them. Defined with the concentrator and the method descriptions.
void RelayerCadre(TConcentrateurDInterface& AConcentrateur, TInfoMethodeServiceInvocable& AInfo,
                  int32_t AIndiceMethode, char* ACadre);
TInfoParametreServiceInvocable* ParametreDeMethode(TInfoMethodeServiceInvocable& AInfo, int32_t AIndice);
void DecrireMethode(TInfoMethodeServiceInvocable& AInfo, int32_t ATaillePile, bool AResultatDansEax);
TInfoParametreServiceInvocable* AjouterParametreMethode(TInfoMethodeServiceInvocable& AInfo, const QString& ANom,
                                                       int32_t AOffset, TypeModesParametre AModes,
                                                       ISerialisateurParametre* ASerialisateur);
[[noreturn]] void RefuserNomsParametres(const QString& AOperation);
[[noreturn]] void RefuserImplementation(const QString& AOperation);

template <class M>
class TAdaptateurOperation;

template <class R, class I, class... P>
class TAdaptateurOperation<R (I::*)(P...)> : public IAdaptateurOperation
{
    static_assert(((!proxies::TPassage<P>::Tableau ||
                    proxies::TPassage<P>::Genre != proxies::TypeGenrePassage::Valeur) && ...),
                  "arrays are passed by reference");

public:
    using Methode = R (I::*)(P...);
    static constexpr bool AvecResultat = !std::is_void_v<R>;

    TAdaptateurOperation(QString ANom, Methode AMethode, std::vector<TNomParametre> ANoms)
        : FNom(std::move(ANom)), FMethode(AMethode), FNoms(std::move(ANoms))
    {
        if (FNoms.size() != sizeof...(P))
            RefuserNomsParametres(FNom);
    }

    Methode MethodeDeclaree() const { return FMethode; }

    int32_t NombreCases() const override { return int32_t(sizeof...(P)) + 1; }

    void Decrire(TInfoMethodeServiceInvocable& AInfo) const override
    {
        int32_t taille = 4; // the interface pointer
        bool dansEax = true;
        if constexpr (AvecResultat) {
            dansEax = proxies::TPassageResultat<R>::DansEax;
            if (!dansEax)
                taille += 4; // the hidden address of the result
            AjouterParametreMethode(AInfo, QStringLiteral("Result"), 0, proxies::TPassageResultat<R>::Modes(),
                                    proxies::TValeur<R>::Serialisateur().get());
        }
        DecrireParametres(AInfo, taille, std::index_sequence_for<P...>{});
        DecrireMethode(AInfo, taille, dansEax);
    }

    std::unique_ptr<ICadreServeur> PreparerCadre(char* ACadre, TInfoMethodeServiceInvocable& AInfo) const override
    {
        return std::make_unique<TCadreServeur>(*this, ACadre, AInfo, std::index_sequence_for<P...>{});
    }

    // The calling side: the arguments into a frame, relayed through the proxy, the reply back.
    R Relayer(TConcentrateurDInterface& AConcentrateur, TInfoMethodeServiceInvocable& AInfo, int32_t AIndiceMethode,
              P... AArgs) const
    {
        std::vector<std::max_align_t> stockage(size_t(NombreCases()) * proxies::cTailleCase / sizeof(std::max_align_t));
        char* cadre = reinterpret_cast<char*>(stockage.data());
        return RelayerAvec(AConcentrateur, AIndiceMethode, AInfo, cadre, std::index_sequence_for<P...>{},
                           std::forward<P>(AArgs)...);
    }

private:
    static constexpr int32_t PremierParametre = AvecResultat ? 1 : 0;

    template <size_t... K>
    void DecrireParametres(TInfoMethodeServiceInvocable& AInfo, int32_t& ATaille, std::index_sequence<K...>) const
    {
        (DecrireParametre<P>(AInfo, ATaille, K), ...);
    }

    template <class Q>
    void DecrireParametre(TInfoMethodeServiceInvocable& AInfo, int32_t& ATaille, size_t AIndice) const
    {
        const TNomParametre& n = FNoms[AIndice];
        ATaille += proxies::TPassage<Q>::TaillePile(n.SortantSeulement);
        TInfoParametreServiceInvocable* p =
            AjouterParametreMethode(AInfo, n.Nom, int32_t((AIndice + 1) * proxies::cTailleCase),
                                    proxies::TPassage<Q>::Modes(n.SortantSeulement),
                                    proxies::TPassage<Q>::Serialisateur().get());
        if (auto* t = dynamic_cast<TSerialisateurParametreTableau*>(p->Serialisateur()))
            t->SetNomComplet(n.Nom);
    }

    class TCadreServeur : public ICadreServeur
    {
    public:
        template <size_t... K>
        TCadreServeur(const TAdaptateurOperation& AAdaptateur, char* ACadre, TInfoMethodeServiceInvocable& AInfo,
                      std::index_sequence<K...>)
            : FAdaptateur(AAdaptateur), FResultat(ACadre),
              FParametres(proxies::TCaseParametre{proxies::Case(ACadre, K + 1),
                                                  ParametreDeMethode(AInfo, int32_t(K) + PremierParametre)}...)
        {
        }
        void Executer(IInterface* AImplementation) override
        {
            IPtr<I> i = Supports<I>(AImplementation);
            if (!i)
                RefuserImplementation(FAdaptateur.FNom);
            ExecuterAvec(i.get(), std::index_sequence_for<P...>{});
        }

    private:
        // GCC inlines, through speculative devirtualisation, the default bodies some interfaces
        // give their operations and then warns about the temporaries those bodies make; the
        // arguments here are all built before the call.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
        template <size_t... K>
        void ExecuterAvec(I* AInterface, std::index_sequence<K...>)
        {
            if constexpr (AvecResultat)
                FResultat.Ranger((AInterface->*FAdaptateur.FMethode)(std::get<K>(FParametres).Arg()...));
            else
                (AInterface->*FAdaptateur.FMethode)(std::get<K>(FParametres).Arg()...);
            (std::get<K>(FParametres).Rendre(), ...);
        }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

        const TAdaptateurOperation& FAdaptateur;
        proxies::TServeurResultat<R> FResultat;
        std::tuple<proxies::TServeurParametre<P>...> FParametres;
    };

    template <size_t... K, class... A>
    R RelayerAvec(TConcentrateurDInterface& AConcentrateur, int32_t AIndiceMethode, TInfoMethodeServiceInvocable& AInfo,
                  char* ACadre, std::index_sequence<K...>, A&&... AArgs) const
    {
        proxies::TClientResultat<R> resultat(ACadre);
        // Unused by an operation without parameters.
        [[maybe_unused]] std::tuple<proxies::TClientParametre<P>...> parametres(proxies::TCaseClient<P>{
            proxies::Case(ACadre, K + 1), ParametreDeMethode(AInfo, int32_t(K) + PremierParametre), &AArgs}...);
        RelayerCadre(AConcentrateur, AInfo, AIndiceMethode, ACadre);
        (std::get<K>(parametres).Recuperer(), ...);
        if constexpr (AvecResultat)
            return resultat.Valeur();
    }

    QString FNom;
    Methode FMethode;
    std::vector<TNomParametre> FNoms;
};

// The operations of one interface, in slot order.
class TOperationsService
{
public:
    TOperationsService(const TGUID& AService, QString ANomService)
        : FService(AService), FNomService(std::move(ANomService))
    {
    }

    template <class M>
    void Ajouter(const char* ANom, M AMethode, std::initializer_list<TNomParametre> ANoms)
    {
        FOperations.push_back(
            {QString::fromUtf8(ANom), std::make_shared<TAdaptateurOperation<M>>(QString::fromUtf8(ANom), AMethode,
                                                                                std::vector<TNomParametre>(ANoms))});
    }

    // The class that implements the interface on the calling side: each of its methods relays
    // through TConcentrateurServiceInvocable::Relayer. Without one, the proxy's concentrator
    // serves calls by index only.
    template <class C>
    void DefinirConcentrateur()
    {
        FFabriqueConcentrateur = [](TProxyGeneriqueServiceInvocable* AProxy) -> std::unique_ptr<TConcentrateurDInterface> {
            return Creer<C>(AProxy);
        };
    }
    using TFabriqueConcentrateur = std::unique_ptr<TConcentrateurDInterface> (*)(TProxyGeneriqueServiceInvocable*);
    TFabriqueConcentrateur FabriqueConcentrateur() const { return FFabriqueConcentrateur; }

    const TGUID& Service() const { return FService; }
    const QString& NomService() const { return FNomService; }
    int32_t Nombre() const { return int32_t(FOperations.size()); }
    const QString& Nom(int32_t AIndice) const { return FOperations.at(size_t(AIndice)).Nom; }
    const IAdaptateurOperation& Adaptateur(int32_t AIndice) const { return *FOperations.at(size_t(AIndice)).Adaptateur; }

    // The index among the operations of the one declared with that member function; -1 when none.
    template <class M>
    int32_t IndiceDe(M AMethode) const
    {
        for (size_t i = 0; i < FOperations.size(); ++i)
            if (auto* a = dynamic_cast<const TAdaptateurOperation<M>*>(FOperations[i].Adaptateur.get()))
                if (a->MethodeDeclaree() == AMethode)
                    return int32_t(i);
        return -1;
    }

private:
    struct TOperation
    {
        QString Nom;
        std::shared_ptr<const IAdaptateurOperation> Adaptateur;
    };
    TGUID FService;
    QString FNomService;
    std::vector<TOperation> FOperations;
    TFabriqueConcentrateur FFabriqueConcentrateur = nullptr;
};

} // namespace orv
