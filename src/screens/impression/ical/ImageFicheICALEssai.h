#pragma once
// For tests: the picture of an iCalendar export dialog as the program shows it. The dialog is
// made by a print registry under its class name, with the program's skin manager and the
// captions of the course information tree, initialised on its identifiers and the world's tree
// of its settings key, shown, and its picture compared with its reference; the skin manager is
// removed again afterwards.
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
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(LibellesContenusCours()));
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
        EXPECT_TRUE(ComparerAvecReference(fiche->grab().toImage(), DossierReferencesEssai(), AReference));
        fiche->hide();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

} // namespace orv::test
