// The cursus service: cursus, their modules, duplication and deletion.

#include "services/cursus/ServiceCursus.h"

#include "business/services/ResultatsServices.h"
#include "data/base/ResultatsBase.h"
#include "data/xi/Xi.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/ServiceFamille.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cursus/BoucleTableau.h"
#include "services/cursus/ElementCursus.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <set>

namespace orv {

using namespace servicescursus;

void TServiceCursus::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceCursus::IID);
}

// The creation right is checked inside CreerElementCursus, before the article is built. When
// something raises there, ANumeroCree keeps the value the caller gave it.
void TServiceCursus::Creer(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree)
{
    ANumeroCree = CreerElementCursus(*this, *FBaseXiOV->XiCursus(), ALibelle, ACode);
}

// Reads the tables and writes nothing, in two passes: the subjects first, then the label texts. A
// module that clashes on both is therefore refused for its subject. A module without subjects goes
// through both passes with nothing to compare.
void TServiceCursus::VerifierModuleSansConflit(uint32_t ANumeroCursus, uint32_t ANumeroModule) const
{
    // Each of the module's subjects and labels is looked up through the indexes of its
    // placements, so that the check costs the same whatever the cursus already holds.
    TXiMatiereCursus* matieresCursus = FBaseXiOV->XiMatiereCursus();
    TXiRelationCursusModule* relations = FBaseXiOV->XiRelationCursusModule();
    // Whether the entry belongs to the cursus: brought by it, or by one of its modules.
    const auto dansLeCursus = [&](const TypeMatiereCursus& AEntree) {
        if (AEntree.GenreApport == TypeGenreApport::ApportCursus)
            return AEntree.NumeroElement == ANumeroCursus;
        // NumeroElement holds a module's number here. The entry counts when that module is linked
        // to the cursus, and 0 stands for no such relation.
        return relations->NumeroArticleDeCursusEtModule(ANumeroCursus, AEntree.NumeroElement) != 0;
    };
    const TTableauNumeros duModule =
        matieresCursus->NumerosArticlesDElementNumeroEtGenre(ANumeroModule, TypeGenreApport::ApportModule);
    // A set, since several subjects of the module may share one label, whose text then needs a
    // single lookup in the second pass.
    std::set<uint32_t> libelles;
    for (uint32_t mc : duModule) {
        const TypeMatiereCursus entree = matieresCursus->Get(mc);
        if (entree.NumeroLibelle != 0)
            libelles.insert(entree.NumeroLibelle);
        // The index gives the placements of this subject in whatever cursus or module, so each one
        // still has to pass dansLeCursus before it counts as a clash.
        for (uint32_t autre : matieresCursus->NumerosArticlesDeMatiereNumero(entree.NumeroMatiere)) {
            const TypeMatiereCursus a = matieresCursus->Get(autre);
            // The module's own placement comes back from the index too. It must not be compared
            // with itself: were the module already linked to the cursus, dansLeCursus would answer
            // yes for it.
            const bool duMemeModule = a.GenreApport == TypeGenreApport::ApportModule && a.NumeroElement == ANumeroModule;
            if (!duMemeModule && dansLeCursus(a))
                Refuser<TResultatBaseMatiereExisteDansCursus>();
        }
    }
    // A label text the cursus already uses, case aside (the labels' index compares so).
    TXiLibelleMatiereCursus* tableLibelles = FBaseXiOV->XiLibelleMatiereCursus();
    // The comparison goes by text and not by label number, because two label articles can hold the
    // same text. Each label of the module leads to the labels that read alike, then to the entries
    // that bear them. With "langues" in the module and "Langues" in a linked module, the numbers
    // differ but the module is refused.
    for (uint32_t l : libelles)
        for (uint32_t homonyme : tableLibelles->NumerosArticlesDeLibelle(tableLibelles->Get(l).Libelle))
            for (uint32_t mc : matieresCursus->NumerosArticlesDeLibelleNumero(homonyme))
                if (dansLeCursus(matieresCursus->Get(mc)))
                    Refuser<TResultatBaseLibelleMatiereExisteDansCursus>();
}

// The right, the two references and the clash check come first and the single write last, so a
// refusal leaves the relations as they were.
void TServiceCursus::AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCursus);
    TXi::VerifierReference(FBaseXiOV->XiCursus(), ANumeroCursus, false);
    TXi::VerifierReference(FBaseXiOV->XiModule(), ANumeroModule, false);
    VerifierModuleSansConflit(ANumeroCursus, ANumeroModule);
    TXiRelationCursusModule* relations = FBaseXiOV->XiRelationCursusModule();
    TypeRelationCursusModule r;
    relations->InitialiserArticle(r);
    r.NumeroCursus = ANumeroCursus;
    r.NumeroModule = ANumeroModule;
    ANumeroCree = relations->CreerCS(r);
}

// Each module goes through AjouterModule in turn, so a module is also checked against those added
// before it by the same call. If A and B both bring Maths, A is linked, then the check of B finds
// A's entry through the new relation and refuses B. Under OOT_ContinuerSiErreur, A stays linked.
IPtr<IResultat> TServiceCursus::AjouterModules(uint32_t ANumeroCursus, const TTableauNumeros& ATableauModules,
                                               TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiModule(), ATableauModules, G::Creation, AOption,
                                    [&](uint32_t n) {
                                        uint32_t cree = 0;
                                        AjouterModule(ANumeroCursus, n, cree);
                                    });
}

// The outer loop counts by cursus and the inner call by module. The inner result is kept as a
// child, so a caller reads which cursus failed first, then which modules.
IPtr<IResultat> TServiceCursus::AjouterModulesPourTableau(const TTableauNumeros& ATableauCursus,
                                                          const TTableauNumeros& ATableauModules, TOption AOption)
{
    return ExecuterBoucleTableau(*this, FBaseXiOV->XiCursus(), G::Creation, AOption, [&](auto& c) {
        for (uint32_t cursus : ATableauCursus)
            ExecuterEtapeResultat(c, cursus, AOption, [&] { return AjouterModules(cursus, ATableauModules, AOption); });
    });
}

// The copy is created first because the later steps attach to its number. The modules are linked
// to the copy, not copied themselves, whereas the subjects the cursus brings directly become new
// entries of the copy.
void TServiceCursus::Dupliquer(uint32_t ANumeroCursusADupliquer, uint32_t& ANumeroCree)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiCursus* cursus = FBaseXiOV->XiCursus();
        const TypeCursus origine = cursus->Get(ANumeroCursusADupliquer);
        uint32_t copie = 0;
        // Creer asks for the creation right, and AjouterModules for the modification right on each
        // module, so duplicating a cursus that has modules takes both. With Annuler a refused
        // module raises, which ends the duplication and lets the returned result be dropped.
        Creer(NomCopieElement(*cursus, origine.Libelle, origine.Code), origine.Code, copie);
        (void)AjouterModules(copie, FBaseXiOV->XiRelationCursusModule()->NumerosModulesDeCursusNumero(ANumeroCursusADupliquer),
                             Annuler);
        DonnerServiceMatiereCursus(FListeProxies)
            ->DupliquerLesMatieresDeLElementDuGenre(ANumeroCursusADupliquer, TypeGenreApport::ApportCursus, copie);
        if (IPtr<IServiceFamille> familles = ServiceRecense<IServiceFamille>(FListeProxies))
            familles->DupliquerPourLElementDuGenre(ANumeroCursusADupliquer, TypeGenreFamilles::GF_Cursus, copie);
        // Set after the last step, so that a step that raises leaves the caller's variable
        // untouched.
        ANumeroCree = copie;
    });
}

IPtr<IResultat> TServiceCursus::DupliquerTableau(const TTableauNumeros& ATableauCursus, TTableauNumeros& ACursusCrees,
                                                 TOption AOption)
{
    std::set<uint32_t> crees;
    IPtr<IResultat> r =
        ExecuterOperationTableau(*this, FBaseXiOV->XiCursus(), ATableauCursus, G::Creation, AOption, [&](uint32_t n) {
            uint32_t copie = 0;
            Dupliquer(n, copie);
            // Reached when Dupliquer has returned, so a refused cursus adds no number here.
            crees.insert(copie);
        });
    // Replaces what the caller had in the table. The numbers come out in ascending order, which
    // need not be the order of ATableauCursus. When the operation raises, this line is not reached
    // and the table keeps its content.
    ACursusCrees.assign(crees.begin(), crees.end());
    return r;
}

// ModifierElementCursus checks the right and that the cursus can be modified, reads the article,
// applies the lambda and writes the whole article back. The lambda must touch its own field alone,
// as whatever it changes is stored.
void TServiceCursus::ModifierLibelle(uint32_t ANumeroCursus, const QString& ALibelle)
{
    ModifierElementCursus(*this, *FBaseXiOV->XiCursus(), ANumeroCursus, [&](TypeCursus& c) { c.Libelle = ALibelle; });
}

void TServiceCursus::ModifierCode(uint32_t ANumeroCursus, const QString& ACode)
{
    ModifierElementCursus(*this, *FBaseXiOV->XiCursus(), ANumeroCursus, [&](TypeCursus& c) { c.Code = ACode; });
}

// Changing the owner asks for the same right as changing the label or the code.
void TServiceCursus::ModifierProprio(uint32_t ANumeroCursus, uint32_t ANumeroCopieUtilisateur)
{
    ModifierElementCursus(*this, *FBaseXiOV->XiCursus(), ANumeroCursus,
                          [&](TypeCursus& c) { c.Proprietaire = ANumeroCopieUtilisateur; });
}

IPtr<IResultat> TServiceCursus::ModifierProprioTableau(const TTableauNumeros& ATableauCursus,
                                                       uint32_t ANumeroCopieUtilisateur, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiCursus(), ATableauCursus, G::Modification, AOption,
                                    [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); });
}

// The refusals come before the first removal, then what hangs from the cursus goes, then the
// cursus itself. The steps share one transaction, so a late failure, such as a locked family,
// brings back the subjects and modules already removed.
void TServiceCursus::Supprimer(uint32_t ANumeroCursus)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiCursus* cursus = FBaseXiOV->XiCursus();
        TXi::VerifierReference(cursus, ANumeroCursus, false);
        // This check stands before that of the right: for a cursus that a resource follows, a user
        // without the deletion right is told that the deletion is impossible, not that rights are
        // lacking.
        if (FBaseXiOV->XiRessourceCursus()->NombreArticlesDeCursusNumero(ANumeroCursus) > 0)
            Refuser<TResultatBaseSuppressionImpossible>();
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::SuppressionDeCursus);
        if (!FBaseXiOV->XiRelationCoursCursus()->NumerosArticlesDeCursusNumero(ANumeroCursus).empty())
            Refuser<TResultatBaseSuppressionImpossible>();
        // The subjects brought directly go first, then the links to the modules; the modules and
        // their own subjects stay. Each link goes through EnleverModule, so a cursus with modules
        // also takes the modification right.
        DonnerServiceMatiereCursus(FListeProxies)
            ->SupprimerApportsDeLElementDuGenre(TypeGenreApport::ApportCursus, ANumeroCursus, Annuler);
        (void)EnleverTableauModules(
            ANumeroCursus, FBaseXiOV->XiRelationCursusModule()->NumerosModulesDeCursusNumero(ANumeroCursus), Annuler);
        if (IPtr<IServiceFamille> familles = ServiceRecense<IServiceFamille>(FListeProxies))
            (void)familles->EnleverSousFamillesAElementDuGenre(TypeGenreFamilles::GF_Cursus, ANumeroCursus, Annuler);
        // Asked after the subjects, modules and families are gone, so that what this method
        // removes itself is no longer there when the check runs.
        VerifierSupprimable(cursus, ANumeroCursus);
        cursus->DetruireCS(ANumeroCursus);
    });
}

IPtr<IResultat> TServiceCursus::SupprimerTableau(const TTableauNumeros& ATableauCursus, TOption AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiCursus(), ATableauCursus, G::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

void TServiceCursus::EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXi::VerifierReference(FBaseXiOV->XiCursus(), ANumeroCursus, false);
        TXi::VerifierReference(FBaseXiOV->XiModule(), ANumeroModule, false);
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCursus);
        TXiRelationCursusModule* relations = FBaseXiOV->XiRelationCursusModule();
        // A module that is not in the cursus gives 0 and is refused, so removing the same module
        // twice fails the second time.
        const uint32_t relation = relations->NumeroArticleDeCursusEtModule(ANumeroCursus, ANumeroModule);
        if (relation == 0)
            Refuser<TResultatBaseSuppressionImpossible>();
        // The ticks that the resources following this cursus gave to the module's quotas go
        // with it; those of other cursus holding the module stay.
        TXiPersonnalisationCursus* coches = FBaseXiOV->XiPersonnalisationCursus();
        TXiRessourceCursus* suivis = FBaseXiOV->XiRessourceCursus();
        // The path runs from the module's entries to their quotas, then to the ticks on each
        // quota, then to the resource's link that tells which cursus it follows. If Licence and
        // Master both hold the module and a class of each ticked the same quota, removing it from
        // Licence destroys the first class's tick alone.
        for (uint32_t mc : FBaseXiOV->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(
                 ANumeroModule, TypeGenreApport::ApportModule))
            for (uint32_t apport : FBaseXiOV->XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(mc))
                for (uint32_t p : coches->NumerosArticlesDApportCursusNumero(apport))
                    if (suivis->Get(coches->Get(p).NoRessourceCursus).NumeroCursus == ANumeroCursus)
                        coches->DetruireCS(p);
        relations->DetruireCS(relation);
    });
}

IPtr<IResultat> TServiceCursus::EnleverTableauModules(uint32_t ANumeroCursus, const TTableauNumeros& ATableauModules,
                                                      TOption AOption)
{
    // No module means no result at all, which Enlever reads as nothing to report. Neither the
    // cursus nor the rights are looked at in that case.
    if (ATableauModules.empty())
        return {};
    return ExecuterOperationTableau(*this, FBaseXiOV->XiModule(), ATableauModules, G::Suppression, AOption,
                                    [&](uint32_t n) { EnleverModule(ANumeroCursus, n); });
}

// The labels serve to find entries: those that bear them join the entries named directly, and the
// whole goes to the subject service. The modules are then taken out cursus by cursus.
IPtr<IResultat> TServiceCursus::Enlever(const TTableauNumeros& ATableauCursus, const TTableauNumeros& ATableauModules,
                                        const TTableauNumeros& ATableauMatieresCursus,
                                        const TTableauNumeros& ATableauLibelles, TOption AOption)
{
    // A set, so that an entry both named directly and found through its label is handed over once.
    std::set<uint32_t> rassemblees(ATableauMatieresCursus.begin(), ATableauMatieresCursus.end());
    for (uint32_t libelle : ATableauLibelles)
        for (uint32_t mc : FBaseXiOV->XiMatiereCursus()->NumerosArticlesDeLibelleNumero(libelle))
            rassemblees.insert(mc);
    const TTableauNumeros matieresCursus(rassemblees.begin(), rassemblees.end());
    return ExecuterBoucleTableau(*this, FBaseXiOV->XiCursus(), G::Suppression, AOption, [&](auto& c) {
        for (uint32_t cursus : ATableauCursus) {
            IPtr<IResultat> matieres, modules;
            try {
                matieres = DonnerServiceMatiereCursus(FListeProxies)->SupprimerTableau(matieresCursus, AOption);
                modules = EnleverTableauModules(cursus, ATableauModules, AOption);
            } catch (Exception& e) {
                // Under OOT_AnnulerSiErreur the collector raises from here and the loop ends.
                // Otherwise the failure is counted for this cursus and the next one follows.
                c.TraiterException(e, cursus, AOption);
                continue;
            }
            // One cursus gives two results, which is why ExecuterEtapeResultat does not fit.
            // Without either, the success is counted here by hand; otherwise the results that
            // exist go to the collector and a null one is passed over.
            if (!matieres && !modules)
                c.AjouterSucces(cursus);
            for (const IPtr<IResultat>& r : {matieres, modules})
                if (r)
                    c.TraiterResultat(r.get(), cursus, AOption);
        }
    });
}

} // namespace orv
