/*
 * Checks one table in two passes that each build a text report and return it as an error, or an
 * empty pointer when the report stayed empty. The reference pass looks up a corrector by field for
 * broken references; the rules pass runs article verifications over the walk, then table
 * verifications. Verifications and correctors must be registered before a pass, which reads the
 * collections as they stand. A stop on error travels back to the caller through the option object,
 * while CorrigerUnitaireAvec chains both passes and nests their reports.
 */
#include "data/verification/VerificateurTable.h"

#include "core/objet/Messages.h"
#include "core/trace/Tracable.h"
#include "data/verification/EntreeUtilisateur.h"
#include "data/verification/Messages.h"
#include "data/xi/Referencement.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {

// Whether a walk over the articles gives way to the user after article n: every 150 numbers,
// when input came (the notice is then taken), unless the run corrects or was asked by the user.
bool CederALUtilisateurApresArticle(uint32_t ANumero, TypeOptionsVerification AOptions)
{
    // The sum is made on 64 bits, since 4294967295 + 1 on 32 bits would wrap to 0, a multiple of
    // 150. Article 149 qualifies (150 % 150 = 0). PrendreEntreeUtilisateur stays last because it
    // consumes the notice: a run that may not give way must leave it pending.
    return (uint64_t(ANumero) + 1) % 150 == 0 && !AOptions.Contient(TypeOptionVerification::OV_AvecCorrection)
           && !AOptions.Contient(TypeOptionVerification::OV_InvocationManuelle) && PrendreEntreeUtilisateur();
}

} // namespace

// Both pointers are borrowed, so the base and the table must outlive the verifier. A null table is
// accepted: the passes then answer nothing.
TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj)
    : FBaseXi(ABaseXi), FXiObj(AXiObj)
{
}

TVerificateurTable::~TVerificateurTable() = default;

void TVerificateurTable::Initialiser()
{
    // Emptying first lets a verifier be initialised again; otherwise its correctors would meet
    // their earlier selves and raise the duplicate error.
    FCorrecteursArticles.reset();
    FVerificateursArticles.clear();
    FVerificateursTable.clear();
}

QString TVerificateurTable::ClassXi() const
{
    return FXiObj ? FXiObj->ClassType().Nom() : QString();
}

QString TVerificateurTable::NomVerificateur() const
{
    return NomDeClasse(this);
}

void TVerificateurTable::AjouterVerificationArticle(Possede<TVerificationArticle> AVerification)
{
    if (!AVerification)
        return;
    // Binding comes before storage, so a verification found in the list already knows its base and
    // table.
    AVerification->Init(FBaseXi, FXiObj);
    FVerificateursArticles.push_back(std::move(AVerification));
}

void TVerificateurTable::AjouterVerificationTable(Possede<TVerificationTable> AVerification)
{
    if (!AVerification)
        return;
    AVerification->Init(FBaseXi, FXiObj);
    FVerificateursTable.push_back(std::move(AVerification));
}

void TVerificateurTable::AjouterVerificationUnitaire(Possede<TVerificationUnitaire> AVerification)
{
    // Ownership is released only once the cast has succeeded, and is taken up again at once. When
    // neither cast matches, AVerification still owns the object and destroys it on return; a null
    // one fails both casts.
    if (auto* a = dynamic_cast<TVerificationArticle*>(AVerification.get())) {
        AVerification.release();
        AjouterVerificationArticle(Possede<TVerificationArticle>(a));
    } else if (auto* t = dynamic_cast<TVerificationTable*>(AVerification.get())) {
        AVerification.release();
        AjouterVerificationTable(Possede<TVerificationTable>(t));
    }
}

void TVerificateurTable::DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur)
{
    // Initialiser has to succeed before Champ is asked for the key. A corrector that refuses the
    // table is dropped without an error.
    if (!ACorrecteur || !ACorrecteur->Initialiser(FBaseXi, FXiObj))
        return;
    if (!FCorrecteursArticles)
        FCorrecteursArticles = FairePossede<QHash<TInfoChamp*, IPtr<ICorrecteurArticle>>>();
    TInfoChamp* champ = ACorrecteur->Champ();
    // QHash::insert would silently replace the first corrector, hence the test before it.
    if (FCorrecteursArticles->contains(champ))
        throw EListError(QString::fromUtf8(MsgDoublonsNonAutorises));
    FCorrecteursArticles->insert(champ, ACorrecteur);
}

IPtr<IErreur> TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions,
                                                         TArticlesEnErreur* AArticlesEnErreur)
{
    if (!AOptions || !FXiObj)
        return {};
    const TypeOptionsVerification options = AOptions->OptionsVerification();
    QString rapport;
    std::vector<uint32_t> enErreur;
    // A copy: corrections may delete articles.
    const std::vector<uint32_t> numeros = FXiObj->NumerosArticles();
    for (uint32_t n : numeros) {
        const TArticleXi_* article = FXiObj->GetArticle_Untyped(n);
        // The number comes from the copy, so an earlier correction may have removed its article.
        if (!article)
            continue;
        const QList<TReferencement*> invalides = TSetupXiCS::ListeReferencesInvalides(FXiObj, FXiObj->Contenu(article));
        if (invalides.isEmpty())
            continue;
        // Recorded before any correction: an article repaired below still counts as being in error
        // for the caller's list.
        enErreur.push_back(n);
        // The heading is written with the first faulty article only, so an empty report means that
        // no broken reference was found.
        if (rapport.isEmpty())
            rapport = Format(verification::MsgEnteteTable(), {ClassXi()});
        rapport += Format(verification::MsgLigneArticle(), {n})
                   + TSetupXiCS::MessageReferencementsInvalides(invalides, false) + QStringLiteral("\r\n");
        // The stop is tested before the corrections and therefore wins when both options are set.
        if (options.Contient(TypeOptionVerification::OV_ArretSurErreur)) {
            AOptions->SetStopperVerifications(true);
            break;
        }
        if (!options.Contient(TypeOptionVerification::OV_AvecCorrection) || !FCorrecteursArticles)
            continue;
        for (TReferencement* r : invalides) {
            // For a field without a corrector, value gives an empty pointer; the reference stays
            // reported but uncorrected.
            const IPtr<ICorrecteurArticle> correcteur = FCorrecteursArticles->value(r->Champ());
            if (!correcteur)
                continue;
            try {
                const IPtr<IErreur> resultat = correcteur->Corriger(n);
                rapport += Format(verification::MsgLigneCorrection(),
                                  {r->ToString(), resultat ? resultat->GetStrMessage() : QString()})
                           + QStringLiteral("\r\n");
            } catch (const Exception& e) {
                // A failing corrector costs one report line; the loop goes on with the next
                // reference.
                rapport += Format(verification::MsgLigneExceptionCorrection(), {r->ToString(), e.Message()})
                           + QStringLiteral("\r\n");
            }
            // The corrector may have deleted the article, and its remaining references then have
            // nothing left to correct.
            if (!FXiObj->Existe(n))
                break;
        }
    }
    // An article list is created only when there is something to put in it, so a table without
    // errors gets no key. Sorting and removing duplicates matter because VerifierSpecifiques
    // searches the list by bisection: {2, 4} joined with {3, 4} becomes {2, 3, 4}.
    if (AArticlesEnErreur && !enErreur.empty()) {
        std::vector<uint32_t>& liste = (*AArticlesEnErreur)[ClassXi()];
        liste.insert(liste.end(), enErreur.begin(), enErreur.end());
        std::sort(liste.begin(), liste.end());
        liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    }
    if (rapport.isEmpty())
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(rapport));
}

IPtr<IErreur> TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                                      const std::vector<uint32_t>* AArticlesEnErreur,
                                                      uint32_t* AReprise)
{
    // The start is read before the reset to 0, so every early return below reports a finished
    // walk.
    const uint32_t depart = AReprise ? *AReprise : 0;
    if (AReprise)
        *AReprise = 0;
    if (!AOptions || !FXiObj || (FVerificateursArticles.empty() && FVerificateursTable.empty()))
        return {};
    const TypeOptionsVerification options = AOptions->OptionsVerification();
    if (options.EstVide())
        return {};
    const bool arretSurErreur = options.Contient(TypeOptionVerification::OV_ArretSurErreur);
    // The rules work on their own option object, which keeps a stop meant for one article away
    // from the caller's flag.
    IPtr<TOptionsVerificationArticle> optionsArticle(CreerPartage<TOptionsVerificationArticle>(options));
    QString rapport;
    bool arretComplet = false;

    if (!FVerificateursArticles.empty()) {
        const QString nomVerificateur = NomVerificateur();
        const std::vector<uint32_t> numeros = FXiObj->NumerosArticles();
        for (uint32_t n : numeros) {
            // Skips what an earlier piece of the walk covered, and articles that a rule deleted
            // since the list was taken.
            if (n < depart || !FXiObj->Existe(n))
                continue;
            if (AArticlesEnErreur && std::binary_search(AArticlesEnErreur->begin(), AArticlesEnErreur->end(), n)) {
                // This line alone makes the report non-empty, so a skipped article yields an error
                // even if no rule fails.
                rapport += Format(verification::MsgArticleNonVerifie(), {nomVerificateur, n}) + QStringLiteral("\r\n");
            } else {
                // The flag is lowered for each article: a stop ends the remaining rules of that
                // article, and the whole run only under OV_ArretSurErreur.
                optionsArticle->SetStopperVerifications(false);
                for (const auto& v : FVerificateursArticles) {
                    TVerificationArticles::VerifierLArticleNumero(v.get(), n, optionsArticle.get(), rapport);
                    if (optionsArticle->GetStopperVerifications()) {
                        arretComplet = arretSurErreur;
                        break;
                    }
                }
                if (arretComplet)
                    break;
                // A rule can end the article walk this way; arretComplet stays false, unlike for a
                // stop on error.
                if (!optionsArticle->VerifierArticleSuivant)
                    break;
            }
            if (CederALUtilisateurApresArticle(n, options)) {
                // On the last number nothing is left to resume, so AReprise stays 0 and the table
                // rules are not put off. After article 149 of 320 it becomes 150, and arretComplet
                // holds them back.
                if (AReprise && n != numeros.back()) {
                    *AReprise = n + 1;
                    arretComplet = true;
                }
                break;
            }
        }
    }

    if (!arretComplet) {
        for (const auto& v : FVerificateursTable) {
            optionsArticle->NumeroCorrection = 0;
            optionsArticle->VerifierCorrection = true;
            // Tests, corrects and tests again until the rule finds nothing. A rule that its
            // correction cannot satisfy has to clear VerifierCorrection or raise the stop flag to
            // leave the loop.
            while (optionsArticle->VerifierCorrection && !optionsArticle->GetStopperVerifications()) {
                IPtr<IErreur> erreur = v->Tester(optionsArticle.get());
                if (!erreur)
                    break;
                TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(rapport, erreur);
                if (arretSurErreur) {
                    optionsArticle->SetStopperVerifications(true);
                    break;
                }
                if (options.Contient(TypeOptionVerification::OV_AvecCorrection)) {
                    // Counted before the call, so the first correction sees 1.
                    ++optionsArticle->NumeroCorrection;
                    IPtr<IErreur> correction = v->Corriger(optionsArticle.get());
                    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(rapport, correction);
                } else {
                    // Without a correction a new test would find the same error again, so one
                    // round is enough.
                    optionsArticle->VerifierCorrection = false;
                }
            }
            if (optionsArticle->GetStopperVerifications() && arretSurErreur)
                break;
        }
    }

    // Only a stop on error is passed on to the caller.
    if (arretSurErreur && optionsArticle->GetStopperVerifications())
        AOptions->SetStopperVerifications(true);
    if (rapport.isEmpty())
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(rapport));
}

IPtr<IErreur> TVerificateurTable::CorrigerUnitaireAvec(std::vector<Possede<TVerificationUnitaire>> AVerifications)
{
    const IPtr<IOptionsVerification> options = CreerOptionsVerification(
        {TypeOptionVerification::OV_AvecCorrection, TypeOptionVerification::OV_AvecMessage,
         TypeOptionVerification::OV_InvocationManuelle});
    for (auto& v : AVerifications)
        AjouterVerificationUnitaire(std::move(v));
    // No error list is asked for, so the rules also run on articles whose references were broken,
    // whether corrected or not.
    IPtr<IErreur> r = VerifierReferencements(options.get(), nullptr);
    if (r) {
        const IPtr<IErreur> r2 = VerifierSpecifiques(options.get(), nullptr);
        // The rules' report goes under the reference report when there is one; otherwise it takes
        // its place below the summary.
        AjouterSousErreur(r2.get(), r, verification::MsgCorrigerUnitaire() + NomVerificateur());
    } else {
        r = VerifierSpecifiques(options.get(), nullptr);
    }
    IPtr<IErreur> resultat;
    AjouterSousErreur(r.get(), resultat, verification::MsgResumeCorrections());
    return resultat;
}

} // namespace orv
