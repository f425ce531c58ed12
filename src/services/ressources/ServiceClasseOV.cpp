// The class service: links according to students within a class and between classes, and the
// removal of a teacher's preferred classes.

#include "services/ressources/ServiceClasseOV.h"

#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/services/ServicesBase.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourcePartition.h"

namespace orv {

namespace {

uint32_t LienDansUnSens(TXiLiensPartie* ALiens, uint32_t A, uint32_t B)
{
    const uint32_t n = ALiens->NumeroArticleDeRessource1EtRessource2(A, B);
    return n != 0 ? n : ALiens->NumeroArticleDeRessource1EtRessource2(B, A);
}

} // namespace

void TServiceClasse::DefinirProxies()
{
    TServiceRessource::DefinirProxies();
    EnregistrerServiceLocal(IServiceClasse::IID);
}

void TServiceClasse::Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree)
{
    CreerRessource(uint8_t(TypeGenreRessource::Classe), ACode, ANom, QString(), 0, true, AEffectif, false, 0,
                   ANumeroCree);
}

void TServiceClasse::RendreObligatoireSiElevesCommuns(uint32_t A, uint32_t B)
{
    const uint32_t lien = LienDansUnSens(FBaseXiOV->XiLiensPartie(), A, B);
    if (lien != 0 && !FBaseXiOV->XiLiensPartie()->Get(lien).Obligatoire && IlYADesElevesEnCommun(A, B))
        ModifierObligatoireLiensEntreLesRessources(A, B, true);
}

IPtr<IResultat> TServiceClasse::ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves)
{
    VerifierDroit(Droits(), DroitRessource(TypeGenreRessource::Classe, TypeActionArticle::Modification));
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = ressources->Get(ANumeroRessource);
    if (r.Genre != TypeGenreRessource::Classe)
        return CreerPartage<TResultatBaseContexteIncorrect>();
    ExecuterDansTransaction(*this, true, [&] {
        if (r.LiensSelonEleves == ALiensSelonEleves)
            return;
        r.LiensSelonEleves = ALiensSelonEleves;
        ressources->ModifierCS(ANumeroRessource, r);
        TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
        if (ALiensSelonEleves) {
            if (ressources->EstUnNumeroArticleVide(ANumeroRessource))
                return;
            std::vector<uint32_t> tds;
            for (uint32_t p : FBaseXiOV->XiPartition()->NumerosArticlesDeClasseNumero(ANumeroRessource))
                for (uint32_t n : FBaseXiOV->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(p))
                    if (ressources->GenreRessourceNumero(n) == TypeGenreRessource::TD)
                        tds.push_back(n);
            for (size_t i = 0; i < tds.size(); ++i)
                for (size_t j = i + 1; j < tds.size(); ++j)
                    RendreObligatoireSiElevesCommuns(tds[i], tds[j]);
            if (FBaseXiOV->ParametresConfiguration()->FLienSelonAutresClasses)
                for (uint32_t autre : liens->NumerosRessourcesLiees1ou2(ANumeroRessource))
                    if (ressources->GenreRessourceNumero(autre) == TypeGenreRessource::Classe)
                        RendreObligatoireSiElevesCommuns(ANumeroRessource, autre);
            return;
        }
        // Every link whose two ends belong to this class becomes optional.
        for (uint32_t n : liens->IndexParIdent()->NumerosArticles()) {
            const TypeLiensPartie l = liens->Get(n);
            if (l.Obligatoire && MereDeRessource(l.NumeroRessource1) == ANumeroRessource &&
                MereDeRessource(l.NumeroRessource2) == ANumeroRessource)
                ModifierObligatoireLiensEntreLesRessources(l.NumeroRessource1, l.NumeroRessource2, false);
        }
    });
    return {};
}

IPtr<IResultat> TServiceClasse::ModifierLiensSelonElevesDuTableau(const TTableauNumeros& ATableauClasses,
                                                                  bool ALiensSelonEleves,
                                                                  TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauClasses, AOption, [&](uint32_t n) {
        if (IPtr<IResultat> r = ModifierLiensSelonEleves(n, ALiensSelonEleves))
            r->DeclencherException();
    });
}

void TServiceClasse::ModifierLiensAutresClasses(bool ALiensSelonEleves)
{
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    for (uint32_t n : liens->IndexParIdent()->NumerosArticles()) {
        const TypeLiensPartie l = liens->Get(n);
        if (MereDeRessource(l.NumeroRessource1) == MereDeRessource(l.NumeroRessource2))
            continue;
        if (ALiensSelonEleves)
            RendreObligatoireSiElevesCommuns(l.NumeroRessource1, l.NumeroRessource2);
        else if (l.Obligatoire)
            ModifierObligatoireLiensEntreLesRessources(l.NumeroRessource1, l.NumeroRessource2, false);
    }
}

void TServiceClasse::SupprimerDiplomePreferentiel(uint32_t ANumeroRessource)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    if (ressources->Get(ANumeroRessource).Genre != TypeGenreRessource::Professeur)
        Refuser<TResultatBaseContexteIncorrect>();
    // The removal itself, with its checks, is the teacher service's.
    IPtr<IServiceProfesseur> profs = ServiceRecense<IServiceProfesseur>(FListeProxies);
    if (!profs)
        return;
    for (uint32_t diplome :
         FBaseXiOV->XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(ANumeroRessource))
        if (IPtr<IResultat> r = profs->SupprimerDiplomePreferentielTableau(
                {ANumeroRessource}, diplome, TypeOptionOperationTableau::OOT_AnnulerSiErreur))
            r->DeclencherException();
}

} // namespace orv
