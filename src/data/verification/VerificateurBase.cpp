/*
 * Checks an in-memory base in two phases, references then rules of the trade, by walking its
 * tables and asking the verifier registered for each table's class. The first phase fills a list
 * of articles in error, which the second uses to skip them. A run that may give way keeps its
 * phase, table and article in FReprise, so that the next such run carries on from there; other
 * runs work on a local state. In Verifier, a problem found by a resumable run discards its
 * position, and any problem switches background checking off.
 */
#include "data/verification/VerificateurBase.h"

#include "core/trace/Tracable.h"
#include "data/basexi/BaseXi.h"
#include "data/verification/EntreeUtilisateur.h"
#include "data/verification/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

#include <utility>

namespace orv {

namespace {

// Whether a run may give way to the user: it neither corrects nor was asked by the user.
bool PeutCederALUtilisateur(TypeOptionsVerification AOptions)
{
    // {OV_AvecMessage} may give way; {OV_AvecMessage, OV_AvecCorrection} may not.
    return !AOptions.Contient(TypeOptionVerification::OV_AvecCorrection)
           && !AOptions.Contient(TypeOptionVerification::OV_InvocationManuelle);
}

} // namespace

TVerificateurBase::TVerificateurBase(TBaseXi* ABaseXi, TypeOptionsVerification AOptionsTacheDeFond,
                                     IInterface* AConteneur)
    : TCustomVerifiable(AOptionsTacheDeFond, AConteneur), FBaseXi(ABaseXi)
{
}

TVerificateurBase::~TVerificateurBase() = default;

void TVerificateurBase::AfterConstruction()
{
    // Declared here and not in the constructor, where a virtual call would not yet reach the
    // derived class's override. The hook that follows can count on the verifiers being registered.
    DeclarerVerificateursTables();
    ApresDeclarationVerificateurs();
    TCustomVerifiable::AfterConstruction();
}

void TVerificateurBase::AjouterVerificateurTable(Possede<TVerificateurTable> AVerificateur)
{
    if (!AVerificateur)
        return;
    // The key is read before ownership moves on the next line. It must equal the table's
    // ClassType().Nom(), which VerificateurDe looks up; under another name the walks would skip
    // the table.
    const QString cle = AVerificateur->ClassXi();
    FDictionnaireVerificateurTable[cle] = std::move(AVerificateur);
}

TVerificateurTable* TVerificateurBase::VerificateurDe(const TXiClientServeur_* ATable) const
{
    if (!ATable)
        return nullptr;
    const auto it = FDictionnaireVerificateurTable.find(ATable->ClassType().Nom());
    return it == FDictionnaireVerificateurTable.end() ? nullptr : it->second.get();
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* ATable) const
{
    if (TVerificateurTable* v = VerificateurDe(ATable))
        return v;
    // A null table ends here too, with an empty name in the message. The walks call VerificateurDe
    // instead, because a table without a verifier is normal for them.
    throw EListError(Format(verification::MsgAucunVerificateur(), {ATable ? ATable->ClassType().Nom() : QString()}));
}

IPtr<IErreur> TVerificateurBase::Referencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                                TReprise* AReprise, bool& ACede)
{
    ACede = false;
    IPtr<IErreur> resultat;
    if (!AOptions || !FBaseXi)
        return resultat;
    const TypeOptionsVerification options = AOptions->OptionsVerification();
    for (int32_t i = AReprise ? AReprise->IndiceTable : 0; i < FBaseXi->NombreTables(); ++i) {
        TVerificateurTable* v = VerificateurDe(FBaseXi->Table(i));
        if (!v)
            continue;
        const IPtr<IErreur> r = v->VerifierReferencements(AOptions, AArticlesEnErreur);
        AjouterSousErreur(r.get(), resultat, verification::MsgProblemesReferencements());
        // Tested before the user's input, so a stop on error leaves ACede false and does not take
        // the input.
        if (r && options.Contient(TypeOptionVerification::OV_ArretSurErreur))
            break;
        // The order of the two tests matters: PrendreEntreeUtilisateur consumes the input, so a
        // run that may not give way must leave it pending.
        if (PeutCederALUtilisateur(options) && PrendreEntreeUtilisateur()) {
            ACede = true;
            // Table i is finished, so the next run begins after it. If it was the last of 2
            // tables, 2 is stored: the next walk has nothing left, ACede stays false and Verifier
            // moves to the second phase.
            if (AReprise)
                AReprise->IndiceTable = i + 1;
            break;
        }
    }
    return resultat;
}

IPtr<IErreur> TVerificateurBase::Specifiques(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                             TReprise* AReprise, bool& ACede)
{
    ACede = false;
    IPtr<IErreur> resultat;
    if (!AOptions || !FBaseXi)
        return resultat;
    const TypeOptionsVerification options = AOptions->OptionsVerification();
    for (int32_t i = AReprise ? AReprise->IndiceTable : 0; i < FBaseXi->NombreTables(); ++i) {
        TVerificateurTable* v = VerificateurDe(FBaseXi->Table(i));
        if (!v)
            continue;
        // Stays null when no article of this table is recorded in error.
        const std::vector<uint32_t>* enErreur = nullptr;
        if (AArticlesEnErreur) {
            const auto it = AArticlesEnErreur->constFind(v->ClassXi());
            if (it != AArticlesEnErreur->constEnd())
                enErreur = &it.value();
        }
        // The saved article concerns the first table resumed. The loop goes on only when a table
        // brings back 0, so the following one starts at its beginning.
        uint32_t repriseArticle = AReprise ? AReprise->Article : 0;
        const IPtr<IErreur> r = v->VerifierSpecifiques(AOptions, enErreur, AReprise ? &repriseArticle : nullptr);
        AjouterSousErreur(r.get(), resultat, verification::MsgProblemesMetiers() + v->NomVerificateur() + QStringLiteral(")"));
        if (r && options.Contient(TypeOptionVerification::OV_ArretSurErreur))
            break;
        if (AReprise) {
            AReprise->Article = repriseArticle;
            if (repriseArticle != 0) {
                // The table's own walk gave way: it goes on from there next time.
                ACede = true;
                // i and not i + 1, since this table still has articles to check.
                AReprise->IndiceTable = i;
                break;
            }
        }
        if (PeutCederALUtilisateur(options) && PrendreEntreeUtilisateur()) {
            ACede = true;
            if (AReprise)
                AReprise->IndiceTable = i + 1;
            break;
        }
    }
    return resultat;
}

IPtr<IErreur> TVerificateurBase::VerifierReferencements(IOptionsVerification* AOptions,
                                                        TArticlesEnErreur* AArticlesEnErreur)
{
    bool cede = false;
    // No resume state is passed: the walk starts at table 0 and the background position is
    // untouched.
    return Referencements(AOptions, AArticlesEnErreur, nullptr, cede);
}

IPtr<IErreur> TVerificateurBase::VerifierSpecifiques(IOptionsVerification* AOptions,
                                                     TArticlesEnErreur* AArticlesEnErreur)
{
    bool cede = false;
    return Specifiques(AOptions, AArticlesEnErreur, nullptr, cede);
}

IPtr<IErreur> TVerificateurBase::Verifier(IOptionsVerification* AOptions)
{
    IPtr<IOptionsVerification> options(AOptions);
    if (!options) {
        // An object built without background options has no background check. An empty set passed
        // by the caller is not caught here, and runs as long as the object is active.
        if (OptionsVerificationTacheDeFond().EstVide())
            return {};
        options = CreerOptionsVerification(OptionsVerificationTacheDeFond());
    }
    const TypeOptionsVerification o = options->OptionsVerification();
    if (!GetVerificationActive() && !o.Contient(TypeOptionVerification::OV_InvocationManuelle))
        return {};

    // Runs that may give way are the background pieces: they share where they are.
    TReprise locale;
    TReprise* reprise = PeutCederALUtilisateur(o) ? &FReprise : nullptr;
    if (reprise && !reprise->EnCours) {
        *reprise = TReprise();
        reprise->EnCours = true;
    }
    TReprise& etat = reprise ? *reprise : locale;
    // Corrections may repair references: then the rules of the trade skip no article.
    TArticlesEnErreur* articles = o.Contient(TypeOptionVerification::OV_AvecCorrection) ? nullptr : &etat.ArticlesEnErreur;

    IPtr<IErreur> reponse;
    bool cede = false;
    IPtr<IErreur> r1;
    if (!etat.PhaseSpecifiques) {
        r1 = Referencements(options.get(), articles, reprise, cede);
        if (!cede) {
            // Both phases share the cursor, so it goes back to 0 for the second. ArticlesEnErreur
            // is kept, even from one run to the next, because the second phase reads it.
            etat.PhaseSpecifiques = true;
            etat.IndiceTable = 0;
            etat.Article = 0;
        }
    }
    // Reference problems found by a walk that gave way are reported at once, without waiting for
    // the remaining tables.
    if (r1 && (cede || o.Contient(TypeOptionVerification::OV_ArretSurErreur))) {
        reponse = r1;
    } else if (!cede) {
        // Not reached when the reference walk gave way without a problem: reponse then stays null
        // and the position is kept.
        const IPtr<IErreur> r2 = Specifiques(options.get(), articles, reprise, cede);
        if (!r1) {
            reponse = r2;
        } else if (!r2) {
            reponse = r1;
        } else {
            reponse = IPtr<IErreur>(CreerPartage<TErreur>(verification::MsgDetectionProblemes()));
            reponse->Add(r1.get());
            reponse->Add(r2.get());
        }
    }
    // A pass that reached its end, or found problems, leaves nothing to resume.
    if (reprise && (!cede || reponse))
        *reprise = TReprise();
    // Comes after the reset, so when a background run fails, a handler of
    // OnVerificationActiveChange already sees RepriseEnAttente false.
    if (reponse)
        SignalerProblemes(options.get(), reponse.get());
    return reponse;
}

void TVerificateurBase::SignalerProblemes(IOptionsVerification* AOptions, IErreur* AResultat)
{
    SetVerificationActive(false);
}

} // namespace orv
