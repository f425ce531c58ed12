/*
 * Runs the creation, modification and deletion passes that the load tests of each entity plug
 * their elementary calls into. A creation pass tops up FListeIdentTraites to the target; the other
 * passes fetch such lists by class name, walk them from the end and turn each identity into a
 * current number before acting on it. Exceptions are caught per item, written as detail lines, and
 * the pass goes on. Each pass closes with Terminer and returns whether its verdict is acceptable.
 */
#include "selftest/charge/TestsChargeStd.h"

#include "core/serialisation/Resultat.h"
#include "data/xi/XiClientServeur.h"
#include "selftest/charge/Messages.h"

#include <exception>

namespace orv {

namespace {

namespace M = MessagesCharge;

// Article lines written before " etc...".
constexpr int32_t NombreMaxLignesArticles = 999;

QString TexteStd(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

QString SuffixeDescriptif(int32_t ANombre, const QString& ANomEntite)
{
    // QString::arg fills the lowest-numbered placeholder first, so the message has to number the
    // count before the entity name.
    return TexteStd(M::SuffixeDescriptif).arg(ANombre).arg(ANomEntite);
}

// The message a service's refusal carries: its result's, else the exception's own.
QString MessageResultat(EResultat& AErreur)
{
    // The result may be null, in which case the exception's own message is used.
    const IPtr<IResultat> resultat = AErreur.GetResultat();
    return resultat ? resultat->GetStrMessage() : AErreur.Message();
}

QString LigneException(const std::exception& AErreur)
{
    // An exception of the application's own type gives its QString message directly; any other
    // standard one is read from what() as UTF-8.
    const auto* e = dynamic_cast<const Exception*>(&AErreur);
    return TexteStd(M::Exception) + (e ? e->Message() : QString::fromUtf8(AErreur.what()));
}

// The line of the i-th article (from 0): its own up to the limit, then " etc..." once.
void AjouterLigneArticle(TTestDeCharge& ATest, int32_t AIndice, uint32_t AIdent, const QString& AResume)
{
    // Indices 0 to 998 get their own line, 999 writes the closing mark, and from 1000 on nothing
    // is written, which bounds the report on long runs.
    if (AIndice < NombreMaxLignesArticles)
        ATest.AjouterDetail(QString::number(AIdent) + QLatin1Char(' ') + AResume);
    else if (AIndice == NombreMaxLignesArticles)
        ATest.AjouterDetail(TexteStd(M::Etc));
}

bool VerdictAccepte(TypeCptrTestDeCharge AVerdict)
{
    // A partial outcome, Bof, counts as accepted just like Ok.
    return AVerdict == TypeCptrTestDeCharge::eCTDC_Ok || AVerdict == TypeCptrTestDeCharge::eCTDC_Bof;
}

} // namespace

QString TTestDeChargeCreation::GetDescriptif()
{
    return TexteStd(M::Creation);
}

bool TTestDeChargeCreation::ConclureCreation(const QString& ANomEntite, int32_t ACible)
{
    // The count covers the whole list, including identities left by earlier runs. With a target of
    // 20, none gives Nok, 12 give Bof, and 20 or more give Ok.
    const auto c = int32_t(FListeIdentTraites.size());
    TypeCptrTestDeCharge verdict;
    if (c == 0) {
        AjouterDetail(TexteStd(M::PasDeCree).arg(ANomEntite));
        verdict = TypeCptrTestDeCharge::eCTDC_Nok;
    } else if (c < ACible) {
        AjouterDetail(TexteStd(M::CreesSurCible).arg(c).arg(ANomEntite).arg(ACible));
        verdict = TypeCptrTestDeCharge::eCTDC_Bof;
    } else {
        AjouterDetail(TexteStd(M::CreesOk).arg(ACible).arg(ANomEntite));
        verdict = TypeCptrTestDeCharge::eCTDC_Ok;
    }
    Terminer(verdict);
    return VerdictAccepte(verdict);
}

QString TTestDeChargeCreationStd::GetDescriptif()
{
    return TTestDeChargeCreation::GetDescriptif() + SuffixeDescriptif(GetNbreEntitesACreer(), FNomEntite);
}

bool TTestDeChargeCreationStd::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    // An Init call, or a base step that answers false, ends here as accepted without touching any
    // entity.
    if (!TTestDeCharge::RunExec(ATypeRunExecTestDeCharge) ||
        ATypeRunExecTestDeCharge == TypeRunExecTestDeCharge::eRETDC_Init)
        return true;
    TCapture capture(*this);
    const int32_t cible = GetNbreEntitesACreer();
    // Only the shortfall is created: with a target of 20 and 15 identities already listed, 5 are
    // made. A zero or negative result skips the loop and goes straight to the verdict.
    int32_t n = cible - int32_t(FListeIdentTraites.size());
    if (n > 0)
        if (const QString raison = RaisonRefusCreation(); !raison.isEmpty()) {
            // A refusal reason cancels the creations but not the conclusion, so the verdict still
            // rests on what is already listed.
            AjouterDetail(raison);
            n = 0;
        }
    for (int32_t i = 0; i < n; ++i) {
        // Every iteration starts from identity 0: an elementary creation that returns without
        // creating then leaves 0, which later runs report as not found.
        uint32_t ident = 0;
        QString resume;
        try {
            RunExecElementaire(ident, resume);
            AjouterLigneArticle(*this, i, ident, resume);
            // Appending comes last, so a creation that throws records nothing and shows up as a
            // shortfall in the final count.
            FListeIdentTraites.append(ident);
        } catch (EResultat& e) {
            AjouterDetail(MessageResultat(e));
        } catch (const std::exception& e) {
            AjouterDetail(LigneException(e));
        }
    }
    return ConclureCreation(FNomEntite, cible);
}

QString TTestDeChargeModification::GetDescriptif()
{
    return TexteStd(M::Modification);
}

QString TTestDeChargeModificationStd::GetDescriptif()
{
    return TTestDeChargeModification::GetDescriptif() + SuffixeDescriptif(GetNbreEntitesACreer(), FNomEntite);
}

bool TTestDeChargeModificationStd::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    if (!TTestDeCharge::RunExec(ATypeRunExecTestDeCharge) ||
        ATypeRunExecTestDeCharge == TypeRunExecTestDeCharge::eRETDC_Init)
        return true;
    // If GetInformations leaves this null, every identity resolves to number 0 and is reported as
    // not found.
    TXiClientServeur_* xi = nullptr;
    QStringList classes;
    GetInformations(xi, classes);
    TypeCptrTestDeCharge verdict = TypeCptrTestDeCharge::eCTDC_Ok;
    {
        // The inner block makes the capture end after Terminer but before the method returns.
        TCapture capture(*this);
        TListeIdentsTraites idents;
        for (const QString& classe : classes)
            idents.append(GetListeDesTraites(classe));
        int32_t i = 0;
        // k walks down from the latest identity while i counts up for the line limit: three
        // identities give k 2, 1, 0 and i 0, 1, 2. Both still advance when an identity is skipped
        // by continue.
        for (auto k = idents.size() - 1; k >= 0; --k, ++i) {
            const uint32_t ident = idents.at(k);
            try {
                const uint32_t numero = xi ? xi->IdentEnNumero(ident) : 0;
                if (numero == 0) {
                    AjouterDetail(TexteStd(M::NonTrouve).arg(FNomEntite).arg(ident));
                    verdict = TypeCptrTestDeCharge::eCTDC_Bof;
                    continue;
                }
                QString resume;
                RunExecElementaire(numero, resume);
                AjouterLigneArticle(*this, i, ident, resume);
            } catch (EResultat& e) {
                verdict = TypeCptrTestDeCharge::eCTDC_Nok;
                AjouterDetail(MessageResultat(e));
            } catch (const std::exception& e) {
                AjouterDetail(LigneException(e));
            }
        }
        Terminer(verdict);
    }
    return VerdictAccepte(verdict);
}

QString TTestDeChargeSuppression::GetDescriptif()
{
    return TexteStd(M::Suppression);
}

QString TTestDeChargeSuppressionStd::GetDescriptif()
{
    return TTestDeChargeSuppression::GetDescriptif() + SuffixeDescriptif(GetNbreEntitesACreer(), FNomEntite);
}

bool TTestDeChargeSuppressionStd::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    if (!TTestDeCharge::RunExec(ATypeRunExecTestDeCharge) ||
        ATypeRunExecTestDeCharge == TypeRunExecTestDeCharge::eRETDC_Init)
        return true;
    TXiClientServeur_* xi = nullptr;
    QString classe;
    GetInformations(xi, classe);
    TypeCptrTestDeCharge verdict = TypeCptrTestDeCharge::eCTDC_Ok;
    {
        TCapture capture(*this);
        // This is a local copy, so the walk does not depend on changes made to the creation test's
        // list on the way.
        const TListeIdentsTraites idents = GetListeDesTraites(classe);
        // Going down from the last position keeps the lower positions valid when an entry is taken
        // out of the creation test's list.
        for (auto pos = int32_t(idents.size()) - 1; pos >= 0; --pos) {
            const uint32_t ident = idents.at(pos);
            try {
                const uint32_t numero = xi ? xi->IdentEnNumero(ident) : 0;
                if (numero == 0) {
                    AjouterDetail(TexteStd(M::NonTrouve).arg(FNomEntite).arg(ident));
                    verdict = TypeCptrTestDeCharge::eCTDC_Bof;
                } else {
                    Supprimer(numero);
                }
                // Reached both after a deletion and for an identity that no longer exists, so
                // neither stays listed. When Supprimer throws, this is skipped and the identity
                // remains for a later run.
                VideListeDesTraites(classe, pos);
            } catch (EResultat& e) {
                verdict = TypeCptrTestDeCharge::eCTDC_Nok;
                AjouterDetail(TexteStd(M::NonSupprime).arg(FNomEntite).arg(ident));
                AjouterDetail(MessageResultat(e));
            } catch (const std::exception& e) {
                AjouterDetail(LigneException(e));
            }
        }
        Terminer(verdict);
    }
    return VerdictAccepte(verdict);
}

} // namespace orv
