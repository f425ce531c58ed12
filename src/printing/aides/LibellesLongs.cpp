#include "printing/aides/LibellesLongs.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

bool RessourceExiste(uint32_t ANumeroRessource, TypeRessource* ARessource = nullptr)
{
    TypeRessource r;
    const bool existe = ANumeroRessource != 0 && BaseOVCourante().XiRessource()->TryGet(ANumeroRessource, r);
    if (existe && ARessource)
        *ARessource = r;
    return existe;
}

} // namespace

QString DonnerLibelleLongClasseCourante()
{
    TBaseXiOV& base = BaseOVCourante();
    const TGardeCurseur garde(base.XiLibelleClasse()->_Courant());
    return base.XiLibelleClasse()->NomCompletDeClasseNumero(base.XiRessource()->_Courant()->Numero());
}

QString DonnerLibelleLongSalleCourante()
{
    TBaseXiOV& base = BaseOVCourante();
    const TGardeCurseur garde(base.XiLibelleSalle()->_Courant());
    return base.XiLibelleSalle()->NomCompletDeSalleNumero(base.XiRessource()->_Courant()->Numero());
}

QString DonnerLibelleLongClasse(uint32_t ANumeroRessource)
{
    if (!RessourceExiste(ANumeroRessource))
        return {};
    TBaseXiOV& base = BaseOVCourante();
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiLibelleClasse()->_Courant()};
    return base.XiLibelleClasse()->NomCompletDeClasseNumero(ANumeroRessource);
}

QString DonnerLibelleLongSalle(uint32_t ANumeroRessource)
{
    if (!RessourceExiste(ANumeroRessource))
        return {};
    TBaseXiOV& base = BaseOVCourante();
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiLibelleSalle()->_Courant()};
    return base.XiLibelleSalle()->NomCompletDeSalleNumero(ANumeroRessource);
}

uint32_t NumeroLibelleDeClasse(uint32_t ANumeroClasse)
{
    TBaseXiOV& base = BaseOVCourante();
    const TGardeCurseur garde(base.XiLibelleClasse()->_Courant());
    return base.XiLibelleClasse()->NumeroArticleDeClasseNumero(ANumeroClasse);
}

void CreerLibelleSalleSiAbsent(uint32_t ANumeroSalle)
{
    TypeRessource salle;
    if (!RessourceExiste(ANumeroSalle, &salle) || salle.Genre != TypeGenreRessource::Salle)
        return;
    TBaseXiOV& base = BaseOVCourante();
    if (base.XiLibelleSalle()->NumeroArticleDeSalleNumero(ANumeroSalle) != 0)
        return;
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiLibelleSalle()->_Courant()};
    // Without a label the room is printed by its name: a refused label changes only that.
    (void)AjouterLibelleSalleViaService(ANumeroSalle, QString());
}

} // namespace orv
