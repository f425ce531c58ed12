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

#include "controls/skin/SXbsSkinData.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>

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

    TSXbsSkinData Skin;
    TProprietes Reglages;
    Possede<TFiche> Fiche;
};

} // namespace orv::test
