/*
 * Reads the long labels of classes and rooms from their own tables and asks for a room's missing
 * label through the data service. The lookups by number can move the cursors of the base, so they
 * run under a guard that puts the cursors back when the function ends. The variants for the
 * current resource take its number from the resources' cursor; the others take a number and check
 * it first.
 */
#include "printing/aides/LibellesLongs.h"

#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Number 0 is refused without a read. The record is copied out only on success, so the caller's
// variable is left untouched otherwise.
bool RessourceExiste(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeRessource* ARessource = nullptr)
{
    TypeRessource r;
    const bool existe = ANumeroRessource != 0 && ABase.XiRessource()->TryGet(ANumeroRessource, r);
    if (existe && ARessource)
        *ARessource = r;
    return existe;
}

} // namespace

QString DonnerLibelleLongClasseCourante(TBaseXiOV& ABase)
{
    const TGardeCurseur garde(ABase.XiLibelleClasse()->_Courant());
    // The resources' cursor is only read here, so the label cursor alone is guarded. The text is
    // built before the guard is destroyed.
    return ABase.XiLibelleClasse()->NomCompletDeClasseNumero(ABase.XiRessource()->_Courant()->Numero());
}

QString DonnerLibelleLongSalleCourante(TBaseXiOV& ABase)
{
    const TGardeCurseur garde(ABase.XiLibelleSalle()->_Courant());
    return ABase.XiLibelleSalle()->NomCompletDeSalleNumero(ABase.XiRessource()->_Courant()->Numero());
}

// Unlike the variant for the current resource, this one also guards the resources' cursor, which
// the caller may have placed elsewhere.
QString DonnerLibelleLongClasse(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    if (!RessourceExiste(ABase, ANumeroRessource))
        return {};
    const TGardeCurseur garde{ABase.XiRessource()->_Courant(), ABase.XiLibelleClasse()->_Courant()};
    return ABase.XiLibelleClasse()->NomCompletDeClasseNumero(ANumeroRessource);
}

QString DonnerLibelleLongSalle(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    if (!RessourceExiste(ABase, ANumeroRessource))
        return {};
    const TGardeCurseur garde{ABase.XiRessource()->_Courant(), ABase.XiLibelleSalle()->_Courant()};
    return ABase.XiLibelleSalle()->NomCompletDeSalleNumero(ANumeroRessource);
}

// Existence of the class is not checked first: a class without a label record simply gives 0.
uint32_t NumeroLibelleDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse)
{
    const TGardeCurseur garde(ABase.XiLibelleClasse()->_Courant());
    return ABase.XiLibelleClasse()->NumeroArticleDeClasseNumero(ANumeroClasse);
}

void CreerLibelleSalleSiAbsent(TBaseXiOV& ABase, uint32_t ANumeroSalle)
{
    TypeRessource salle;
    // The genre is checked as well as the existence, so a class or a teacher never gets a room
    // label.
    if (!RessourceExiste(ABase, ANumeroSalle, &salle) || salle.Genre != TypeGenreRessource::Salle)
        return;
    // The test is on the record and not on its text: an empty label already made counts as present
    // and is not asked for again.
    if (ABase.XiLibelleSalle()->NumeroArticleDeSalleNumero(ANumeroSalle) != 0)
        return;
    const TGardeCurseur garde{ABase.XiRessource()->_Courant(), ABase.XiLibelleSalle()->_Courant()};
    // Without a label the room is printed by its name: a refused label changes only that.
    (void)AjouterLibelleSalleViaService(ABase, ANumeroSalle, QString());
}

} // namespace orv
