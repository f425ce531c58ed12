/*
 * Answers questions about modules from the tables of the base it is made over, reading them again
 * at each call and keeping no result. A failed lookup gives false, 0 or an empty text, so callers
 * need no error path. Module visibility comes from the user's settings file instead, found through
 * the base.
 */
#include "app/mondes/modules/RequetesModulesClientProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/visibilite/SupVisibiliteModule.h"

namespace orv {

bool TRequetesModulesClientProgramme::ModuleExiste(uint32_t ANumeroModule)
{
    const TBaseXiOV* base = &FBase;
    return base != nullptr && ANumeroModule != 0 && base->XiModule()->Existe(ANumeroModule);
}

bool TRequetesModulesClientProgramme::ModuleUtiliseParUnCursus(uint32_t ANumeroModule)
{
    const TBaseXiOV* base = &FBase;
    return base != nullptr && !base->XiRelationCursusModule()->NumerosCursusDeModuleNumero(ANumeroModule).empty();
}

// A result of 0 covers both a module that cannot be read and one whose owner field is 0; callers
// cannot tell them apart.
uint32_t TRequetesModulesClientProgramme::CopieUtilisateurProprietaireModule(uint32_t ANumeroModule)
{
    const TBaseXiOV* base = &FBase;
    TypeModule module;
    return base != nullptr && base->XiModule()->TryGet(ANumeroModule, module) ? module.Proprietaire : 0;
}

QString TRequetesModulesClientProgramme::NomCopieGroupeDeCopieUtilisateur(uint32_t ANumeroCopieUtilisateur)
{
    const TBaseXiOV* base = &FBase;
    TypeCopieUtilisateur copie;
    TypeCopieGroupeUtilisateur groupe;
    // The order of the tests matters: the user's copy must be read before its group number is
    // used, and group number 0 stops the search.
    if (base == nullptr || !base->XiCopieUtilisateur()->TryGet(ANumeroCopieUtilisateur, copie) || copie.NoCopieGroupe == 0
        || !base->XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe))
        return {};
    return groupe.Nom;
}

QString TRequetesModulesClientProgramme::LibelleTypologieCoursDIdent(uint32_t AIdentTypologie)
{
    const TBaseXiOV* base = &FBase;
    TypeTypologieCours typologie;
    if (base == nullptr || AIdentTypologie == 0)
        return {};
    // The ident is not the record number TryGet expects, so it is translated first; a translation
    // of 0 means no such type.
    const uint32_t numero = base->XiTypologieCours()->IdentEnNumero(AIdentTypologie);
    return numero != 0 && base->XiTypologieCours()->TryGet(numero, typologie) ? typologie.Nom : QString();
}

bool TRequetesModulesClientProgramme::ModuleVisible(uint32_t ANumeroModule)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    const TVisibiliteModules* v = net ? TableVisibiliteModules(*net) : nullptr;
    // With no settings file or visibility table, the module counts as visible.
    return v == nullptr || v->ModuleEstVisible(ANumeroModule);
}

} // namespace orv
