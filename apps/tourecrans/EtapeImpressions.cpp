/*
 * Opens the print dialog of one display key and sorts the outcome into ABilan: shown, nothing to
 * print, or failed. OuvrirFicheImpression is expected to hold the caller while the dialog is up,
 * so a timer started beforehand checks, photographs and closes it from within that call. The
 * timer's lambda and the code after the call share the flag vue, and the catalogue's messages
 * explain a dialog that was not seen.
 */
#include "EtapeImpressions.h"

#include "controls/testing/BoutonsSansPlaceEssai.h"

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"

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

// Works on its own copy of the name. Letters and digits are kept, accented ones too: "Plan.Été 2"
// becomes "Plan_Été_2".
QString NomFichierSur(QString ANom)
{
    for (QChar& c : ANom)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    return ANom;
}

} // namespace

void VisiterImpression(IDefinitionImpressionOV& ACatalogue, const QString& ACle, const TVisiteImpressions& AVisite,
                       TBilanImpressions& ABilan)
{
    const QString classe = ACatalogue.ClasseFicheImpression(ACle);
    // A key with no class, or with one that is not registered, leaves ABilan untouched: it is not
    // a failure.
    if (classe.isEmpty() || !TRegistreFichesImpression::Programme().EstEnregistree(classe))
        return;
    bool vue = false;
    QElapsedTimer attente;
    attente.start();
    QTimer pilote;
    pilote.setInterval(KPeriodeAttenteMs);
    // Captures locals by reference; the connection ends with pilote, which is declared after vue
    // and attente and so destroyed before them.
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        auto* fiche = dynamic_cast<TSXSkinFormImpression*>(modale);
        // Until the window is exposed, the tick does nothing and the next one, 10 ms later, tries
        // again.
        if (fiche && fiche->isVisible() && fiche->windowHandle() && fiche->windowHandle()->isExposed()) {
            vue = true;
            for (const QString& l : test::BoutonsSansPlace(*fiche))
                if (const QString echec = QStringLiteral("!! IMPRESSION %1 : %2").arg(classe, l); !ABilan.Echecs.contains(echec))
                    ABilan.Echecs << echec;
            if (!AVisite.DossierPhoto.isEmpty()) {
                const QString photo =
                    QDir(AVisite.DossierPhoto).filePath(NomFichierSur(QStringLiteral("impression-%1-%2").arg(ACle, classe)) + QStringLiteral(".png"));
                if (fiche->grab().save(photo))
                    ABilan.Photos << photo;
            }
            fiche->close();
        } else if (modale && attente.elapsed() > KAttenteFicheMs)
            modale->close();
    });
    pilote.start();
    // Marks where this opening's messages begin: with 3 messages before and 4 after, mid(3) yields
    // just the new one.
    const qsizetype messagesAvant = AVisite.MessagesCatalogue->size();
    bool ouverte = false;
    try {
        ouverte = ACatalogue.OuvrirFicheImpression(ACle, nullptr);
    } catch (const std::exception& e) {
        // This return skips the stop below, but the destructor of pilote stops the timer.
        ABilan.Echecs << QStringLiteral("!! EXCEPTION IMPRESSION %1 (%2) : %3").arg(ACle, classe, QString::fromUtf8(e.what()));
        return;
    }
    pilote.stop();
    if (!ouverte)
        ABilan.Echecs << QStringLiteral("!! IMPRESSION NON OUVERTE %1 (%2)").arg(ACle, classe);
    else if (!vue) {
        // The catalogue tells the dialog's "nothing to print" text instead of showing it.
        const QString aucuneDonnee = AVisite.MessagesCatalogue->mid(messagesAvant).join(u' ');
        if (aucuneDonnee.isEmpty())
            ABilan.Echecs << QStringLiteral("!! IMPRESSION NON MONTRÉE %1 (%2)").arg(ACle, classe);
        else if (AVisite.ClassesSansDonnee.contains(classe))
            ABilan.SansDonnee << QStringLiteral("%1 (%2) : %3").arg(ACle, classe, aucuneDonnee);
        else
            ABilan.Echecs << QStringLiteral("!! IMPRESSION NON MONTRÉE %1 (%2) : %3").arg(ACle, classe, aucuneDonnee);
    } else {
        ABilan.Ouvertes << classe + u' ' + ACle;
        if (!ABilan.Classes.contains(classe))
            ABilan.Classes << classe;
    }
}

} // namespace orv
