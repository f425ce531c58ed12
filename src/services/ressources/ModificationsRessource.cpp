// The changes of a resource's own fields: the whole record, name and code (copied into its
// relation rows), the plain setters, the calendar, the identifiers and the modified weeks.

#include "services/ressources/ServiceRessourceOV.h"

#include "business/services/ResultatsServices.h"
#include "data/base/ResultatsBase.h"
#include "data/services/ServicesBase.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/base/ValeursSaisies.h"
#include "services/ressources/GenresRessource.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"

namespace orv {

namespace {

void VerifierModification(const TypeDroitsFonctionnels& ADroits, const TypeRessource& ARessource)
{
    VerifierDroit(ADroits, DroitRessource(ARessource.Genre, TypeActionArticle::Modification));
}

} // namespace

void TServiceRessource::ModifierChampsSimples(uint32_t ANumeroRessource,
                                              const std::function<bool(TypeRessource&)>& AChanger,
                                              const std::function<void(const TypeRessource&)>& AVerifier)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = ressources->Get(ANumeroRessource);
    VerifierModification(Droits(), r);
    if (AVerifier)
        AVerifier(r);
    if (AChanger(r))
        ressources->ModifierCS(ANumeroRessource, r);
}

void TServiceRessource::Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    // The right of the article replaced as well as that of the record given: a record that
    // claims another genre (a group needs none) does not slip past the stored article's right.
    VerifierModification(Droits(), ressources->Get(ANumeroRessource));
    VerifierModification(Droits(), ARessource);
    const uint32_t partition = PartitionDeRessource(ressources->IdentEnNumero(ARessource.Ident));
    if (DetenteurCle(ARessource.Genre, ARessource.Nom, ARessource.Prenom, ARessource.Code, partition,
                     ANumeroRessource) != 0)
        Refuser<TResultatBaseCleDejaTenue>();
    ARessource.Ident = ressources->Get(ANumeroRessource).Ident;
    ressources->ModifierCS(ANumeroRessource, ARessource);
}

void TServiceRessource::RecopierNomEtCodeDansRelations(uint32_t ARessource)
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ARessource);
    TXiRelationRessources* relations = FBaseXiOV->XiRelationRessources();
    std::vector<uint32_t> lignes = relations->NumerosArticlesDeRessource1Numero(ARessource);
    for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(ARessource))
        lignes.push_back(n);
    ExecuterOperationTableau(*this, relations, lignes, TypeGenreOperationTableau::Modification,
                             TypeOptionOperationTableau::OOT_ContinuerSiErreur, [&](uint32_t n) {
                                 TypeRelationRessources ligne = relations->Get(n);
                                 if (ligne.NumeroRessource1 == ARessource) {
                                     ligne.NomRessource1 = r.Nom;
                                     ligne.CodeRessource1 = r.Code;
                                 }
                                 if (ligne.NumeroRessource2 == ARessource) {
                                     ligne.NomRessource2 = r.Nom;
                                     ligne.CodeRessource2 = r.Code;
                                 }
                                 relations->ModifierCS(n, ligne);
                             });
}

void TServiceRessource::ModifierNomOuCode(uint32_t ANumeroRessource, const QString& AValeur, bool ANom)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    // A name is trimmed, a pasted tab or line break blanked, and never emptied.
    const QString valeur = ANom ? NomSaisi(AValeur) : AValeur;
    if (ANom && valeur.isEmpty())
        Refuser<TResultatBaseNomObligatoire>();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = ressources->Get(ANumeroRessource);
    if ((ANom ? r.Nom : r.Code) == valeur)
        return;
    VerifierModification(Droits(), r);
    (ANom ? r.Nom : r.Code) = valeur;
    ExecuterDansTransaction(*this, true, [&] {
        if (DetenteurCle(r.Genre, r.Nom, r.Prenom, r.Code, PartitionDeRessource(ANumeroRessource), ANumeroRessource))
            Refuser<TResultatBaseCleDejaTenue>();
        ressources->ModifierCS(ANumeroRessource, r);
        RecopierNomEtCodeDansRelations(ANumeroRessource);
    });
}

void TServiceRessource::ModifierNom(uint32_t ANumeroRessource, const QString& ANom)
{
    ModifierNomOuCode(ANumeroRessource, ANom, true);
}

IPtr<IResultat> TServiceRessource::ModifierNomTableau(const TTableauNumeros& ATableauRessources, const QString& ANom,
                                                      TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierNom(n, ANom); });
}

void TServiceRessource::ModifierCode(uint32_t ANumeroRessource, const QString& ACode)
{
    ModifierNomOuCode(ANumeroRessource, ACode, false);
}

IPtr<IResultat> TServiceRessource::ModifierCodeTableau(const TTableauNumeros& ATableauRessources, const QString& ACode,
                                                       TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierCode(n, ACode); });
}

void TServiceRessource::ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour)
{
    ModifierChampsSimples(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.MaxHeuresJour, AMaxHeuresJour); });
}

IPtr<IResultat> TServiceRessource::ModifierMHJDuTableau(const TTableauNumeros& ATableauRessources,
                                                        uint32_t AMaxHeuresJour, TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierMaxHeuresJour(n, AMaxHeuresJour); });
}

void TServiceRessource::ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo)
{
    ModifierChampsSimples(ANumeroRessource,
                          [&](TypeRessource& r) { return Changer(r.MaxHeuresHebdo, AMaxHeuresHebdo); });
}

IPtr<IResultat> TServiceRessource::ModifierMHHDuTableau(const TTableauNumeros& ATableauRessources,
                                                        uint32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierMaxHeuresHebdo(n, AMaxHeuresHebdo); });
}

void TServiceRessource::ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif)
{
    ExecuterDansTransaction(*this, true, [&] {
        ModifierChampsSimples(
            ANumeroRessource, [&](TypeRessource& r) { return Changer(r.EffectifSaisi, AEffectif); },
            [&](const TypeRessource& r) {
                if (r.Genre == TypeGenreRessource::Professeur)
                    Refuser<TResultatBaseContexteIncorrect>();
                if (RessourceProtegee(ANumeroRessource))
                    Refuser<TResultatBaseArticleProtege>();
                if (r.Genre == TypeGenreRessource::Salle && r.NombreSalles <= 1) {
                    const uint32_t groupe = FBaseXiOV->RequetesSalles()->NumeroGroupeDeSalles(ANumeroRessource);
                    TypeRessource g;
                    if (groupe != 0 && FBaseXiOV->XiRessource()->TryGet(groupe, g) && AEffectif < g.EffectifSaisi)
                        Refuser<TResultatBaseModificationElementImpossible>();
                }
            });
    });
}

IPtr<IResultat> TServiceRessource::ModifierEffectifDuTableau(const TTableauNumeros& ATableauRessources,
                                                             uint32_t AEffectif, TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierEffectifSaisi(n, AEffectif); });
}

void TServiceRessource::ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie)
{
    ModifierChampsSimples(
        ANumeroRessource, [&](TypeRessource& r) { return Changer(r.EstPublie, AEstPublie); },
        [&](const TypeRessource&) {
            if (RessourceProtegee(ANumeroRessource))
                Refuser<TResultatBaseArticleProtege>();
        });
}

IPtr<IResultat> TServiceRessource::ModifierPublicationTableau(const TTableauNumeros& ATableauRessources,
                                                              bool AEstPublie, TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierPublication(n, AEstPublie); });
}

void TServiceRessource::ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                            uint32_t ANumeroCopieUtilisateur)
{
    ModifierChampsSimples(ANumeroRessource, [&](TypeRessource& r) {
        const bool protection = Changer(r.Protection, AProtection);
        return Changer(r.Proprietaire, ANumeroCopieUtilisateur) || protection;
    });
}

IPtr<IResultat> TServiceRessource::ModifierAccesLimiteTableau(const TTableauNumeros& ATableauRessources,
                                                              TypeProtectionAcces AProtection,
                                                              uint32_t ANumeroCopieUtilisateur,
                                                              TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption,
                   [&](uint32_t n) { ModifierAccesLimite(n, AProtection, ANumeroCopieUtilisateur); });
}

void TServiceRessource::ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur)
{
    ModifierChampsSimples(ANumeroRessource,
                          [&](TypeRessource& r) { return Changer(r.Proprietaire, ANumeroCopieUtilisateur); });
}

IPtr<IResultat> TServiceRessource::ModifierProprioTableau(const TTableauNumeros& ATableauRessources,
                                                          uint32_t ANumeroCopieUtilisateur,
                                                          TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); });
}

void TServiceRessource::ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    ExecuterDansTransaction(*this, true, [&] {
        if (!FBaseXiOV->XiCalendrier()->ExisteOuNul(ANumeroCalendrier)) {
            IPtr<IResultat> e(
                CreerPartage<TResultatBaseArticleInexistant>(nullptr, FBaseXiOV->XiCalendrier(), ANumeroCalendrier));
            e->DeclencherException();
        }
        VerifierModifiable(ressources, ANumeroRessource);
        TypeRessource r = ressources->Get(ANumeroRessource);
        if (!EstClasseOuPartie(r.Genre))
            Refuser<TResultatBaseContexteIncorrect>();
        const auto droit = DroitRessource(r.Genre, TypeActionArticle::Modification);
        if (droit && !(Droits().*droit))
            Refuser<TResultatBaseModificationImpossible>();
        const uint32_t calendrier =
            ANumeroCalendrier != 0 ? ANumeroCalendrier : FBaseXiOV->XiCalendrier()->NumeroDuCalendrierParDefaut();
        if (!Changer(r.NumeroCalendrier, calendrier))
            return;
        ressources->ModifierCS(ANumeroRessource, r);
        if (IPtr<IServiceRessourceCursus> cursus = ServiceRecense<IServiceRessourceCursus>(FListeProxies))
            cursus->EnleverTousLesCursusDeLaRessource(ANumeroRessource, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    });
}

IPtr<IResultat> TServiceRessource::ModifierCalendrierDuTableau(const TTableauNumeros& ATableauRessources,
                                                               uint32_t ANumeroCalendrier,
                                                               TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierCalendrier(n, ANumeroCalendrier); });
}

void TServiceRessource::ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TypeRessource r = ressources->Get(ANumeroRessource);
    VerifierModification(Droits(), r);
    const auto detenteurs = [&](TypeGenreRessource AGenre) {
        TypeRessource masque;
        masque.Genre = AGenre;
        masque.Identifiant = AIdentifiant;
        std::vector<uint32_t> l = ressources->FIndexParGenreEtIdentifiant->TrouverNumeros(masque, 2);
        std::erase(l, ANumeroRessource);
        return l;
    };
    if (!AIdentifiant.isEmpty() && !detenteurs(r.Genre).empty())
        return;
    if (!AIdentifiant.isEmpty() && EstClasseOuPartie(r.Genre))
        for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
            if (g != r.Genre && !detenteurs(g).empty())
                Refuser<TResultatBaseIdentifiantDejaAffecte>();
    if (Changer(r.Identifiant, AIdentifiant))
        ressources->ModifierCS(ANumeroRessource, r);
}

IPtr<IResultat> TServiceRessource::EffacerIdentifiantTableau(const TTableauNumeros& ATableauRessources,
                                                             TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierIdentifiant(n, QString()); });
}

void TServiceRessource::ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const QString& AIdentifiant)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TypeRessource r = ressources->Get(ANumeroRessource);
    if (r.Genre != TypeGenreRessource::Professeur)
        DeclencherDroitsInsuffisants();
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeProf);
    QString identifiant = AIdentifiant;
    identifiant.remove(QLatin1Char(' '));
    const uint32_t detenteur = identifiant.isEmpty() ? 0 : ressources->NumeroArticleDIdentifiantConnexion(identifiant);
    if (detenteur == ANumeroRessource)
        return;
    // Only the resources' logins count: a teacher may take a login a student holds.
    if (detenteur != 0)
        Refuser<TResultatBaseIdentifiantDejaAffecte>();
    if (Changer(r.IdentifiantConnexion, identifiant))
        ressources->ModifierCS(ANumeroRessource, r);
}

IPtr<IResultat> TServiceRessource::EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauRessources,
                                                                      TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierIdentifiantConnexion(n, QString()); });
}

void TServiceRessource::ModifierIdentifiantCAS(uint32_t ANumeroRessource, const QString& AIdentifiantCAS)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TypeRessource r = ressources->Get(ANumeroRessource);
    if (r.Genre != TypeGenreRessource::Professeur || !Droits().ModificationDeProf)
        DeclencherDroitsInsuffisants();
    if (!AIdentifiantCAS.isEmpty()) {
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Professeur;
        masque.IdentifiantCAS = AIdentifiantCAS;
        if (!ressources->FIndexParGenreEtIdentifiantCAS->TrouverNumeros(masque, 2).empty())
            return;
    }
    if (Changer(r.IdentifiantCAS, AIdentifiantCAS))
        ressources->ModifierCS(ANumeroRessource, r);
}

IPtr<IResultat> TServiceRessource::EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauRessources,
                                                                TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierIdentifiantCAS(n, QString()); });
}

void TServiceRessource::MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = ressources->Get(ANumeroRessource);
    const uint64_t semaines = ADomaine.Masquee();
    const uint64_t avant = r.DomaineModifie.Masquee();
    const uint64_t apres = AAjout ? (avant | semaines) : (avant & ~semaines);
    if (apres == avant)
        return;
    r.DomaineModifie = TypeDomaine(apres | (r.DomaineModifie.FValeur & ~TypeDomaine::Masque));
    ressources->ModifierCS(ANumeroRessource, r);
}

} // namespace orv
