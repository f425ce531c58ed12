// Reference picture (the committed PNG under references/): the list-column dialog in the test
// skin on the room list of a default catalogue: available columns on the left, shown ones on the
// right with the fixed name column in red, the default-widths button, "Annuler" and "Valider".
// ORV_REFERENCES=ecrire writes it again for review.

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parametres/colonnes/FicheEditionDesListes.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QApplication>

namespace orv {
namespace {

TEST(ReferencesEditionDesListes, ListeDesSalles)
{
    test::TGlobalesBaseOVEssai globales;
    OptionsDebug() = TypeOptionsDebug();
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    test::TTraductionsEssai traductions;
    (void)traductions.Charger({{QStringLiteral("EcrColonneFicheEditionDesListes"), QStringLiteral("Personnalisation des listes")},
                               {QStringLiteral("EcrColonneDisponibles"), QStringLiteral("Colonnes disponibles")},
                               {QStringLiteral("EcrColonneAffichees"), QStringLiteral("Colonnes affichées")},
                               {QStringLiteral("EcrColonneLargeursParDefaut"), QStringLiteral("Largeurs par défaut des colonnes")},
                               {QStringLiteral("SupConstValider"), QStringLiteral("Fermer")},
                               {QStringLiteral("SupConstAnnuler"), QStringLiteral("Annuler")},
                               {QStringLiteral("SupConstTous1"), QStringLiteral("Tous >")},
                               {QStringLiteral("SupConstAucun1"), QStringLiteral("< Aucun")}});
    TCatalogueColonnes catalogue;
    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    TContexteEditionDesListes c;
    c.Catalogue = &catalogue;
    c.Genre = TypeEnumereListe::ListeAffichageSalle;
    c.RetirerColonnesNonProposees = [&catalogue] { catalogue.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false); };
    TFicheEditionDesListes fiche(c);
    fiche.SetSXSkinData(&skin);
    fiche.Remplir();
    // At the size it takes itself, as the program shows it.
    fiche.move(40, 40);
    fiche.show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("edition_des_listes")));
    test::CliquerBouton(*fiche.BtnAnnuler);
    OptionsDebug() = TypeOptionsDebug();
}

} // namespace
} // namespace orv
