#pragma once
// For the program tests of the absence prints reached through the program's print catalogue: on
// a copy of the school-size base, the display of an address put in view, then the catalogue's
// print of a list opening its dialog on the display's rows, which writes every row to one PDF.
//
//   const test::TImpressionCatalogue r = test::ImprimerParCatalogueEnPdf<IFicheAppelsNonFaits, TFicheImpAppelsNonFaits>(
//       programme, dossier, {"ABSENCES", "GESTIONAPPELS", "APPELSNONFAITS"}, {"GESTIONAPPELS", "APPELSNONFAITS"});

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdint>

#include <gtest/gtest.h>

namespace orv::test {

// The display of interface TAffichage in view (the current one, or the composition's primary list).
template <class TAffichage>
TAffichage* AffichageCatalogueEnVue()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    if (!composition)
        return nullptr;
    if (auto* fiche = dynamic_cast<TAffichage*>(composition->AffichageCourant()))
        return fiche;
    return dynamic_cast<TAffichage*>(composition->ListePrimaire());
}

// Where the display is switched to ("ABSENCES", "GESTIONAPPELS", "APPELSNONFAITS") and which
// list the catalogue prints ("GESTIONAPPELS", "APPELSNONFAITS").
struct TAdresseAffichage
{
    QString Onglet;
    QString Groupe;
    QString Affichage;
};

struct TAdresseImpression
{
    QString Groupe;
    QString Liste;
};

// What the program printed through the catalogue.
struct TImpressionCatalogue
{
    bool Vue = false;
    bool Fermee = false;
    QString Titre;
    int32_t Lignes = 0;
    QStringList Fichiers;
    // The PDF read back (empty when no single file was written).
    QString Texte;
};

// The catalogue installed in AProgramme (prepared, not yet run); over the whole display domain,
// the display of AAffichage in view as a TAffichage, then the catalogue's print of AImpression
// with its dialog of class TFiche writing every row to PDF into ADossier, read back.
template <class TAffichage, class TFiche>
TImpressionCatalogue ImprimerParCatalogueEnPdf(TProgrammeSurBaseEssai& AProgramme, const QString& ADossier,
                                               const TAdresseAffichage& AAffichage, const TAdresseImpression& AImpression)
{
    InstallerCatalogueImpressionListe(AProgramme);
    TImpressionCatalogue r;
    (void)AProgramme.Executer(AProgramme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        DonnerParametresUtilisateur()->SetDomaineAffichage(DomainePlein);
        IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->MettreAJour(true, true);
        ASSERT_TRUE(moteur->PermuterSur(AAffichage.Onglet, AAffichage.Groupe, AAffichage.Affichage, true));
        ASSERT_TRUE(QTest::qWaitFor([] { return AffichageCatalogueEnVue<TAffichage>() != nullptr; }, 5000))
            << "the display " << AAffichage.Affichage.toStdString() << " is in view";

        TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        QPointer<TFiche> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFiche*>(&ABoite);
            r.Vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            r.Titre = fiche->Caption();
            r.Lignes = fiche->Table() ? fiche->Table()->NombreArticlesVisibles() : 0;
            TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
            panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
            TCibleRapportPDF* pdf = panneau.GetCiblePDF();
            if (!pdf) {
                ADD_FAILURE() << "the guest may write PDF files";
                fiche->close();
                return;
            }
            pdf->OptionsPDF().Repertoire = ADossier;
            pdf->OptionsPDF().ConfirmationRepertoire = false;
            pdf->OptionsPDF().OuvertureDossier = false;
            pdf->OptionsPDF().UnDocumentParRessource = false;
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
        });
        IPtr<IDefinitionImpressionOV> catalogue = AProgramme.Application->Catalogue();
        ASSERT_TRUE(catalogue);
        (void)catalogue->Imprimer({AImpression.Groupe, AImpression.Liste}, nullptr);
        r.Fermee = fiche.isNull() || !fiche->isVisible();
        r.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    });
    if (r.Fichiers.size() == 1)
        r.Texte = TexteDuPdf(QDir(ADossier).filePath(r.Fichiers.first()));
    return r;
}

} // namespace orv::test
