#pragma once
// For tests: the picture of an iCalendar export dialog made as the catalogue makes it, through the
// print dialogs' registry under the program's skin manager, with the captions of the course
// information tree loaded; the dialog is opened on its key's settings tree of the recording world
// and its picture compared with the reference of that name. The skin manager is removed before
// and after, so that the test leaves the process as it found it.
//
//   test::ComparerImageFicheICAL<TFicheExportICAL>(Monde, QStringLiteral("TFicheExportICAL"),
//       {QStringLiteral("CLASSES"), QStringLiteral("EXPORTICAL")}, QStringLiteral("ImpDiplomeIcal"),
//       QStringLiteral("fiche_export_ical"));

#include "controls/skin/GestionSkin.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/ical/MondeExportICALEssai.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace orv::test {

template <class TFiche>
void ComparerImageFicheICAL(TMondeExportICALEssai& AMonde, const QString& ANomClasse, const QStringList& AIdentifiants,
                            const QString& ACle, const QString& AReference)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(test::LibellesContenusCours()));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    const IPtr<IGestionSkin> gestion = InstallerGestionSkinApplication(nullptr);
    ASSERT_TRUE(gestion);
    {
        TRegistreFichesImpression registre;
        registre.Enregistrer(ANomClasse, [&AMonde](QWidget* AProprietaire) {
            return FairePossede<TFiche>(AMonde, AProprietaire).release();
        });
        Possede<TSXSkinFormImpression> fiche = registre.Creer(ANomClasse, nullptr);
        ASSERT_TRUE(fiche);
        fiche->Init(AIdentifiants, &AMonde.Arbre(ACle), nullptr, ACle);
        fiche->show();
        QApplication::processEvents();
        EXPECT_TRUE(test::ComparerAvecReference(fiche->grab().toImage(), test::DossierReferencesEssai(), AReference));
        fiche->hide();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

} // namespace orv::test
