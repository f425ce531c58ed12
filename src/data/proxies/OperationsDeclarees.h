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
#include "platform/rtl/Possede.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <tuple>
#include <typeinfo>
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
    [[nodiscard]] virtual Possede<ICadreServeur> PreparerCadre(char* ACadre,
                                                               TInfoMethodeServiceInvocable& AInfo) const = 0;
    // Whether the operation was declared with the member function at AMethode, a member-function
    // pointer of type AType.
    virtual bool DeclareeAvec(const std::type_info& AType, const void* AMethode) const = 0;
};

// Relays a call made on the calling side: the frame built from the arguments goes to the
// concentrator's Invoquer (and on to the proxy's InvoquerADistance), then the reply comes back
// into them. Defined with the concentrator and the method descriptions.
void RelayerCadre(TConcentrateurDInterface& AConcentrateur, TInfoMethodeServiceInvocable& AInfo,
                  int32_t AIndiceMethode, char* ACadre);
TInfoParametreServiceInvocable* ParametreDeMethode(TInfoMethodeServiceInvocable& AInfo, int32_t AIndice);
TInfoParametreServiceInvocable* AjouterParametreMethode(TInfoMethodeServiceInvocable& AInfo, const QString& ANom,
                                                       int32_t AOffset, TypeModesParametre AModes,
                                                       ISerialisateurParametre* ASerialisateur);
// Describes one declared parameter: its stack figure added to ATaille, its slot, modes and
// serialiser; an array's serialiser learns the parameter's name.
void DecrireParametreMethode(TInfoMethodeServiceInvocable& AInfo, int32_t& ATaille, const TNomParametre& ANom,
                             size_t AIndice, int32_t ATaillePile, TypeModesParametre AModes,
                             ISerialisateurParametre* ASerialisateur);
[[noreturn]] void RefuserNomsParametres(const QString& AOperation);
[[noreturn]] void RefuserImplementation(const QString& AOperation);

namespace proxies {

// The descriptions of a parameter declared as Q and of a result of type R: compiled once per
// type and shared by every operation that declares one, whatever its other parameters.
template <class Q>
void DecrireParametre(TInfoMethodeServiceInvocable& AInfo, int32_t& ATaille, const TNomParametre& ANom, size_t AIndice)
{
    DecrireParametreMethode(AInfo, ATaille, ANom, AIndice, TPassage<Q>::TaillePile(ANom.SortantSeulement),
                            TPassage<Q>::Modes(ANom.SortantSeulement), TPassage<Q>::Serialisateur().get());
}
using TDescriptionParametre = void (*)(TInfoMethodeServiceInvocable&, int32_t&, const TNomParametre&, size_t);

template <class R>
void DecrireResultat(TInfoMethodeServiceInvocable& AInfo, int32_t& ATaille, bool& ADansEax)
{
    ADansEax = TPassageResultat<R>::DansEax;
    if (!ADansEax)
        ATaille += 4; // the hidden address of the result
    AjouterParametreMethode(AInfo, QStringLiteral("Result"), 0, TPassageResultat<R>::Modes(),
                            TValeur<R>::Serialisateur().get());
}
using TDescriptionResultat = void (*)(TInfoMethodeServiceInvocable&, int32_t&, bool&);

// The implementation's side of the interface I, shared by the operations of I.
template <class I>
IPtr<I> ImplementationDe(IInterface* AImplementation, const QString& AOperation)
{
    IPtr<I> i = Supports<I>(AImplementation);
    if (!i)
        RefuserImplementation(AOperation);
    return i;
}

} // namespace proxies

// Describes an operation: its result when AResultat is given, then each parameter through the
// description of its type (AParametres, one per name).
void DecrireOperation(TInfoMethodeServiceInvocable& AInfo, const std::vector<TNomParametre>& ANoms,
                      proxies::TDescriptionResultat AResultat, const proxies::TDescriptionParametre* AParametres);

// What every adapter keeps whatever its operation's signature: the operation's name and its
// parameters' names, checked against the number of parameters (EInvalidOperation otherwise).
class TAdaptateurOperationDeclaree : public IAdaptateurOperation
{
public:
    TAdaptateurOperationDeclaree(const char* ANom, std::initializer_list<TNomParametre> ANoms, size_t ANombreParametres);
    ~TAdaptateurOperationDeclaree() override;

protected:
    QString FNom;
    std::vector<TNomParametre> FNoms;
};

template <class M>
class TAdaptateurOperation;

template <class R, class I, class... P>
class TAdaptateurOperation<R (I::*)(P...)> : public TAdaptateurOperationDeclaree
{
    static_assert(((!proxies::TPassage<P>::Tableau ||
                    proxies::TPassage<P>::Genre != proxies::TypeGenrePassage::Valeur) && ...),
                  "arrays are passed by reference");

public:
    using Methode = R (I::*)(P...);
    static constexpr bool AvecResultat = !std::is_void_v<R>;

    TAdaptateurOperation(const char* ANom, Methode AMethode, std::initializer_list<TNomParametre> ANoms)
        : TAdaptateurOperationDeclaree(ANom, ANoms, sizeof...(P)), FMethode(AMethode)
    {
    }

    int32_t NombreCases() const override { return int32_t(sizeof...(P)) + 1; }

    void Decrire(TInfoMethodeServiceInvocable& AInfo) const override
    {
        static constexpr proxies::TDescriptionParametre parametres[] = {&proxies::DecrireParametre<P>..., nullptr};
        proxies::TDescriptionResultat resultat = nullptr;
        if constexpr (AvecResultat)
            resultat = &proxies::DecrireResultat<R>;
        DecrireOperation(AInfo, FNoms, resultat, parametres);
    }

    Possede<ICadreServeur> PreparerCadre(char* ACadre, TInfoMethodeServiceInvocable& AInfo) const override
    {
        return Possede<ICadreServeur>(new TCadreServeur(*this, ACadre, AInfo, std::index_sequence_for<P...>{}));
    }

    bool DeclareeAvec(const std::type_info& AType, const void* AMethode) const override
    {
        return AType == typeid(Methode) && *static_cast<const Methode*>(AMethode) == FMethode;
    }

    // The calling side: the arguments into a frame, relayed through the proxy, the reply back.
    R Relayer(TConcentrateurDInterface& AConcentrateur, TInfoMethodeServiceInvocable& AInfo, int32_t AIndiceMethode,
              P... AArgs) const
    {
        alignas(std::max_align_t) char cadre[(sizeof...(P) + 1) * proxies::cTailleCase] = {};
        return RelayerAvec(AConcentrateur, AIndiceMethode, AInfo, cadre, std::index_sequence_for<P...>{},
                           std::forward<P>(AArgs)...);
    }

private:
    static constexpr int32_t PremierParametre = AvecResultat ? 1 : 0;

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
            const IPtr<I> i = proxies::ImplementationDe<I>(AImplementation, FAdaptateur.FNom);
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

    Methode FMethode;
};

// The operations of one interface, in slot order.
class TOperationsService
{
public:
    TOperationsService(const TGUID& AService, QString ANomService)
        : FService(AService), FNomService(std::move(ANomService))
    {
    }

    // Each declared operation's own code is its adapter; the list's bookkeeping is shared.
    template <class M>
    void Ajouter(const char* ANom, M AMethode, std::initializer_list<TNomParametre> ANoms)
    {
        AjouterAdaptateur(ANom, Possede<const IAdaptateurOperation>(new TAdaptateurOperation<M>(ANom, AMethode, ANoms)));
    }

    // The class that implements the interface on the calling side: each of its methods relays
    // through TConcentrateurServiceInvocable::Relayer. Without one, the proxy's concentrator
    // serves calls by index only.
    template <class C>
    void DefinirConcentrateur()
    {
        FFabriqueConcentrateur = [](TProxyGeneriqueServiceInvocable* AProxy) -> Possede<TConcentrateurDInterface> {
            return Creer<C>(AProxy);
        };
    }
    using TFabriqueConcentrateur = Possede<TConcentrateurDInterface> (*)(TProxyGeneriqueServiceInvocable*);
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
        return IndiceDeMethode(typeid(M), &AMethode);
    }
    // The same for a member-function pointer of type AType at AMethode.
    int32_t IndiceDeMethode(const std::type_info& AType, const void* AMethode) const;

private:
    void AjouterAdaptateur(const char* ANom, Possede<const IAdaptateurOperation> AAdaptateur);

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
