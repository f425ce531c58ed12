#pragma once
// For the targets' tests: a report whose pages are named documents (one page a source, each
// source its document), a printable of a given orientation, and file dialogs that answer as
// told.
//
//   test::TRapportDocumentsEssai e;
//   e.AjouterDocuments({"6e A", "5e B"});
//   e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);

#include "platform/rtl/Possede.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/ImprimableListe.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace orv::test {

// A list printable whose pages all take one orientation.
class TImprimableListeOrientee : public TImprimableListe
{
public:
    TImprimableListeOrientee(TRapport& ARapport, TPrinterOrientation AOrientation)
        : TImprimableListe(ARapport), Orientation(AOrientation)
    {
    }
    TPrinterOrientation Orientation;
    TPrinterOrientation GetOrientationCourante() override { return Orientation; }
};

struct TRapportDocumentsEssai
{
    TRapportDocumentsEssai()
    {
        Rapport.Options().AvecDate = false;
        Rapport.Options().Orientation = TPrinterOrientation::poPortrait;
    }

    // A printable of that orientation printing each name as one page of its own document, the
    // name written on it; later printables print after the earlier ones.
    TImprimableListeOrientee& AjouterDocuments(const QStringList& ANoms,
                                               TPrinterOrientation AOrientation = TPrinterOrientation::poPortrait)
    {
        auto& imprimable = Rapport.CreerImprimable<TImprimableListeOrientee>(AOrientation);
        for (const QString& nom : ANoms)
            Rapport.AjouterSourceImprimable(FairePossede<TSourceListe>(nom, QStringList{QStringLiteral("Page ") + nom}));
        return imprimable;
    }

    TRapport Rapport;
};

// File dialogs that answer as told and note what they were asked.
class TDialoguesCibleEssai : public IDialoguesCible
{
public:
    // The answer: confirmed with this folder and file name (a path without extension), or
    // cancelled.
    bool Confirmer = true;
    QString DossierChoisi;
    QString NomChoisi;
    int32_t Questions = 0;
    QStringList DossiersOuverts;

    bool EnregistrerLeFichierSous(QString& ADossier, QString& ANomFichier, bool, const QString&, const QString&) override
    {
        ++Questions;
        if (!Confirmer)
            return false;
        ADossier = DossierChoisi;
        ANomFichier = DossierChoisi + QLatin1Char('/') + NomChoisi;
        return true;
    }
    bool EnregistrerLesFichiersDans(QString& ADossier, const QString&) override
    {
        ++Questions;
        if (!Confirmer)
            return false;
        ADossier = DossierChoisi;
        return true;
    }
    void OuvrirDossier(const QString& ADossier) override { DossiersOuverts << ADossier; }
};

} // namespace orv::test
