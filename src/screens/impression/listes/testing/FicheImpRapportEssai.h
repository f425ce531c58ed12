#pragma once
// For the tests of the print dialogs without a column list (the reports: attendance records,
// calls not made, missed courses, start of courses, cursus): the fixture they stand on, over the
// test base fixture they need (TBase). The dialog opened over the test's world as the program
// opens it (its tab and page identifiers, its settings key) and shown only when it has something
// to print, closed as the user closes it; the skin and settings tree it is handed.
//
//   struct FicheImpCoursManquesEssai : test::TFicheImpRapportEssai<TFicheImpCoursManques, test::BaseAppelsEssai>
//   {
//       TFicheImpCoursManques& Ouvrir() { return OuvrirSur(Monde, {QStringLiteral("ETUDIANTS"), ...}, QStringLiteral("ImpCoursManques")); }
//       TMondeCoursManquesEssai Monde{B, Parametres};
//   };
//
// The world is the test's own member, declared after this base: TearDown frees the dialog first.
// LirePdfImprime prints the open dialog into a PDF and reads its text back:
//
//   QString texte;
//   ASSERT_NO_FATAL_FAILURE(LirePdfImprime(texte));

#include "controls/skin/SXbsSkinData.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

namespace orv::test {

template <class TFiche, class TBase = ::testing::Test>
class TFicheImpRapportEssai : public TBase
{
protected:
    template <class TMonde>
    TFiche& OuvrirSur(TMonde& AMonde, const QStringList& AIdentifiants, const QString& ACle)
    {
        Fiche = FairePossede<TFiche>(AMonde);
        Fiche->Init(AIdentifiants, &Reglages, nullptr, ACle);
        if (Fiche->StrAucuneDonnee().isEmpty()) {
            Fiche->show();
            QApplication::processEvents();
        }
        return *Fiche;
    }
    void Fermer()
    {
        Fiche->close();
        Fiche.reset();
    }
    // The open dialog prints its settings as they stand into one PDF in a folder of its own;
    // ATexte gets what pdftotext reads there with the page layout kept (AErreur what it said).
    // The test fails when the folder or the PDF cannot be made.
    void LirePdfImprime(QString& ATexte, QString* AErreur = nullptr)
    {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString pdf = dossier.filePath(QStringLiteral("impression.pdf"));
        ASSERT_TRUE(Fiche->ImprimerVersPdf(pdf));
        ATexte = TexteDuPdf(pdf, TypeTextePdf::MiseEnPage, AErreur);
    }

    TSXbsSkinData Skin;
    TProprietes Reglages;
    Possede<TFiche> Fiche;
};

// The same over a world of the test's kind TMonde, opened on the identifiers and settings key
// given at the fixture's making and, when still open after a test, closed as the user closes it.
//
//   class FicheImpCursus : public test::TFicheImpRapportSurEssai<TFicheImpCursus, TMondeImpressionCursusEssai>
//   {
//   protected:
//       FicheImpCursus() : TFicheImpRapportSurEssai({QStringLiteral("MODULESCURSUS"), ...}, QStringLiteral("ImpChoixCursus")) {}
//   };
template <class TFiche, class TMonde>
class TFicheImpRapportSurEssai : public TFicheImpRapportEssai<TFiche>
{
protected:
    TFicheImpRapportSurEssai(QStringList AIdentifiants, QString ACle) : FIdentifiants(std::move(AIdentifiants)), FCle(std::move(ACle)) {}

    TFiche& Ouvrir() { return this->OuvrirSur(Monde, FIdentifiants, FCle); }
    void TearDown() override
    {
        if (this->Fiche)
            this->Fermer();
    }

    TMonde Monde;

private:
    const QStringList FIdentifiants;
    const QString FCle;
};

} // namespace orv::test
