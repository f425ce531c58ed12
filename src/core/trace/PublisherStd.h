#pragma once
// TPublisherStd: the publisher with the program's standard event vocabulary: events of
// service-level objects under "API", weekly events under "HEBDO", a counted inhibition of
// display refreshes (which switches the whole "API" branch off) and a counted blocking flag.

#include "core/trace/Publisher.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

// Root components of the events shared by the whole program.
inline constexpr QLatin1String cEvenementApplication("APPLICATION");
inline constexpr QLatin1String cEvenementBase("BASE");
inline constexpr QLatin1String cEvenementXics("XICS");
inline constexpr QLatin1String cEvenementParamBase("PARAMBASE");
inline constexpr QLatin1String cEvenementApi("API");
inline constexpr QLatin1String cEvenementHebdo("HEBDO");
inline constexpr QLatin1String cEvenementRessource("RESSOURCE");

enum class TypeOperation : uint8_t
{
    cNotifGenerique,
    cNotifAvantCreation,
    cNotifApresCreation,
    cNotifAvantModification,
    cNotifApresModification,
    cNotifAvantSuppression,
    cNotifApresSuppression,
};

enum class TypeOperationOuverture : uint8_t
{
    cNotifAvantOuverture,
    cNotifApresOuverture,
    cNotifAvantFermeture,
    cNotifApresFermeture,
};

enum class TypeOperationAPIHebdo : uint8_t
{
    cNotifAnnulationCours,
    cNotifApresModifSubstitut,
    cNotifAvantSupprSubstitut,
    cNotifApresSupprSubstitut,
};

// The event component naming each operation ("ApresCreation", "NotifAvantOuverture"…).
QString ComposanteEvenement(TypeOperation AOperation);
QString ComposanteEvenement(TypeOperationOuverture AOperation);
QString ComposanteEvenement(TypeOperationAPIHebdo AOperation);

class TPublisherStd : public TPublisher
{
public:
    TPublisherStd();
    ~TPublisherStd() override;

    // Whether notifications through NotifierApi / NotifierApiHebdo are suspended.
    virtual bool NotificationsSuspendues() = 0;

    // "API", the object, then the operation unless it is generic with no article, then the
    // article unless it is 0.
    static QStringList EvenementApi(const QString& AObjetRef, TypeOperation AOperation,
                                    uint32_t AID);
    static QStringList EvenementApi(const QStringList& AComposantes);
    void NotifierApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AID,
                     void* AArg = nullptr);

    static QStringList EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID);
    static QStringList EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1,
                                         uint32_t AID2);
    void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID, void* AArg = nullptr);
    void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1, uint32_t AID2,
                          void* AArg);

    // Helpers for callbacks, reading the path they received.
    static TypeOperation QuelleOperation(const QString& AMorceauEvt);
    static uint32_t QuelArticle(const QString& AMorceauEvt);
    static uint32_t Article(const QStringList& AEvenement);
    static TypeOperation OpEtArticle(const QStringList& AEvenement, uint32_t& AArticle);
    static TypeOperation NetXiOpEtArticle(const QStringList& AEvenement, uint32_t& AArticle,
                                          QString& ANetXi);
    static TypeOperation OpEtParametre(const QStringList& AEvenement, QString& AParametre);

    // While inhibited, no "API" event reaches anyone, not even the subscribers of the root.
    void InhiberAffichage();
    void DesinhiberAffichage();
    int32_t CompteurInhibationAffichage() const { return FCompteurInhibationAffichage; }

    void BloquerApi();
    void DebloquerApi();
    bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }

private:
    int32_t FCompteurInhibationAffichage = 0;
    int32_t FCompteurBlocageApi = 0;
};

} // namespace orv
