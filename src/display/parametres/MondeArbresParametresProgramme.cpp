#include "display/parametres/MondeArbresParametres.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"

namespace orv {

namespace {

// Nil while no base is loaded or while it has no configuration block.
const TParametresConfiguration* ConfigurationChargee()
{
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    return base ? base->ParametresConfiguration() : nullptr;
}

class TMondeArbresParametresProgramme final : public IMondeArbresParametres
{
public:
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
    bool AdministrateurDuProfilCourant() const override
    {
        const IPtr<IGestionUtilisateurConnecte> utilisateur = DonnerGestionUtilisateurConnecte();
        return utilisateur && utilisateur->EstAdministrateurDuProfil(DonnerNumeroProfilServeurCourant());
    }
    // The shared selection dialog of this program is not a window yet: it is never on screen.
    bool FicheSelectionVisible() const override { return false; }
};

} // namespace

const IMondeArbresParametres& MondeArbresParametresProgramme()
{
    static const TMondeArbresParametresProgramme contexte;
    return contexte;
}

} // namespace orv
