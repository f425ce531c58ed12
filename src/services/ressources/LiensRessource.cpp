// Relations between resources (the rows that say which resources belong together, with copies
// of their names and codes) and links between parts of classes, with their compatibility rules.

#include "services/ressources/ServiceRessourceOV.h"

#include "business/services/ResultatsServices.h"
#include "data/base/ResultatsBase.h"
#include "data/services/ServicesBase.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/ressources/GenresRessource.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <exception>

namespace orv {

namespace {

[[noreturn]] void RefuserInexistant(TXi* ATable, uint32_t ANumero)
{
    IPtr<IResultat> e(CreerPartage<TResultatBaseArticleInexistant>(nullptr, ATable, ANumero));
    e->DeclencherException();
    std::terminate(); // not reached
}

} // namespace

uint32_t TServiceRessource::CreerRelationAvecSoiMeme(uint32_t ARessource, bool AObligatoire)
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ARessource);
    TypeRelationRessources ligne;
    FBaseXiOV->XiRelationRessources()->InitialiserArticle(ligne);
    ligne.Obligatoire = AObligatoire;
    ligne.EstExtrait = !EstPartieDeClasse(r.Genre);
    ligne.EstVisualisable = true;
    ligne.GenreRessource1 = ligne.GenreRessource2 = r.Genre;
    ligne.NumeroRessource1 = ligne.NumeroRessource2 = ARessource;
    ligne.CodeRessource1 = ligne.CodeRessource2 = r.Code;
    ligne.NomRessource1 = ligne.NomRessource2 = r.Nom;
    return FBaseXiOV->XiRelationRessources()->CreerCS(ligne);
}

void TServiceRessource::CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                uint32_t& ANumeroCree, bool AObligatoire)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    ExecuterDansTransaction(*this, true, [&] {
        if (ANumeroRessource1 == ANumeroRessource2) {
            ANumeroCree = CreerRelationAvecSoiMeme(ANumeroRessource1, AObligatoire);
            return;
        }
        const TypeRessource r1 = ressources->Get(ANumeroRessource1);
        const TypeRessource r2 = ressources->Get(ANumeroRessource2);
        const auto professeurEtClasse = [](const TypeRessource& a, const TypeRessource& b) {
            return a.Genre == TypeGenreRessource::Professeur && EstClasseOuPartie(b.Genre);
        };
        if (professeurEtClasse(r1, r2) || professeurEtClasse(r2, r1))
            Refuser<TResultatBaseContexteIncorrect>();
        if (EstPartieDeClasse(r1.Genre)) {
            if (EstPartieDeClasse(r2.Genre))
                Refuser<TResultatBaseContexteIncorrect>();
            return;
        }
        TypeRelationRessources ligne;
        FBaseXiOV->XiRelationRessources()->InitialiserArticle(ligne);
        ligne.Obligatoire = AObligatoire;
        ligne.EstExtrait = false;
        ligne.EstVisualisable = true;
        ligne.GenreRessource1 = r1.Genre;
        ligne.NumeroRessource1 = ANumeroRessource1;
        ligne.CodeRessource1 = r1.Code;
        ligne.NomRessource1 = r1.Nom;
        ligne.GenreRessource2 = r2.Genre;
        ligne.NumeroRessource2 = ANumeroRessource2;
        ligne.CodeRessource2 = r2.Code;
        ligne.NomRessource2 = r2.Nom;
        ANumeroCree = FBaseXiOV->XiRelationRessources()->CreerCS(ligne);
    });
}

void TServiceRessource::SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TXiRelationRessources* relations = FBaseXiOV->XiRelationRessources();
    ExecuterDansTransaction(*this, true, [&] {
        for (uint32_t n : {ANumeroRessource1, ANumeroRessource2})
            if (!ressources->Existe(n))
                RefuserInexistant(ressources, n);
        const TypeGenreRessource g1 = ressources->GenreRessourceNumero(ANumeroRessource1);
        const TypeGenreRessource g2 = ressources->GenreRessourceNumero(ANumeroRessource2);
        const uint32_t aller =
            relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(g1, ANumeroRessource1, g2, ANumeroRessource2);
        const uint32_t retour =
            relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(g2, ANumeroRessource2, g1, ANumeroRessource1);
        if (aller == 0 && retour == 0)
            RefuserInexistant(relations, 0);
        if (aller != 0)
            relations->DetruireCS(aller);
        if (retour != 0 && retour != aller)
            relations->DetruireCS(retour);
    });
}

namespace {

// The number of the link joining the two resources in either order, 0 when none.
uint32_t LienEntre(TXiLiensPartie* ALiens, uint32_t A, uint32_t B)
{
    if (const uint32_t n = ALiens->NumeroArticleDeRessource1EtRessource2(A, B))
        return n;
    return ALiens->NumeroArticleDeRessource1EtRessource2(B, A);
}

} // namespace

void TServiceRessource::AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire,
                                    uint32_t& ANumeroCree)
{
    ANumeroCree = 0;
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    ExecuterDansTransaction(*this, true, [&] {
        TypeRessource r1, r2;
        const bool existe1 = ressources->TryGet(ANumeroRessource1, r1);
        const bool existe2 = ressources->TryGet(ANumeroRessource2, r2);
        const TypeDroitsFonctionnels droits = Droits();
        const auto genre = [&](TypeGenreRessource g) {
            return (existe1 && r1.Genre == g) || (existe2 && r2.Genre == g);
        };
        if (genre(TypeGenreRessource::Classe) && !droits.ModificationDeDiplome)
            DeclencherDroitsInsuffisants();
        if ((genre(TypeGenreRessource::TD) || genre(TypeGenreRessource::Option)) &&
            !droits.ModificationDeTD && !droits.CreationDeTD)
            DeclencherDroitsInsuffisants();
        if (ANumeroRessource1 == ANumeroRessource2)
            Refuser<TResultatBaseCreationImpossible>();
        const uint32_t mere1 = MereDeRessource(ANumeroRessource1);
        const uint32_t mere2 = MereDeRessource(ANumeroRessource2);
        if (mere1 == mere2 && genre(TypeGenreRessource::Classe))
            Refuser<TResultatBaseLiensPartieEntreClasseEtTDOption>();
        const bool obligatoire = AObligatoire && !genre(TypeGenreRessource::Option);
        if (mere1 != mere2 && !IlYADesElevesEnCommun(ANumeroRessource1, ANumeroRessource2))
            Refuser<TResultatBaseLiensPartieEntreClasseEtTDOption>();
        const uint8_t verdict = FVerdictLienPartie ? FVerdictLienPartie(ANumeroRessource1, ANumeroRessource2)
                                                   : VerdictLienPartieParDefaut(ANumeroRessource1, ANumeroRessource2);
        switch (verdict) {
        case 0: break;
        case 1: Refuser<TResultatBaseContexteIncorrect>();
        case 2: Refuser<TResultatBaseIncompatibiliteAffiliationLiensPartie>();
        case 3: Refuser<TResultatBaseIncompatibiliteOzmLiensPartie>();
        default: Refuser<TResultatBaseCreationImpossible>();
        }
        if (const uint32_t existant = LienEntre(liens, ANumeroRessource1, ANumeroRessource2)) {
            if (obligatoire && !liens->Get(existant).Obligatoire)
                ModifierObligatoireLiensEntreLesRessources(ANumeroRessource1, ANumeroRessource2, true);
            return;
        }
        for (uint32_t n : {ANumeroRessource1, ANumeroRessource2})
            if (!ressources->Existe(n))
                RefuserInexistant(ressources, n);
        TypeLiensPartie lien;
        lien.Obligatoire = obligatoire;
        lien.NumeroRessource1 = ANumeroRessource1;
        lien.NumeroRessource2 = ANumeroRessource2;
        ANumeroCree = liens->CreerCS(lien);
    });
}

IPtr<IResultat> TServiceRessource::AjouterLiensAvecTableau(const TTableauNumeros& ATableauRessources,
                                                           uint32_t ANumeroRessource, uint32_t& ANbLiensCrees,
                                                           bool AObligatoire, TypeOptionOperationTableau AOption)
{
    ANbLiensCrees = 0;
    if (!FBaseXiOV->XiRessource()->Existe(ANumeroRessource))
        RefuserInexistant(FBaseXiOV->XiRessource(), ANumeroRessource);
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Modification, FBaseXiOV->XiLiensPartie());
    for (uint32_t n : ATableauRessources) {
        try {
            uint32_t cree = 0;
            AjouterLien(ANumeroRessource, n, AObligatoire, cree);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
        ++ANbLiensCrees;
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

void TServiceRessource::SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    ExecuterDansTransaction(*this, true, [&] {
        TypeRessource r1, r2;
        if (!ressources->TryGet(ANumeroRessource1, r1))
            RefuserInexistant(ressources, ANumeroRessource1);
        if (!ressources->TryGet(ANumeroRessource2, r2))
            RefuserInexistant(ressources, ANumeroRessource2);
        const TypeDroitsFonctionnels droits = Droits();
        if ((r1.Genre == TypeGenreRessource::Classe || r2.Genre == TypeGenreRessource::Classe) &&
            !droits.ModificationDeDiplome)
            DeclencherDroitsInsuffisants();
        if ((EstPartieDeClasse(r1.Genre) || EstPartieDeClasse(r2.Genre)) && !droits.ModificationDeTD)
            DeclencherDroitsInsuffisants();
        const uint32_t lien = LienEntre(liens, ANumeroRessource1, ANumeroRessource2);
        if (lien != 0 && (AMemeObligatoire || !liens->Get(lien).Obligatoire))
            liens->DetruireCS(lien);
    });
}

IPtr<IResultat> TServiceRessource::SupprimerLiensAvecTableau(const TTableauNumeros& ATableauRessources,
                                                             uint32_t ANumeroRessource, bool AMemeObligatoire,
                                                             TypeOptionOperationTableau AOption)
{
    if (!FBaseXiOV->XiRessource()->Existe(ANumeroRessource))
        RefuserInexistant(FBaseXiOV->XiRessource(), ANumeroRessource);
    return ExecuterOperationTableau(*this, FBaseXiOV->XiLiensPartie(), ATableauRessources,
                                    TypeGenreOperationTableau::Suppression, AOption,
                                    [&](uint32_t n) { SupprimerLien(ANumeroRessource, n, AMemeObligatoire); });
}

IPtr<IResultat> TServiceRessource::SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire,
                                                         TypeOptionOperationTableau AOption)
{
    if (!FBaseXiOV->XiRessource()->Existe(ANumeroRessource))
        RefuserInexistant(FBaseXiOV->XiRessource(), ANumeroRessource);
    const std::vector<uint32_t> liees = FBaseXiOV->XiLiensPartie()->NumerosRessourcesLiees1ou2(ANumeroRessource);
    if (liees.empty())
        return {};
    return SupprimerLiensAvecTableau(liees, ANumeroRessource, AMemeObligatoire, AOption);
}

void TServiceRessource::ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1,
                                                                   uint32_t ANumeroRessource2, bool AObligatoire)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    ExecuterDansTransaction(*this, true, [&] {
        TypeRessource r1, r2;
        if (!ressources->TryGet(ANumeroRessource1, r1))
            RefuserInexistant(ressources, ANumeroRessource1);
        if (!ressources->TryGet(ANumeroRessource2, r2))
            RefuserInexistant(ressources, ANumeroRessource2);
        const uint32_t lien = EstClasseOuPartie(r1.Genre) && EstClasseOuPartie(r2.Genre)
                                  ? LienEntre(liens, ANumeroRessource1, ANumeroRessource2)
                                  : 0;
        if (lien == 0)
            RefuserInexistant(liens, 0);
        TypeLiensPartie l = liens->Get(lien);
        if (Changer(l.Obligatoire, AObligatoire))
            liens->ModifierCS(lien, l);
    });
}

void TServiceRessource::TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns()
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    const bool autresClasses = FBaseXiOV->ParametresConfiguration()->FLienSelonAutresClasses;
    const auto rendreObligatoire = [&](uint32_t a, uint32_t b) {
        const uint32_t lien = LienEntre(liens, a, b);
        if (lien != 0 && !liens->Get(lien).Obligatoire && IlYADesElevesEnCommun(a, b))
            ModifierObligatoireLiensEntreLesRessources(a, b, true);
    };
    for (uint32_t classe : ressources->NumerosArticlesDeGenre(TypeGenreRessource::Classe, false, false)) {
        VerifierModifiable(ressources, classe);
        if (!ressources->Get(classe).LiensSelonEleves)
            continue;
        std::vector<uint32_t> tds;
        for (uint32_t p : FBaseXiOV->XiPartition()->NumerosArticlesDeClasseNumero(classe))
            for (uint32_t r : FBaseXiOV->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(p))
                if (ressources->GenreRessourceNumero(r) == TypeGenreRessource::TD)
                    tds.push_back(r);
        for (size_t i = 0; i < tds.size(); ++i)
            for (size_t j = i + 1; j < tds.size(); ++j)
                rendreObligatoire(tds[i], tds[j]);
        if (autresClasses)
            for (uint32_t autre : liens->NumerosRessourcesLiees1ou2(classe))
                if (ressources->GenreRessourceNumero(autre) == TypeGenreRessource::Classe)
                    rendreObligatoire(classe, autre);
    }
    if (!autresClasses)
        return;
    for (uint32_t n : liens->IndexParIdent()->NumerosArticles()) {
        const TypeLiensPartie l = liens->Get(n);
        if (MereDeRessource(l.NumeroRessource1) != MereDeRessource(l.NumeroRessource2))
            rendreObligatoire(l.NumeroRessource1, l.NumeroRessource2);
    }
}

void TServiceRessource::TransformerLiensObligatoiresEnFacultatifs()
{
    TXiLiensPartie* liens = FBaseXiOV->XiLiensPartie();
    // In creation order: the order of the idents.
    for (uint32_t n : liens->IndexParIdent()->NumerosArticles()) {
        TypeLiensPartie l = liens->Get(n);
        if (Changer(l.Obligatoire, false))
            liens->ModifierCS(n, l);
    }
}

IPtr<IResultat> TServiceRessource::AjouterPartitionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                              const TTableauNumeros& ATableauPartition,
                                                              TypeOptionOperationTableau AOption)
{
    // Checked before anything opens: arrays that do not pair up change nothing.
    if (ATableauRessources.size() != ATableauPartition.size())
        Refuser<TResultatBaseContexteIncorrect>();
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRessource(), ATableauRessources,
                                    TypeGenreOperationTableau::Modification, AOption, [&, i = size_t(0)](uint32_t n) mutable {
                                        CreerRelationRessourcePartition(n, ATableauPartition[i++]);
                                    });
}

} // namespace orv
