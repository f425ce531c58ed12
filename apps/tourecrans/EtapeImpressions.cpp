#include "EtapeImpressions.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "controls/socle/MessageOzm.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <exception>

namespace orv {

namespace {

// How long a dialog may take to show; past it, whatever modal window is open is closed.
constexpr int KAttenteFicheMs = 10000;
constexpr int KPeriodeAttenteMs = 10;

QString NomFichierSur(QString ANom)
{
    for (QChar& c : ANom)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    return ANom;
}

} // namespace

void VisiterImpression(IDefinitionImpressionOV& ACatalogue, const QString& ACle, const QString& ADossierPhoto,
                       TBilanImpressions& ABilan)
{
    const QString classe = ACatalogue.ClasseFicheImpression(ACle);
    if (classe.isEmpty() || !TRegistreFichesImpression::Programme().EstEnregistree(classe))
        return;
    bool vue = false;
    QElapsedTimer attente;
    attente.start();
    QTimer pilote;
    pilote.setInterval(KPeriodeAttenteMs);
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        auto* fiche = dynamic_cast<TSXSkinFormImpression*>(modale);
        if (fiche && fiche->isVisible() && fiche->windowHandle() && fiche->windowHandle()->isExposed()) {
            vue = true;
            if (!ADossierPhoto.isEmpty()) {
                const QString photo =
                    QDir(ADossierPhoto).filePath(NomFichierSur(QStringLiteral("impression-%1-%2").arg(ACle, classe)) + QStringLiteral(".png"));
                if (fiche->grab().save(photo))
                    ABilan.Photos << photo;
            }
            fiche->close();
        } else if (modale && attente.elapsed() > KAttenteFicheMs)
            modale->close();
    });
    pilote.start();
    // The catalogue tells "nothing to print" through the message boxes, which the tour answers.
    const QString aucuneDonnee =
        TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer."));
    bool sansDonnee = false;
    const TOzmMessage sauve = HookOzmMessage();
    struct TRetourHook
    {
        const TOzmMessage& Sauve;
        ~TRetourHook() { HookOzmMessage() = Sauve; }
    } retour{sauve};
    HookOzmMessage() = [&](bool AModal, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                           TOzMMsgDlgButtons ABoutons, QWidget* AParent, const TOzmFinMessage& AFin, int32_t AAide,
                           bool AA, bool AB) {
        sansDonnee = sansDonnee || AMessage == aucuneDonnee;
        return sauve ? sauve(AModal, AMessage, ATitre, AType, ABoutons, AParent, AFin, AAide, AA, AB)
                     : ReponseParDefautOzmMessage(AType, ABoutons);
    };
    bool ouverte = false;
    try {
        ouverte = ACatalogue.OuvrirFicheImpression(ACle, nullptr);
    } catch (const std::exception& e) {
        ABilan.Echecs << QStringLiteral("!! EXCEPTION IMPRESSION %1 (%2) : %3").arg(ACle, classe, QString::fromUtf8(e.what()));
        return;
    }
    pilote.stop();
    if (!ouverte)
        ABilan.Echecs << QStringLiteral("!! IMPRESSION NON OUVERTE %1 (%2)").arg(ACle, classe);
    else if (!vue && sansDonnee)
        ABilan.SansDonnees << classe + u' ' + ACle;
    else if (!vue)
        ABilan.Echecs << QStringLiteral("!! IMPRESSION NON MONTRÉE %1 (%2)").arg(ACle, classe);
    else {
        ABilan.Ouvertes << classe + u' ' + ACle;
        if (!ABilan.Classes.contains(classe))
            ABilan.Classes << classe;
    }
}

} // namespace orv
