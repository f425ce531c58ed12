/*
 * Gives events their fixed path layouts, publishes them, and reads the components back inside
 * callbacks. An API path is the API root, an object name, an operation name and an article number,
 * the last two being optional. The readers work on what is left below the subscriber's node, so
 * the right one depends on the depth of the subscription. Two nested counters serve display
 * inhibition, which switches the API branch of the tree, and API blocking.
 */
#include "core/trace/PublisherStd.h"

#include <array>

namespace orv {

namespace {

// Position is the ordinal of TypeOperation. ComposanteEvenement reads the table forwards and
// QuelleOperation backwards, so a change of order or spelling changes both the published paths and
// their decoding.
constexpr std::array<const char*, 7> cNomsOperations = {
    "NotifGenerique",    "AvantCreation",    "ApresCreation",   "AvantModification",
    "ApresModification", "AvantSuppression", "ApresSuppression",
};

constexpr std::array<const char*, 4> cNomsOperationsOuverture = {
    "NotifAvantOuverture",
    "NotifApresOuverture",
    "NotifAvantFermeture",
    "NotifApresFermeture",
};

constexpr std::array<const char*, 4> cNomsOperationsHebdo = {
    "NotifAnnulation",
    "NotifApModifSubst",
    "NotifAvSupprSubst",
    "NotifApSupprSubst",
};

} // namespace

QString ComposanteEvenement(TypeOperation AOperation)
{
    // at() checks the index: an ordinal outside the table throws std::out_of_range.
    return QString::fromLatin1(cNomsOperations.at(static_cast<size_t>(AOperation)));
}

QString ComposanteEvenement(TypeOperationOuverture AOperation)
{
    return QString::fromLatin1(cNomsOperationsOuverture.at(static_cast<size_t>(AOperation)));
}

QString ComposanteEvenement(TypeOperationAPIHebdo AOperation)
{
    return QString::fromLatin1(cNomsOperationsHebdo.at(static_cast<size_t>(AOperation)));
}

TPublisherStd::TPublisherStd() = default;
TPublisherStd::~TPublisherStd() = default;

QStringList TPublisherStd::EvenementApi(const QString& AObjetRef, TypeOperation AOperation,
                                        uint32_t AID)
{
    QStringList r{cEvenementApi, AObjetRef};
    // The generic operation is left out only when there is no article. With "COURS" and article 12
    // it is written, giving the root, "COURS", "NotifGenerique", "12", so the number keeps its
    // place after an operation. Without an article the path stops at "COURS".
    if (AOperation != TypeOperation::cNotifGenerique || AID != 0)
        r.append(ComposanteEvenement(AOperation));
    if (AID != 0)
        r.append(QString::number(AID));
    return r;
}

QStringList TPublisherStd::EvenementApi(const QStringList& AComposantes)
{
    return QStringList{cEvenementApi} + AComposantes;
}

void TPublisherStd::NotifierApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AID,
                                void* AArg)
{
    // Tested first, so a suspended publisher does not even build the path.
    if (!NotificationsSuspendues())
        Notifier(EvenementApi(AObjetRef, AOperation, AID), AArg);
}

QStringList TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID)
{
    QStringList r{cEvenementHebdo, ComposanteEvenement(AOperation)};
    // 0 means no identifier, and the path then ends at the operation.
    if (AID != 0)
        r.append(QString::number(AID));
    return r;
}

QStringList TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1,
                                             uint32_t AID2)
{
    // Both identifiers are written even when 0, so the second one is always the fourth component.
    return {cEvenementHebdo, ComposanteEvenement(AOperation), QString::number(AID1),
            QString::number(AID2)};
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID, void* AArg)
{
    if (!NotificationsSuspendues())
        Notifier(EvenementApiHebdo(AOperation, AID), AArg);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1,
                                     uint32_t AID2, void* AArg)
{
    if (!NotificationsSuspendues())
        Notifier(EvenementApiHebdo(AOperation, AID1, AID2), AArg);
}

// Exact, case-sensitive match. Unknown text gives the same result as "NotifGenerique", so a caller
// cannot tell the two apart.
TypeOperation TPublisherStd::QuelleOperation(const QString& AMorceauEvt)
{
    for (size_t i = 0; i < cNomsOperations.size(); ++i)
        if (AMorceauEvt == QLatin1String(cNomsOperations[i]))
            return static_cast<TypeOperation>(i);
    return TypeOperation::cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(const QString& AMorceauEvt)
{
    // Decimal digits only: a sign, blanks or a number beyond 32 bits name no article.
    if (AMorceauEvt.isEmpty())
        return 0;
    for (QChar c : AMorceauEvt)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    // "4294967295" converts; "4294967296" clears ok and gives 0. The text "0" gives 0 too, the
    // value that stands for no article.
    const uint32_t r = AMorceauEvt.toUInt(&ok, 10);
    return ok ? r : 0;
}

uint32_t TPublisherStd::Article(const QStringList& AEvenement)
{
    // For a subscriber placed at the operation, whose remaining path starts with the article
    // number.
    return AEvenement.isEmpty() ? 0 : QuelArticle(AEvenement.at(0));
}

TypeOperation TPublisherStd::OpEtArticle(const QStringList& AEvenement, uint32_t& AArticle)
{
    // For a subscriber placed at the object: {"ApresCreation", "12"} gives that operation and
    // article 12, and {"ApresCreation"} alone gives article 0.
    AArticle = AEvenement.size() > 1 ? QuelArticle(AEvenement.at(1)) : 0;
    return AEvenement.isEmpty() ? TypeOperation::cNotifGenerique : QuelleOperation(AEvenement.at(0));
}

TypeOperation TPublisherStd::NetXiOpEtArticle(const QStringList& AEvenement, uint32_t& AArticle,
                                              QString& ANetXi)
{
    // For a subscriber placed at the API root: the object name comes first, which moves the
    // operation and the article one position on.
    ANetXi = AEvenement.isEmpty() ? QString() : AEvenement.at(0);
    AArticle = AEvenement.size() > 2 ? QuelArticle(AEvenement.at(2)) : 0;
    return AEvenement.size() > 1 ? QuelleOperation(AEvenement.at(1))
                                 : TypeOperation::cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(const QStringList& AEvenement, QString& AParametre)
{
    // The second component is handed over as text, so it need not be a number.
    AParametre = AEvenement.size() > 1 ? AEvenement.at(1) : QString();
    return AEvenement.isEmpty() ? TypeOperation::cNotifGenerique : QuelleOperation(AEvenement.at(0));
}

void TPublisherStd::InhiberAffichage()
{
    // Only the step from 0 to 1 touches the tree. Two calls therefore add a single deactivation,
    // which the second matching release undoes.
    if (FCompteurInhibationAffichage++ == 0)
        ActivationEvenement({cEvenementApi}, false);
}

void TPublisherStd::DesinhiberAffichage()
{
    // A release without a matching inhibition is ignored; otherwise the counter would go below
    // zero and the next inhibition would not switch the branch off.
    if (FCompteurInhibationAffichage == 0)
        return;
    if (--FCompteurInhibationAffichage == 0)
        ActivationEvenement({cEvenementApi}, true);
}

void TPublisherStd::BloquerApi()
{
    // Only counts; unlike InhiberAffichage, it leaves the tree's deactivations alone.
    ++FCompteurBlocageApi;
}

void TPublisherStd::DebloquerApi()
{
    // Stops at zero, so a surplus release does not cancel a later BloquerApi.
    if (FCompteurBlocageApi > 0)
        --FCompteurBlocageApi;
}

} // namespace orv
