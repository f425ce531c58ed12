// The reference lists around subjects and establishments: establishment kinds, sub-families,
// subject incompatibilities, the items of the internet publication and the web receiver.

#include "services/referentiel/ServicesListesSimples.h"

#include "data/base/ResultatsBase.h"
#include "data/xi/Xi.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/publication/PublicationSurInternet.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "services/referentiel/ReglesListesSimples.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/SousFamille.h"

namespace orv {

// ---- Establishment kinds

void TServiceGenreEtablissementOV::DefinirProxies()
{
    // Registers the service under its interface's identifier, the key by which a service list can
    // be asked for it. The other DefinirProxies methods follow the same pattern.
    EnregistrerServiceLocal(IServiceGenreEtablissement::IID);
}

void TServiceGenreEtablissementOV::CreerSurModele(TypeGenreEtablissement& AGenre, uint32_t& ANumeroCree)
{
    // The caller's record goes to the table whole, whereas Creer starts from a record of which it
    // fills just the label.
    ANumeroCree = FBaseXiOV->XiGenreEtablissement()->CreerCS(AGenre);
}

void TServiceGenreEtablissementOV::Creer(const QString& ALibelle, uint32_t& ANumero)
{
    // The label type keeps the first 25 characters.
    ANumero = CreerArticle(FBaseXiOV->XiGenreEtablissement(), [&](TypeGenreEtablissement& g) { g.Libelle = ALibelle; });
}

void TServiceGenreEtablissementOV::ModifierLibelle(uint32_t ANumeroGenre, const QString& ALibelle)
{
    // The rule row says whether the modification is checked, so a change of policy belongs in
    // ReglesListesSimples.h and not here. The lambda touches the label alone; other fields keep
    // their stored values.
    ModifierArticle(FBaseXiOV->XiGenreEtablissement(), ANumeroGenre, RegleGenreEtablissement.ModificationVerifiee,
                    [&](TypeGenreEtablissement& g) { g.Libelle = ALibelle; });
}

void TServiceGenreEtablissementOV::Supprimer(uint32_t ANumeroGenre)
{
    // No clean-up step is passed, unlike for sub-families below: nothing that refers to the kind
    // is looked for.
    SupprimerArticle(FBaseXiOV->XiGenreEtablissement(), ANumeroGenre, RegleGenreEtablissement);
}

// ---- Sub-families

void TServiceSousFamilleOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceSousFamille::IID);
}

void TServiceSousFamilleOV::Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumero)
{
    // The last argument refuses 0, so a sub-family cannot be created without a family. The check
    // comes before the creation, and a refusal leaves no row behind.
    TXi::VerifierReference(FBaseXiOV->XiFamille(), ANumeroFamille, false);
    ANumero = CreerArticle(FBaseXiOV->XiSousFamille(), [&](TypeSousFamille& s) {
        s.Nom = ANom;
        s.NumeroFamille = ANumeroFamille;
    });
}

void TServiceSousFamilleOV::ModifierNom(uint32_t ANumeroSousFamille, const QString& ANom)
{
    ModifierArticle(FBaseXiOV->XiSousFamille(), ANumeroSousFamille, RegleSousFamille.ModificationVerifiee,
                    [&](TypeSousFamille& s) { s.Nom = ANom; });
}

void TServiceSousFamilleOV::Supprimer(uint32_t ANumeroSousFamille)
{
    // The extra step runs as part of the deletion and removes the assignment rows directly in
    // their table, without going through another service. Skipping it would leave rows naming a
    // sub-family that no longer exists.
    SupprimerArticle(FBaseXiOV->XiSousFamille(), ANumeroSousFamille, RegleSousFamille, [&] {
        TXiRelationFamille* relations = FBaseXiOV->XiRelationFamille();
        for (uint32_t r : relations->NumerosArticlesDeSousFamilleNumero(ANumeroSousFamille))
            relations->DetruireCS(r);
    });
}

IPtr<IResultat> TServiceSousFamilleOV::SupprimerTableau(const std::vector<uint32_t>& ATableauSousFamilles,
                                                        TypeOptionOperationTableau AOption)
{
    // Each number goes through Supprimer, so its assignments are removed as in a single deletion.
    // No transaction encloses the whole array.
    return ExecuterTableauSansEnglobante(FBaseXiOV->XiSousFamille(), ATableauSousFamilles, true, AOption,
                                         [&](uint32_t n) { Supprimer(n); });
}

// ---- Subject incompatibilities

void TServiceIncompatibiliteMatieresOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceIncompatibiliteMatieres::IID);
}

namespace {

// The record (A, B), 0 when none.
uint32_t Paire(TXiRelationMatieres* ARelations, uint32_t A, uint32_t B)
{
    // Scans the whole table and compares in order: with just the record (3, 7) stored, Paire(3, 7)
    // finds it and Paire(7, 3) returns 0.
    for (uint32_t n : ARelations->NumerosArticles()) {
        const TypeRelationMatieres r = ARelations->Get(n);
        if (r.NumeroMatiere1 == A && r.NumeroMatiere2 == B)
            return n;
    }
    return 0;
}

[[noreturn]] void RefuserPaireAbsente()
{
    // Leaves by an exception, as [[noreturn]] promises; RendreCompatible relies on this to go on
    // without testing the numbers again.
    Refuser<TResultatBaseSuppressionImpossible>();
}

} // namespace

void TServiceIncompatibiliteMatieresOV::Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree)
{
    // An incompatibility is stored as two mirrored rows, so both are created in one transaction: a
    // failure on the second must not leave the first alone.
    ExecuterDansTransaction(*this, true, [&] {
        // Both subjects must exist, and 0 is refused for either.
        TXi::VerifierReference(FBaseXiOV->XiMatiere(), ANumeroMatiere1, false);
        TXi::VerifierReference(FBaseXiOV->XiMatiere(), ANumeroMatiere2, false);
        TXiRelationMatieres* relations = FBaseXiOV->XiRelationMatieres();
        auto creer = [&](uint32_t A, uint32_t B) {
            return CreerArticle(relations, [&](TypeRelationMatieres& r) {
                r.NumeroMatiere1 = A;
                r.NumeroMatiere2 = B;
            });
        };
        // The caller receives the number of the row in the order it gave. Creer(3, 7) stores (3,
        // 7) and (7, 3) and returns the first; the mirror's number is not reported.
        ANumeroCree = creer(ANumeroMatiere1, ANumeroMatiere2);
        // A subject incompatible with itself is its own mirror.
        if (ANumeroMatiere1 != ANumeroMatiere2)
            creer(ANumeroMatiere2, ANumeroMatiere1);
    });
}

void TServiceIncompatibiliteMatieresOV::RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2)
{
    // Both rows are looked up before either is destroyed, so a missing half is refused with the
    // table still untouched.
    ExecuterDansTransaction(*this, true, [&] {
        TXi::VerifierReference(FBaseXiOV->XiMatiere(), ANumeroMatiere1, false);
        TXi::VerifierReference(FBaseXiOV->XiMatiere(), ANumeroMatiere2, false);
        TXiRelationMatieres* relations = FBaseXiOV->XiRelationMatieres();
        const uint32_t directe = Paire(relations, ANumeroMatiere1, ANumeroMatiere2);
        if (directe == 0)
            RefuserPaireAbsente();
        // For a subject paired with itself, the mirror search would find the direct row again and
        // the same row would be destroyed twice.
        if (ANumeroMatiere1 != ANumeroMatiere2) {
            const uint32_t miroir = Paire(relations, ANumeroMatiere2, ANumeroMatiere1);
            if (miroir == 0)
                RefuserPaireAbsente();
            relations->DetruireCS(miroir);
        }
        relations->DetruireCS(directe);
    });
}

void TServiceIncompatibiliteMatieresOV::Supprimer(uint32_t ANumeroRelationMatieres)
{
    // The number may designate either half of the pair. The subjects are read before the deletion,
    // then both rows go: deleting row (7, 3) also removes (3, 7).
    const TypeRelationMatieres r = FBaseXiOV->XiRelationMatieres()->Get(ANumeroRelationMatieres);
    RendreCompatible(r.NumeroMatiere1, r.NumeroMatiere2);
}

IPtr<IResultat> TServiceIncompatibiliteMatieresOV::SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                                                    TypeOptionOperationTableau AOption)
{
    // Since Supprimer removes a pair, one number in the array can take two rows away.
    return ExecuterTableauSansEnglobante(FBaseXiOV->XiRelationMatieres(), ATableauRelations, true, AOption,
                                         [&](uint32_t n) { Supprimer(n); });
}

// ---- Items of the internet publication

void TServicePublicationSurInternetOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServicePublicationSurInternet::IID);
}

void TServicePublicationSurInternetOV::Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice,
                                             const QString& AValeur, TypeHttpVariable ATypeVariable, uint32_t& ANumero,
                                             bool APublie, bool AModifie)
{
    ANumero = CreerArticle(FBaseXiOV->XiPublicationSurInternet(), [&](TypePublicationSurInternet& p) {
        p.IdentPere = AIdentPere;
        p.Nom = ANom;
        p.Indice = AIndice;
        p.Valeur = AValeur;
        // The initial value is also the default, whatever AModifie says.
        p.ValeurParDefaut = AValeur;
        p.TypeVariable = ATypeVariable;
        p.Publie = APublie;
        p.Modifie = AModifie;
    });
}

void TServicePublicationSurInternetOV::ModifierValeur(uint32_t ANumero, const QString& AValeur, bool AModifie)
{
    TXiPublicationSurInternet* items = FBaseXiOV->XiPublicationSurInternet();
    TypePublicationSurInternet p = items->Get(ANumero);
    // Nothing is written when both value and flag are already those asked for; a difference in the
    // flag alone is enough to go on.
    if (p.Valeur == AValeur && p.Modifie == AModifie)
        return;
    p.Valeur = AValeur;
    // A value that is not a user's change becomes the default the item returns to.
    if (!AModifie)
        p.ValeurParDefaut = AValeur;
    p.Modifie = AModifie;
    items->ModifierCS(ANumero, p);
}

void TServicePublicationSurInternetOV::ModifierIndice(uint32_t ANumero, uint32_t AIndice)
{
    TXiPublicationSurInternet* items = FBaseXiOV->XiPublicationSurInternet();
    TypePublicationSurInternet p = items->Get(ANumero);
    // Changer assigns the new index and tells whether it differed, so an identical index costs no
    // write.
    if (Changer(p.Indice, AIndice))
        items->ModifierCS(ANumero, p);
}

void TServicePublicationSurInternetOV::ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie)
{
    TXiPublicationSurInternet* items = FBaseXiOV->XiPublicationSurInternet();
    TypePublicationSurInternet p = items->Get(ANumero);
    // The modified flag follows only a change of the publication itself.
    if (!Changer(p.Publie, APublie))
        return;
    p.Modifie = AModifie;
    items->ModifierCS(ANumero, p);
}

void TServicePublicationSurInternetOV::Supprimer(uint32_t ANumero)
{
    SupprimerArticle(FBaseXiOV->XiPublicationSurInternet(), ANumero, ReglePublication);
}

// ---- Web receiver

void TServicePointNetOV::DefinirProxies()
{
    EnregistrerServiceLocal(IServicePointNet::IID);
}

IPtr<IResultat> TServicePointNetOV::TraiterSaisiesNet(const QString&, const QByteArray&)
{
    // An empty result stands for success; neither the entries nor the dictionary is read.
    return {};
}

} // namespace orv
