// The module service: modules, their duplication and deletion.

#include "services/cursus/ServiceModule.h"

#include "data/base/ResultatsBase.h"
#include "data/xi/Xi.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/cursus/BoucleTableau.h"
#include "services/cursus/ElementCursus.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

#include <set>

namespace orv {

using namespace servicescursus;

void TServiceModule::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceModule::IID);
}

// A module created without a code gets an empty one.
void TServiceModule::Creer(const QString& ALibelle, uint32_t& ANumeroCree)
{
    CreerAvecCode(ALibelle, QString(), ANumeroCree);
}

// Nothing is checked here: the service itself is passed along with the table, and
// CreerElementCursus is the one place through which every new module goes, duplicates included.
void TServiceModule::CreerAvecCode(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree)
{
    ANumeroCree = CreerElementCursus(*this, *FBaseXiOV->XiModule(), ALibelle, ACode);
}

// One transaction covers the module, its subjects and its families. ANumeroCree is written last,
// so a step that throws leaves the caller's variable as it was.
void TServiceModule::Dupliquer(uint32_t ANumeroModuleADupliquer, uint32_t& ANumeroCree)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiModule* modules = FBaseXiOV->XiModule();
        // Held as a local value, so it does not change when CreerAvecCode adds an article to the
        // same table.
        const TypeModule origine = modules->Get(ANumeroModuleADupliquer);
        uint32_t copie = 0;
        // The copy has to exist before the next steps, which attach subjects and families to its
        // number.
        CreerAvecCode(NomCopieElement(*modules, origine.Libelle, origine.Code), origine.Code, copie);
        DonnerServiceMatiereCursus(FListeProxies)
            ->DupliquerLesMatieresDeLElementDuGenre(ANumeroModuleADupliquer, TypeGenreApport::ApportModule, copie);
        // The pointer is null when the list holds no family service, and the step is then skipped.
        if (IPtr<IServiceFamille> familles = ServiceRecense<IServiceFamille>(FListeProxies))
            familles->DupliquerPourLElementDuGenre(ANumeroModuleADupliquer, TypeGenreFamilles::GF_Modules, copie);
        ANumeroCree = copie;
    });
}

IPtr<IResultat> TServiceModule::DupliquerTableau(const TTableauNumeros& ATableauModules, TTableauNumeros& AModulesCrees,
                                                 TOption AOption)
{
    // The set sorts the new numbers, so AModulesCrees comes out in increasing order and not in
    // that of ATableauModules. A module whose duplication throws adds no number, so the two arrays
    // cannot be paired by index.
    std::set<uint32_t> crees;
    IPtr<IResultat> r =
        ExecuterOperationTableau(*this, FBaseXiOV->XiModule(), ATableauModules, G::Creation, AOption, [&](uint32_t n) {
            uint32_t copie = 0;
            Dupliquer(n, copie);
            crees.insert(copie);
        });
    AModulesCrees.assign(crees.begin(), crees.end());
    return r;
}

// The lambda only sets the field in the record it is given; ModifierElementCursus does the rest,
// for the code and the owner as well.
void TServiceModule::ModifierLibelle(uint32_t ANumeroModule, const QString& ALibelle)
{
    ModifierElementCursus(*this, *FBaseXiOV->XiModule(), ANumeroModule, [&](TypeModule& m) { m.Libelle = ALibelle; });
}

void TServiceModule::ModifierCode(uint32_t ANumeroModule, const QString& ACode)
{
    ModifierElementCursus(*this, *FBaseXiOV->XiModule(), ANumeroModule, [&](TypeModule& m) { m.Code = ACode; });
}

void TServiceModule::ModifierProprio(uint32_t ANumeroModule, uint32_t ANumeroCopieUtilisateur)
{
    ModifierElementCursus(*this, *FBaseXiOV->XiModule(), ANumeroModule,
                          [&](TypeModule& m) { m.Proprietaire = ANumeroCopieUtilisateur; });
}

// Each module goes through the single change, so it meets the same checks as a separate call.
IPtr<IResultat> TServiceModule::ModifierProprioTableau(const TTableauNumeros& ATableauModules,
                                                       uint32_t ANumeroCopieUtilisateur, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiModule(), ATableauModules, G::Modification, AOption,
                                    [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); });
}

// The order matters: the right and the refusals come first, then what hangs on the module, then
// the module itself, all in one transaction.
void TServiceModule::Supprimer(uint32_t ANumeroModule)
{
    ExecuterDansTransaction(*this, true, [&] {
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::SuppressionDeCursus);
        // A single cursus holding the module is enough to refuse, before anything has been
        // removed.
        if (!FBaseXiOV->XiRelationCursusModule()->NumerosCursusDeModuleNumero(ANumeroModule).empty())
            Refuser<TResultatBaseSuppressionImpossible>();
        TXiModule* modules = FBaseXiOV->XiModule();
        TXi::VerifierReference(modules, ANumeroModule, false);
        DonnerServiceMatiereCursus(FListeProxies)
            ->SupprimerApportsDeLElementDuGenre(TypeGenreApport::ApportModule, ANumeroModule, Annuler);
        if (IPtr<IServiceFamille> familles = ServiceRecense<IServiceFamille>(FListeProxies))
            (void)familles->EnleverSousFamillesAElementDuGenre(TypeGenreFamilles::GF_Modules, ANumeroModule, Annuler);
        // Asked only now, so that the module's own subjects and families, removed above, no longer
        // count against it.
        VerifierSupprimable(modules, ANumeroModule);
        modules->DetruireCS(ANumeroModule);
    });
}

// Under an option that goes on after errors, a module still held by a cursus is a failure of its
// own and the others are deleted.
IPtr<IResultat> TServiceModule::SupprimerTableau(const TTableauNumeros& ATableauModules, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiModule(), ATableauModules, G::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

} // namespace orv
