// The subject service: creation, the fields of a subject, deletion with its cascade.

#include "services/referentiel/ServiceMatiereOV.h"

#include "business/programmes/ServicesProgrammes.h"
#include "business/services/ResultatsServices.h"
#include "data/acces/ServiceRessource.h"
#include "data/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "platform/rtl/Exception.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "users/base/DroitsFonctionnels.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <functional>

namespace orv {

namespace {

// The text of the key, or the French text when the language has none.
QString TexteOuDefaut(QStringView ACle, const QString& ADefaut)
{
    return TxtOuDefaut(ACle, ADefaut);
}

// The two special subjects need no incompatibility with themselves.
bool EstMatiereSpeciale(const QString& ALibelle)
{
    // The label is compared exactly, case and accents included, with the text of the dictionary or
    // its French default. A special subject created under any other spelling is treated as an
    // ordinary one.
    return ALibelle == TexteOuDefaut(u"SupMatiereRéservationSalles", QStringLiteral("Réservation de salles")) ||
           ALibelle == TexteOuDefaut(u"SupMatiereMatiereAPreciser", QStringLiteral("Matière à preciser"));
}

// Each element in order, each failure to the collector; no enclosing transaction.
IPtr<IResultat> ParElement(ITableArticlesXi* ATable, TypeGenreOperationTableau AGenre, const std::vector<uint32_t>& ANumeros,
                           TypeOptionOperationTableau AOption, const std::function<IPtr<IResultat>(uint32_t)>& AElement)
{
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(AGenre, ATable);
    // Numbers are taken as given: a number present twice is processed twice, and an empty array
    // goes straight to the final result.
    for (uint32_t n : ANumeros) {
        IPtr<IResultat> propre;
        try {
            // An element can fail in two ways: by raising, or by returning a result of its own. A
            // null result means plain success.
            propre = AElement(n);
        } catch (Exception& e) {
            // The option goes along with the exception, so the collector decides whether the loop
            // goes on. When it returns normally, the element is recorded as handled and the next
            // one starts.
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        if (propre)
            collecteur->TraiterResultat(propre.get(), n, AOption);
        else
            collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace

void TServiceMatiere::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceMatiere::IID);
}

void TServiceMatiere::Creer(const QString& ACode, const QString& ALibelle, uint32_t& ANumeroCree)
{
    // The right is checked before the transaction opens, so a user without it causes no write.
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::CreationDeMatiere);
    // The subject and its incompatibility are created in one transaction: if the second step
    // raises, the subject must not remain without it.
    ExecuterDansTransaction(*this, true, [&] {
        TXiMatiere* matieres = FBaseXiOV->XiMatiere();
        TypeMatiere m;
        matieres->InitialiserArticle(m);
        m.CodeMatiere = ACode;
        m.Libelle = ALibelle;
        // The output number is set before the incompatibility step, so it may already hold a value
        // when the call raises. Callers should use it only after a normal return.
        ANumeroCree = matieres->CreerCS(m);
        if (!EstMatiereSpeciale(m.Libelle)) {
            uint32_t incompatibilite = 0;
            // The same number is passed twice, which makes the subject incompatible with itself:
            // subject 12 gives the pair 12 and 12. The number of the new relation is not needed
            // afterwards.
            DonnerServiceOV<IServiceIncompatibiliteMatieres>(FListeProxies)->Creer(ANumeroCree, ANumeroCree, incompatibilite);
        }
    });
}

uint32_t TServiceMatiere::Creer(const QString& ALibelle, const QString& ACodeMatiere)
{
    uint32_t n = 0;
    // This overload takes the label first and the code second, the reverse of the other one. Both
    // are strings, so the compiler would not notice a swap.
    Creer(ACodeMatiere, ALibelle, n);
    return n;
}

namespace {

// The right, the default article, read, change, write.
template <class F>
void ModifierMatiere(TServiceOV& AService, uint32_t ANumero, F&& AChanger)
{
    // The single field methods below share this path, so the right and the modifiable check are
    // applied the same way for each of them. Both come before the record is read.
    VerifierDroit(AService.Droits(), &TypeDroitsFonctionnels::ModificationDeMatiere);
    TXiMatiere* matieres = AService.BaseXiOV()->XiMatiere();
    AService.VerifierModifiable(matieres, ANumero);
    TypeMatiere m = matieres->Get(ANumero);
    // The callback works on a local copy and its return value decides the write. Returning false,
    // or raising, leaves the table untouched.
    if (AChanger(m))
        matieres->ModifierCS(ANumero, m);
}

} // namespace

void TServiceMatiere::ModifierChampsImportation(uint32_t ANumeroMatiere, const QString& ACode, const QString& ALibelle,
                                                const QString& ALibelleLong, uint32_t AMaxHeuresJour,
                                                uint32_t AMaxHeuresHebdo, const QString& AIdentifiant)
{
    // The six fields go out in a single write, whatever their previous values, instead of one
    // write per field.
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.CodeMatiere = ACode;
        m.Libelle = ALibelle;
        m.NomComplet = ALibelleLong;
        m.MaxHeuresJour = AMaxHeuresJour;
        m.MaxHeuresHebdo = AMaxHeuresHebdo;
        m.Identifiant = AIdentifiant;
        return true;
    });
}

void TServiceMatiere::ModifierCode(uint32_t ANumeroMatiere, const QString& ACode)
{
    // The result of Changer decides the write, unlike the callbacks that return true and write
    // each time. The label and the full name follow the same pattern.
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) { return Changer(m.CodeMatiere, ACode); });
}

void TServiceMatiere::ModifierLibelle(uint32_t ANumeroMatiere, const QString& ALibelle)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) { return Changer(m.Libelle, ALibelle); });
}

void TServiceMatiere::ModifierNomComplet(uint32_t ANumeroMatiere, const QString& ANomComplet)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) { return Changer(m.NomComplet, ANomComplet); });
}

void TServiceMatiere::ModifierIdentifiant(uint32_t ANumeroMatiere, const QString& AIdentifiant)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        // An empty identifier skips the search, so any number of subjects may have none.
        // EffacerIdentifiantTableau relies on this to clear several subjects in a row.
        if (!AIdentifiant.isEmpty()) {
            // Through the identifiers' index rather than every subject: an import gives each of
            // thousands of subjects its identifier. The index may match more loosely than the
            // stored text; the identifier is compared exactly.
            TXiMatiere* matieres = FBaseXiOV->XiMatiere();
            TypeMatiere masque;
            // Only the identifier of the mask is filled in, as it is the value searched for in the
            // index.
            masque.Identifiant = AIdentifiant;
            // The subject itself is skipped, so giving it the identifier it already has is
            // accepted. If subject 7 holds X, setting X on 7 passes while setting X on 9 is
            // refused, before any write.
            for (uint32_t autre : matieres->FIndexParIdentifiant->TrouverNumeros(masque, 1))
                if (autre != ANumeroMatiere && matieres->Get(autre).Identifiant == AIdentifiant)
                    Refuser<TResultatBaseIdentifiantDejaAffecte>();
        }
        m.Identifiant = AIdentifiant;
        return true;
    });
}

void TServiceMatiere::ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff)
{
    // This callback and those of the limits, colour, publication, printing and owner return true
    // without comparing, so the record is written even when the value stays the same.
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.CoeffCCCA = ACoeff;
        return true;
    });
}

void TServiceMatiere::ModifierMaxHeuresJour(uint32_t ANumeroMatiere, uint32_t AMaxHeuresJour)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.MaxHeuresJour = AMaxHeuresJour;
        return true;
    });
}

void TServiceMatiere::ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, uint32_t AMaxHeuresHebdo)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.MaxHeuresHebdo = AMaxHeuresHebdo;
        return true;
    });
}

void TServiceMatiere::ModifierCouleur(uint32_t ANumeroMatiere, int32_t ACouleur)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.CouleurMatiere = ACouleur;
        return true;
    });
}

void TServiceMatiere::ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.EstPublie = AEstPublie;
        return true;
    });
}

void TServiceMatiere::ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.NonImprimable = ANonImprimable;
        return true;
    });
}

void TServiceMatiere::ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANumeroCopieUtilisateur)
{
    ModifierMatiere(*this, ANumeroMatiere, [&](TypeMatiere& m) {
        m.Proprietaire = ANumeroCopieUtilisateur;
        return true;
    });
}

IPtr<IResultat> TServiceMatiere::ModifierMHJDuTableau(const TNumeros& ATableauMatieres, uint32_t AMaxHeuresJour,
                                                      TOption AOption)
{
    // The array methods go through the single-subject method, so the right and the modifiable
    // check are repeated for each number and a refusal counts against that number. For 4, 5 and 6
    // with 5 refused, and an option that continues, 4 and 6 are changed and 5 is reported.
    return ParElement(FBaseXiOV->XiMatiere(), TypeGenreOperationTableau::Modification, ATableauMatieres, AOption,
                      [&](uint32_t n) { ModifierMaxHeuresJour(n, AMaxHeuresJour); return IPtr<IResultat>(); });
}

IPtr<IResultat> TServiceMatiere::ModifierMHHDuTableau(const TNumeros& ATableauMatieres, uint32_t AMaxHeuresHebdo,
                                                      TOption AOption)
{
    return ParElement(FBaseXiOV->XiMatiere(), TypeGenreOperationTableau::Modification, ATableauMatieres, AOption,
                      [&](uint32_t n) { ModifierMaxHeuresHebdo(n, AMaxHeuresHebdo); return IPtr<IResultat>(); });
}

IPtr<IResultat> TServiceMatiere::ModifierCouleurTableau(const TNumeros& ATableauMatieres, int32_t ACouleur, TOption AOption)
{
    // The lambda returns an empty result because the single-subject method reports failure only by
    // raising; ParElement then counts the number as a success.
    return ParElement(FBaseXiOV->XiMatiere(), TypeGenreOperationTableau::Modification, ATableauMatieres, AOption,
                      [&](uint32_t n) { ModifierCouleur(n, ACouleur); return IPtr<IResultat>(); });
}

IPtr<IResultat> TServiceMatiere::ModifierPublicationTableau(const TNumeros& ATableauMatieres, bool AEstPublie,
                                                            TOption AOption)
{
    return ParElement(FBaseXiOV->XiMatiere(), TypeGenreOperationTableau::Modification, ATableauMatieres, AOption,
                      [&](uint32_t n) { ModifierPublication(n, AEstPublie); return IPtr<IResultat>(); });
}

IPtr<IResultat> TServiceMatiere::ModifierProprioTableau(const TNumeros& ATableauMatieres,
                                                        uint32_t ANumeroCopieUtilisateur, TOption AOption)
{
    return ParElement(FBaseXiOV->XiMatiere(), TypeGenreOperationTableau::Modification, ATableauMatieres, AOption,
                      [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); return IPtr<IResultat>(); });
}

IPtr<IResultat> TServiceMatiere::EffacerIdentifiantTableau(const TNumeros& ATableauMatieres, TOption AOption)
{
    // Clearing is a change to the empty identifier, so it needs the modification right like any
    // other change and never meets the duplicate refusal.
    return ParElement(FBaseXiOV->XiMatiere(), TypeGenreOperationTableau::Modification, ATableauMatieres, AOption,
                      [&](uint32_t n) { ModifierIdentifiant(n, QString()); return IPtr<IResultat>(); });
}

IPtr<IResultat> TServiceMatiere::Supprimer(uint32_t ANumeroMatiere)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::SuppressionDeMatiere);
    TXiMatiere* matieres = FBaseXiOV->XiMatiere();
    // A subject that does not exist, that its table keeps, that a course teaches or that the
    // history of an answered booking request names stays, refused before anything is touched.
    if (!matieres->Existe(ANumeroMatiere) || !matieres->EstSupprimable(ANumeroMatiere) ||
        !FBaseXiOV->XiCours()->NumerosArticlesDeMatiereNumero(ANumeroMatiere).empty() ||
        FBaseXiOV->XiDemandeReservationHistoriqueCours()->IlExisteAuMoinsUneMatiere(ANumeroMatiere))
        Refuser<TResultatBaseSuppressionElementImpossible>();
    VerifierSupprimable(matieres, ANumeroMatiere);

    // Stays null unless the subject has incompatibilities to remove; only that step fills it.
    IPtr<IResultat> resultat;
    // From here on the steps touch several tables through other services. They share this
    // transaction so that a failure late in the cascade also takes back the earlier removals.
    const IPtr<ITransactionBase> t = CreerTransaction(false);
    try {
        // The programme associations that name the subject; one that fails is left for the next.
        TXiRelationProgrammeRessource* associations = FBaseXiOV->XiRelationProgrammeRessource();
        const std::vector<uint32_t> lignes = associations->NumerosArticlesDeMatiereNumero(ANumeroMatiere);
        if (!lignes.empty()) {
            const IPtr<IServiceProgramme> programmes = DonnerServiceOV<IServiceProgramme>(FListeProxies);
            for (uint32_t ligne : lignes) {
                // The list of rows was taken before the loop, and removing one association may
                // take other rows with it, so each row is checked again before it is read.
                if (!associations->Existe(ligne))
                    continue;
                try {
                    // A failure here does not stop the deletion: the exception is absorbed inside
                    // the loop and the outer handler never sees it.
                    programmes->EnleverLeServiceAssocieI(associations->Get(ligne).IdentRPR);
                } catch (Exception&) {
                }
            }
        }
        // The numbers are gathered first and deleted afterwards, so the relation table is not
        // changed while its numbers are being walked.
        std::vector<uint32_t> incompatibilites;
        TXiRelationMatieres* relations = FBaseXiOV->XiRelationMatieres();
        for (uint32_t r : relations->NumerosArticles())
            if (relations->Get(r).NumeroMatiere1 == ANumeroMatiere)
                incompatibilites.push_back(r);
        // The returned result is kept rather than tested here: the cascade goes on, and the result
        // is used at the end to settle the transaction and to inform the caller.
        if (!incompatibilites.empty())
            resultat = DonnerServiceOV<IServiceIncompatibiliteMatieres>(FListeProxies)
                           ->SupprimerTableau(incompatibilites, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
        // This refusal comes after associations and incompatibilities may have been removed. It
        // raises inside the try block, so the rollback below restores them.
        if (!FBaseXiOV->XiMatiereCursus()->NumerosArticlesDeMatiereNumero(ANumeroMatiere).empty())
            Refuser<TResultatBaseElementAffecteAAutreElement>();
        (void)DonnerServiceFamille(FListeProxies)
            ->EnleverSousFamillesAElementDuGenre(TypeGenreFamilles::GF_Matieres, ANumeroMatiere,
                                                 TypeOptionOperationTableau::OOT_AnnulerSiErreur);
        TXiRelationRessourceMatiere* liens = FBaseXiOV->XiRelationRessourceMatiere();
        // The link numbers are read before the loop because the calls below remove links of this
        // same subject.
        const std::vector<uint32_t> siens = liens->NumerosArticlesDeMatiereNumero(ANumeroMatiere);
        if (!siens.empty()) {
            const IPtr<IServiceRessource> ressources = DonnerServiceOV<IServiceRessource>(FListeProxies);
            for (uint32_t l : siens) {
                // A local copy of the link supplies the three arguments, so they do not depend on
                // the record while the resource service removes it.
                const TypeRelationRessourceMatiere lien = liens->Get(l);
                ressources->EnleverMatiere(lien.NumeroRessource, uint8_t(lien.GenreRessource), lien.NumeroMatiere);
            }
        }
        // The subject goes last, once the records that refer to it have been dealt with; the
        // services called above still find it while they work.
        matieres->DetruireCS(ANumeroMatiere);
    } catch (...) {
        // Catches everything, not only Exception, so that no failure leaves the transaction open.
        // The rethrow lets SupprimerTableau record an Exception against this subject.
        t->Rollback();
        throw;
    }
    // A step may report errors in its result without raising, so reaching this point does not
    // settle the commit: the result is consulted as well.
    CommitOuRollbackSelonResultat(t.get(), resultat.get());
    return resultat;
}

IPtr<IResultat> TServiceMatiere::SupprimerTableau(const TNumeros& ATableauMatieres, TOption AOption)
{
    // Each subject has its own transaction inside Supprimer, so a subject that fails does not undo
    // those deleted before it. Its result is passed on, which lets ParElement tell a reported
    // error from a success.
    return ParElement(FBaseXiOV->XiMatiere(), TypeGenreOperationTableau::Suppression, ATableauMatieres, AOption,
                      [&](uint32_t n) { return Supprimer(n); });
}

} // namespace orv
