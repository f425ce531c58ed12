#include "EtapeExportVIZ.h"
#include "VisiteModale.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/viz/FicheExport_eStarSA.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace orv {

namespace {

constexpr int KAttenteExportMs = 10000;
const QString KEtape = QStringLiteral("Export e*SA");

// The documents folder pointed inside the tour's folder through the XDG user directories, put
// back afterwards.
class TDocumentsDuTour
{
public:
    explicit TDocumentsDuTour(const QString& ADossier)
        : FDefini(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), FAncien(qgetenv("XDG_CONFIG_HOME"))
    {
        const QString racine = QDir(ADossier.isEmpty() ? QDir::tempPath() : ADossier).filePath(QStringLiteral("ExportVIZ"));
        const QString config = QDir(racine).filePath(QStringLiteral("config"));
        const QString documents = QDir(racine).filePath(QStringLiteral("documents"));
        QDir().mkpath(config);
        QDir().mkpath(documents);
        QFile f(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
        if (f.open(QIODevice::WriteOnly))
            f.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
    }
    ~TDocumentsDuTour()
    {
        if (FDefini)
            qputenv("XDG_CONFIG_HOME", FAncien);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TDocumentsDuTour(const TDocumentsDuTour&) = delete;
    TDocumentsDuTour& operator=(const TDocumentsDuTour&) = delete;

private:
    bool FDefini;
    QByteArray FAncien;
};

} // namespace

TBilanExportVIZ VisiterExportVIZ(const QString& ADossier, bool APhoto)
{
    TBilanExportVIZ bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdExporteStarSA"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Export e*SA : aucun item de menu « Export e*SA »");
        return bilan;
    }
    const TDocumentsDuTour documents(ADossier);
    SurveillerModale(KAttenteExportMs, [&] {
        auto* f = FenetreMontree<TFicheExport_eStarSA>();
        if (!f)
            return false;
        bilan.Montree = true;
        bilan.ExportPossible = f->ExportPossible();
        if (bilan.ExportPossible)
            VerifierEnVue(KEtape,
                          {{f->EditCheminExport, "le répertoire"},       {f->ParcourirChemin, "le bouton du répertoire"},
                           {f->RBConserver, "Conserver la durée"},      {f->RBConvertir, "Convertir la durée"},
                           {f->CBDureeSequence, "la durée de séquence"}, {f->GBSelectionPromotion, "le choix des promotions"},
                           {f->BtnExporter, "le bouton Exporter"},      {f->ButtonFermer, "le bouton Fermer"}},
                          bilan.Echecs);
        else
            VerifierEnVue(KEtape, {{f->LabelErreur, "la raison"}, {f->ButtonFermer, "le bouton Fermer"}}, bilan.Echecs);
        bilan.Photo = Photographier(*f, APhoto ? ADossier : QString(), QStringLiteral("MODALE_TFicheExport_eStarSA.png"),
                                    KEtape, bilan.Echecs);
        f->ButtonFermer->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Export e*SA : la fiche d'export vIZ ne s'est pas ouverte");
    if (FenetreMontree<TFicheExport_eStarSA>())
        bilan.Echecs << QStringLiteral("Export e*SA : la fiche reste ouverte après Fermer");
    return bilan;
}

} // namespace orv
