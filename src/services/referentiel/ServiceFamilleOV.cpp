// The family service: families, their kinds and the assignment of sub-families to elements.

#include "services/referentiel/ServiceFamilleOV.h"

#include "business/services/ResultatsServices.h"
#include "data/services/ServicesBase.h"
#include "data/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Exception.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cours/OperationCours.h"
#include "services/ressources/RefusService.h"
#include "services/cours/SuiviOperationsCours.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>

namespace orv {

namespace {

// Maintains families, the kinds of element each one applies to, and the relation records that
// place an element in a sub-family. A new relation is accepted only when its kind is among those
// of the sub-family's family. Single operations raise when refused; the table operations catch
// each exception, hand it to a collector with the caller's option, and return the collector's
// result. Changes to a course's assignments are signalled to the follow-up object, if one was set,
// within a named course operation. Deleting a family first clears its relations and sub-families.
constexpr auto OperationFamille = TypeOperationUtilisateur::TO_CoursFamille;

// Raised when the sub-family's family does not have the requested kind.
[[noreturn]] void RefuserContexte()
{
    Refuser<TResultatBaseContexteIncorrect>();
}

// Raised for a parent course, and for a kind that cannot be withdrawn because assignments still
// use it.
[[noreturn]] void RefuserModification()
{
    Refuser<TResultatBaseModificationElementImpossible>();
}

bool Contient(const std::vector<uint32_t>& ANumeros, uint32_t ANumero)
{
    return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

} // namespace

void TServiceFamille::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceFamille::IID);
}

// The follow-up is optional: until one is set, or after a null one is given, Signaler does
// nothing.
void TServiceFamille::DefinirSuivi(IPtr<ISuiviOperationsCours> ASuivi)
{
    FSuivi = std::move(ASuivi);
}

// Only courses are followed; for the other kinds the call has no effect, so callers need not test
// the kind themselves.
void TServiceFamille::Signaler(TypeGenreFamilles AGenre, uint32_t ANumeroElement)
{
    if (AGenre == TypeGenreFamilles::GF_Cours && FSuivi)
        FSuivi->SignalerOperationCours(OperationFamille, true, ANumeroElement);
}

void TServiceFamille::Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    TypeFamille f;
    // The record gets its initial values first, so the fields not set below keep them.
    familles->InitialiserArticle(f);
    f.Genres = AGenres;
    f.Nom = ANom;
    ANumero = familles->CreerCS(f);
}

// Makes every check before writing, so a refusal leaves the table unchanged. It does not name the
// course operation itself: both callers do so before calling it.
uint32_t TServiceFamille::AjouterRelation(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre, uint32_t ANumeroArticle)
{
    const TypeSousFamille sf = FBaseXiOV->XiSousFamille()->Get(ANumeroSousFamille);
    const TypeFamille f = FBaseXiOV->XiFamille()->Get(sf.NumeroFamille);
    if (!f.Genres.Contient(AGenre))
        RefuserContexte();
    // A parent course is placed through its children, which carry the classification.
    if (AGenre == TypeGenreFamilles::GF_Cours && FBaseXiOV->XiCours()->EstPere(ANumeroArticle))
        RefuserModification();
    TXiRelationFamille* relations = FBaseXiOV->XiRelationFamille();
    TypeRelationFamille r;
    relations->InitialiserArticle(r);
    r.NumeroElement = ANumeroArticle;
    r.GenreFamille = AGenre;
    // The family is taken from the sub-family, not from the caller, so the two always agree when a
    // relation is created. Storing it lets relations be looked up by family directly.
    r.NumeroFamille = sf.NumeroFamille;
    r.NumeroSousFamille = ANumeroSousFamille;
    const uint32_t n = relations->CreerCS(r);
    // Signalled after the creation, so a creation that raises announces nothing.
    Signaler(AGenre, ANumeroArticle);
    return n;
}

void TServiceFamille::AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                                 uint32_t ANumeroArticle, uint32_t& ANumeroCree)
{
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, OperationFamille);
    ANumeroCree = AjouterRelation(ANumeroSousFamille, AGenreFamille, ANumeroArticle);
}

// Green sub-families are assigned to each element, grey ones are left as they are, and the others
// are removed. With A grey, C green and an element in A and B, B goes, A stays and C is created. A
// green sub-family the element already has is removed and then created again.
IPtr<IResultat> TServiceFamille::AffecterSousFamillesElements(TypeGenreFamilles AGenreElements,
                                                              const TNumeros& ATableauArticles,
                                                              const TNumeros& ATableauSousFamillesCocheVerte,
                                                              const TNumeros& ATableauSousFamillesCocheGrise,
                                                              TOption AOption)
{
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, OperationFamille);
    TXiRelationFamille* relations = FBaseXiOV->XiRelationFamille();
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Modification, FBaseXiOV->XiSousFamille());
    // Only families that have the kind are examined, so a relation in another family is left
    // alone.
    const std::vector<uint32_t> familles = FBaseXiOV->XiFamille()->NumerosArticlesDuGenre(AGenreElements);
    for (uint32_t element : ATableauArticles) {
        // Every assignment of the element in a family of the kind goes, but the grey ones.
        const std::vector<uint32_t> siennes = relations->NumerosArticlesDElementNumeroEtGenre(element, AGenreElements);
        for (uint32_t famille : familles) {
            for (uint32_t r : siennes) {
                if (!relations->Existe(r))
                    continue;   // removed with an earlier family
                const TypeRelationFamille relation = relations->Get(r);
                if (relation.NumeroFamille != famille || Contient(ATableauSousFamillesCocheGrise, relation.NumeroSousFamille))
                    continue;
                try {
                    relations->DetruireCS(r);
                    Signaler(AGenreElements, element);
                } catch (Exception& e) {
                    // Failures are reported under the sub-family's number, since the collector is
                    // built on the sub-family table.
                    collecteur->TraiterException(e, relation.NumeroSousFamille, AOption);
                }
            }
        }
        for (uint32_t sf : ATableauSousFamillesCocheVerte) {
            try {
                (void)AjouterRelation(sf, AGenreElements, element);
            } catch (Exception& e) {
                collecteur->TraiterException(e, sf, AOption);
                continue;
            }
            // Only green assignments count as successes, once per element: two elements and three
            // green sub-families give up to six. Removals are not counted.
            collecteur->AjouterSucces(sf);
        }
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

// Copies each assignment of one element to another of the same kind. Assignments the new element
// already has are not removed.
void TServiceFamille::DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenre,
                                                   uint32_t ANumeroNouvelElement)
{
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, OperationFamille);
    // The copies share one transaction, so a failure part of the way through does not leave the
    // new element with only some of them.
    ExecuterDansTransaction(*this, true, [&] {
        TXiRelationFamille* relations = FBaseXiOV->XiRelationFamille();
        // Tested once before the loop, since the target element is the same for every copy.
        if (AGenre == TypeGenreFamilles::GF_Cours && FBaseXiOV->XiCours()->EstPere(ANumeroNouvelElement))
            RefuserModification();
        for (uint32_t n : relations->NumerosArticlesDElementNumeroEtGenre(ANumeroElementADupliquer, AGenre)) {
            TypeRelationFamille r = relations->Get(n);
            // Cleared so that the new record does not carry the ident of the one it was copied
            // from.
            r.Ident = 0;
            r.NumeroElement = ANumeroNouvelElement;
            relations->CreerCS(r);
            Signaler(AGenre, ANumeroNouvelElement);
        }
    });
}

// Asks for the right to modify first, then reads the whole record, changes one field and writes it
// back, so the other fields keep their values. ModifierPublication and ModifierProprietaire follow
// the same pattern.
void TServiceFamille::ModifierNom(uint32_t ANumero, const QString& ANom)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    VerifierModifiable(familles, ANumero);
    TypeFamille f = familles->Get(ANumero);
    f.Nom = ANom;
    familles->ModifierCS(ANumero, f);
}

void TServiceFamille::ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    VerifierModifiable(familles, ANumeroFamille);
    TypeFamille f = familles->Get(ANumeroFamille);
    f.EstPublie = AEstPublie;
    familles->ModifierCS(ANumeroFamille, f);
}

void TServiceFamille::ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    VerifierModifiable(familles, ANumeroFamille);
    TypeFamille f = familles->Get(ANumeroFamille);
    f.Proprietaire = ANumeroProprietaire;
    familles->ModifierCS(ANumeroFamille, f);
}

// Applies ModifierProprietaire to each family, so every one passes the same check. A refused
// family goes to the collector and is not counted as a success.
IPtr<IResultat> TServiceFamille::ModifierProprietaireTableau(const TNumeros& ATableauFamilles,
                                                             uint32_t ANumeroProprietaire, TOption AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Modification, FBaseXiOV->XiFamille());
    for (uint32_t n : ATableauFamilles) {
        try {
            ModifierProprietaire(n, ANumeroProprietaire);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

// Unlike the changes of name, publication and owner, this does not ask VerifierModifiable. Adding
// a kind that is already present leaves the set as it was.
void TServiceFamille::AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    TypeFamille f = familles->Get(ANumero);
    f.Genres.Inclure(AGenre);
    familles->ModifierCS(ANumero, f);
}

// Does not look for assignments of the kind that are still in use; ModifierGenres does so before
// calling it.
void TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    TypeFamille f = familles->Get(ANumeroFamille);
    f.Genres.Exclure(AGenre);
    familles->ModifierCS(ANumeroFamille, f);
}

// Compares both lists with the kinds the family had on entry and changes only what differs. With
// kinds {Matieres}, adding Matieres is ignored, and so is withdrawing Cours.
IPtr<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamilles& AGenresAjoutes,
                                                const TypeGenresFamilles& AGenresSoustraits, TOption AOption)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    const TypeFamille f = familles->Get(ANumeroFamille);
    TXiRelationFamille* relations = FBaseXiOV->XiRelationFamille();
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, familles);
    // Walks the kinds by rank, up to and including GF_Cours; a kind ranked after it would not be
    // visited.
    for (uint32_t rang = 0; rang <= uint32_t(TypeGenreFamilles::GF_Cours); ++rang) {
        const auto genre = static_cast<TypeGenreFamilles>(rang);
        // The two flags cannot both be true, as one needs the kind absent and the other present. A
        // kind given in both lists is therefore switched: added if absent, withdrawn if present.
        const bool ajoute = AGenresAjoutes.Contient(genre) && !f.Genres.Contient(genre);
        const bool retire = AGenresSoustraits.Contient(genre) && f.Genres.Contient(genre);
        if (!ajoute && !retire)
            continue;
        try {
            if (ajoute) {
                AjouterGenre(ANumeroFamille, genre);
            } else {
                // The subjects kind has a check of its own: it cannot be withdrawn from a family
                // that is not modifiable.
                if (genre == TypeGenreFamilles::GF_Matieres && !familles->EstModifiable(ANumeroFamille))
                    IPtr<IResultat>(CreerPartage<TResultatBaseModifArticleParDefautFamilles>(nullptr, familles))
                        ->DeclencherException();
                // One remaining assignment of this kind is enough to refuse the withdrawal;
                // assignments of the family's other kinds do not matter.
                for (uint32_t r : relations->NumerosArticlesDeFamilleNumero(ANumeroFamille))
                    if (relations->Get(r).GenreFamille == genre)
                        RefuserModification();
                EnleverGenre(ANumeroFamille, genre);
            }
        } catch (Exception& e) {
            collecteur->TraiterException(e, ANumeroFamille, AOption);
            continue;
        }
        // Recorded once per kind changed, always under the family's number: one kind added and one
        // withdrawn give two successes for the same family.
        collecteur->AjouterSucces(ANumeroFamille);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

// The common path for removing one assignment, used by the family deletion and by the other
// removal methods. Each call names its own course operation.
void TServiceFamille::EnleverRelation(uint32_t ANumeroRelation)
{
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, OperationFamille);
    TXiRelationFamille* relations = FBaseXiOV->XiRelationFamille();
    TXi::VerifierReference(relations, ANumeroRelation, false);
    // Read before the deletion, because the kind and the element to signal are known only from the
    // record.
    const TypeRelationFamille r = relations->Get(ANumeroRelation);
    Signaler(r.GenreFamille, r.NumeroElement);
    relations->DetruireCS(ANumeroRelation);
}

void TServiceFamille::Supprimer(uint32_t ANumeroFamille)
{
    TXiFamille* familles = FBaseXiOV->XiFamille();
    // Both checks come before the transaction, so a family that is refused here has lost none of
    // its relations or sub-families.
    VerifierSupprimable(familles, ANumeroFamille);
    TXi::VerifierReference(familles, ANumeroFamille, false);
    ExecuterDansTransaction(*this, true, [&] {
        // Relations go first, then sub-families, then the family, so no record is left pointing to
        // one already deleted. Going through EnleverRelation also signals the courses concerned.
        for (uint32_t r : FBaseXiOV->XiRelationFamille()->NumerosArticlesDeFamilleNumero(ANumeroFamille))
            EnleverRelation(r);
        const std::vector<uint32_t> sousFamilles = FBaseXiOV->XiSousFamille()->NumerosArticlesDeFamilleNumero(ANumeroFamille);
        // Sub-families are deleted through their own service, not straight from the table, and the
        // call is skipped when the family has none.
        if (!sousFamilles.empty())
            (void)DonnerServiceSousFamille(FListeProxies)
                ->SupprimerTableau(sousFamilles, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
        familles->DetruireCS(ANumeroFamille);
    });
}

// Each family is deleted by its own call to Supprimer, with its own checks, and a failure is
// recorded under that family's number.
IPtr<IResultat> TServiceFamille::SupprimerTableau(const TNumeros& ATableauFamilles, TOption AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, FBaseXiOV->XiFamille());
    for (uint32_t n : ATableauFamilles) {
        try {
            Supprimer(n);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

// Takes the numbers of the relations themselves, not those of elements or sub-families.
IPtr<IResultat> TServiceFamille::SupprimerTableauRelationsFamille(const TNumeros& ATableauRelationsFamilles,
                                                                  TOption AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, FBaseXiOV->XiRelationFamille());
    for (uint32_t n : ATableauRelationsFamilles) {
        try {
            EnleverRelation(n);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

void TServiceFamille::EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                                 uint32_t ANumeroArticle)
{
    const TypeSousFamille sf = FBaseXiOV->XiSousFamille()->Get(ANumeroSousFamille);
    // Tested before the search, so a kind foreign to the family is refused as a wrong context and
    // not as a missing assignment.
    if (!FBaseXiOV->XiFamille()->Get(sf.NumeroFamille).Genres.Contient(AGenreFamille))
        RefuserContexte();
    // Element, family, kind and sub-family together identify the relation to remove.
    const uint32_t r = FBaseXiOV->XiRelationFamille()->NumeroArticleDElementFamilleGenreEtSousFamille(
        ANumeroArticle, sf.NumeroFamille, AGenreFamille, ANumeroSousFamille);
    EnleverRelation(r);   // 0 raises: no such assignment
}

// Removes the element's assignments of one kind, family by family. An exception abandons the rest
// of that family's relations, and the family is then not counted as a success.
IPtr<IResultat> TServiceFamille::EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille,
                                                                    uint32_t ANumeroArticle, TOption AOption)
{
    TXiRelationFamille* relations = FBaseXiOV->XiRelationFamille();
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, relations);
    // Read once before any removal, hence the existence test before each relation is read again.
    const std::vector<uint32_t> siennes = relations->NumerosArticlesDElementNumeroEtGenre(ANumeroArticle, AGenreFamille);
    for (uint32_t famille : FBaseXiOV->XiFamille()->NumerosArticlesDuGenre(AGenreFamille)) {
        try {
            for (uint32_t r : siennes)
                if (relations->Existe(r) && relations->Get(r).NumeroFamille == famille)
                    EnleverRelation(r);
        } catch (Exception& e) {
            collecteur->TraiterException(e, famille, AOption);
            continue;
        }
        // A family counts as a success even when the element had nothing in it: with five families
        // of the kind and assignments in two, five successes are recorded.
        collecteur->AjouterSucces(famille);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace orv
