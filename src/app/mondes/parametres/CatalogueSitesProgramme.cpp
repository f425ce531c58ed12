/*
 * Presents the business layer's sites to the settings pages as an ICatalogueSites. Nothing is
 * cached: S() builds a TSites on the current base at each use, so a change of base is followed
 * without notice. Without a base the readers give neutral values (0, an empty name, false) and the
 * writers a failure with a message. The default site takes another path, through the site service
 * of a second base function, and the two makers at the end differ in whether they supply that
 * function.
 */
#include "app/mondes/parametres/CatalogueSitesProgramme.h"

#include "screens/planning/parametres/Messages.h"

#include "business/sites/Sites.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/TrajetSite.h"

#include <functional>
#include <optional>
#include <utility>

namespace orv {

namespace {

// Keeps two base functions because reading sites and changing the default one can have different
// sources: one maker supplies just the first.
class TCatalogueSitesMetier final : public ICatalogueSites
{
public:
    TCatalogueSitesMetier(std::function<TBaseXiOV*()> ABaseDesSites, std::function<TBaseXiOV*()> ABase)
        : FBaseDesSites(std::move(ABaseDesSites)), FBase(std::move(ABase))
    {
    }

    // The pattern of the methods below: S() is called once to test for a base and again to use it,
    // and each call builds its own TSites, which lives until the end of the statement. Nothing
    // stored in one TSites can therefore be relied on in the next call.
    uint32_t GetNombreSites() const override { return S() ? S()->GetNombreSites() : 0; }
    uint32_t GetNumeroSite(uint32_t AOrdre) const override { return S() ? S()->GetNumeroSite(AOrdre) : 0; }
    QString GetNomSite(uint32_t N) const override { return S() ? S()->GetNomSite(N) : QString(); }
    // Without a base the colour is the standard button face, so the page still has something to
    // paint.
    TColor GetCouleurSite(uint32_t N) const override { return S() ? S()->GetCouleurSite(N) : clBtnFace; }
    bool EstUnSiteParDefaut(uint32_t N) const override { return S() && S()->EstUnSiteParDefaut(N); }
    bool EstSiteUtilise(uint32_t N) const override { return S() && S()->EstSiteUtilise(N); }
    TStatut Creer(const QString& ANom, TColor ACouleur) override { return S() ? S()->Creer(ANom, ACouleur) : SansSites(); }
    TStatut SetNomSite(uint32_t N, const QString& ANom) override { return S() ? S()->SetNomSite(N, ANom) : SansSites(); }
    TStatut SetCouleurSite(uint32_t N, TColor C) override { return S() ? S()->SetCouleurSite(N, C) : SansSites(); }
    TStatut Supprimer(uint32_t N) override { return S() ? S()->Supprimer(N) : SansSites(); }
    TStatut ModifierParDefaut(uint32_t N) override
    {
        // The catalogue has no writer of its own for the default site: the service decides
        // (only a profile administrator may, and the current default is refused) and its refusal
        // carries the reason the page shows.
        try {
            // An empty FBase, as CreerCatalogueSites passes, and a function that answers null both
            // end in an empty service, hence in the same refusal as a base whose proxies give no
            // service.
            TBaseXiOV* base = FBase ? FBase() : nullptr;
            IPtr<IServiceSite> service = base ? DonnerServiceSite(base->ListeProxies()) : IPtr<IServiceSite>();
            if (!service)
                return TStatut::Echec(parametresetablissement::MsgServiceSitesAbsent());
            // This call returns no status: a refusal arrives as an exception, so success is
            // reported only when the line completes.
            service->ModifierSiteParDefaut(N);
            return TStatut::Succes();
        } catch (const Exception& E) {
            return TStatut::Echec(E.Message());
        }
    }

    std::vector<uint32_t> NumerosTrajets() const override
    {
        // The temporary TSites is gone after this statement while the table is still read on the
        // next, so the pointer must refer to something that outlives it.
        TXiTrajetSite* table = S() ? S()->TableTrajetSite() : nullptr;
        return table ? table->NumerosArticles() : std::vector<uint32_t>();
    }
    QString GetNomSiteA(uint32_t T) const override { return S() ? S()->GetNomSiteA(T) : QString(); }
    QString GetNomSiteB(uint32_t T) const override { return S() ? S()->GetNomSiteB(T) : QString(); }
    int32_t GetDureeTrajet(uint32_t T) const override { return S() ? S()->GetDureeTrajet(T) : 0; }
    TStatut SetDureeTrajet(uint32_t T, int32_t D) override { return S() ? S()->SetDureeTrajet(T, D) : SansSites(); }
    QString StrDureeTrajet(int32_t D) const override { return S() ? S()->StrDureeTrajet(D) : QString(); }

    TypeGenreActivation GetGenreActivation() const override
    {
        return S() ? S()->GetGenreActivation() : TypeGenreActivation::Aucune;
    }
    TStatut SetGenreActivation(TypeGenreActivation G) override
    {
        return S() ? S()->SetGenreActivation(G, false) : SansSites();
    }
    bool GetActivationPause(int32_t P) const override { return S() && S()->GetActivationPause(P); }
    TStatut SetActivationPause(int32_t P, bool A) override { return S() ? S()->SetActivationPause(P, A, false) : SansSites(); }
    uint32_t GetPlacePause(int32_t P) const override { return S() ? S()->GetPlacePause(P) : 0; }
    TStatut SetPlacePause(int32_t P, uint32_t Pl) override { return S() ? S()->SetPlacePause(P, Pl, false) : SansSites(); }
    uint32_t GetMaxChangements(TypeGenreRessource G) const override { return S() ? S()->GetMaxChangements(G) : 0; }
    TStatut SetMaxChangements(TypeGenreRessource G, uint32_t V) override
    {
        return S() ? S()->SetMaxChangements(G, V, false) : SansSites();
    }

private:
    // The sites of the base read now; none between bases.
    std::optional<TSites> S() const
    {
        // std::in_place builds the TSites directly inside the optional from the base, with no copy
        // or move. The empty optional is what the callers test.
        TBaseXiOV* base = FBaseDesSites ? FBaseDesSites() : nullptr;
        return base ? std::optional<TSites>(std::in_place, *base) : std::nullopt;
    }
    static TStatut SansSites() { return TStatut::Echec(parametresetablissement::MsgServiceSitesAbsent()); }

    // The base whose sites are read (none: nothing is read and every change is refused).
    std::function<TBaseXiOV*()> FBaseDesSites;
    // The base whose site service takes the default site (none: the change is refused).
    std::function<TBaseXiOV*()> FBase;
};

} // namespace

// ASites serves only to reach its base: S() builds fresh TSites objects over that base and never
// uses this one. The raw pointer is read at each call, so ASites must outlive the catalogue.
Possede<ICatalogueSites> CreerCatalogueSites(TSites* ASites)
{
    return FairePossede<TCatalogueSitesMetier>([ASites]() -> TBaseXiOV* { return ASites ? &ASites->Base() : nullptr; },
                                               std::function<TBaseXiOV*()>());
}

Possede<ICatalogueSites> CreerCatalogueSitesBaseOuverte(std::function<TBaseXiOV*()> ABase)
{
    // Both members need the function. The copy is made first because the order in which arguments
    // are evaluated is not fixed: moving ABase in one argument while the lambda copies it in the
    // other could leave the lambda with an emptied function.
    std::function<TBaseXiOV*()> base = ABase;
    return FairePossede<TCatalogueSitesMetier>(
        [ABase]() -> TBaseXiOV* { return ABase ? ABase() : nullptr; }, std::move(base));
}

} // namespace orv
