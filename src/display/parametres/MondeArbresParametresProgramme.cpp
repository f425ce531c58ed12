#include "display/parametres/MondeArbresParametres.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"

#include <utility>

namespace orv {

namespace {

class TMondeArbresParametresProgramme final : public IMondeArbresParametres
{
public:
    explicit TMondeArbresParametresProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}

    bool ModulesEtCursusActives() const override
    {
        const TParametresConfiguration* c = ConfigurationChargee();
        return c && c->FModulesEtCursusActives;
    }
    bool GestionParEleves() const override
    {
        const TParametresConfiguration* c = ConfigurationChargee();
        return c && c->FGestionParEleves;
    }
    // The connected user of the base: the one who opened it.
    bool AdministrateurDuProfilCourant() const override
    {
        const TBaseXiOV* base = Base();
        IGestionUtilisateurConnecte* utilisateur = base ? base->InfosUtilisateurConnecte() : nullptr;
        return utilisateur && utilisateur->EstAdministrateurDuProfil(DonnerNumeroProfilServeurCourant());
    }
    // The shared selection dialog of this program is not a window yet: it is never on screen.
    bool FicheSelectionVisible() const override { return false; }

private:
    const TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }
    // Nil while no base is loaded or while it has no configuration block.
    const TParametresConfiguration* ConfigurationChargee() const
    {
        const TBaseXiOV* base = Base();
        return base ? base->ParametresConfiguration() : nullptr;
    }

    std::function<TBaseXiOV*()> FBase;
};

} // namespace

std::shared_ptr<const IMondeArbresParametres> MondeArbresParametresProgramme(std::function<TBaseXiOV*()> ABase)
{
    return std::make_shared<const TMondeArbresParametresProgramme>(std::move(ABase));
}

} // namespace orv
