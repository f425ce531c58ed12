// The annual recap of the apprenticeship teacher list compared with its reference picture: two
// teachers, one over his T1 (red, with its minus sign), the other with A1 and A2; the second
// selected.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cfa/EcrListeProfesseursCFA.h"
#include "screens/cfa/testing/MondeListesProfesseursCFAEssai.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QRect>

#include <memory>

namespace orv {
namespace {

// Builds the recap from fixed translations, columns and hours, so that the picture depends on
// nothing outside the test. A change to the texts, the figures, the size or the selected row below
// changes the image and calls for a new reference.
TEST(ReferencesListesProfesseursCFA, RecapitulatifAnnuel)
{
    // The list information is shared state: it is reset here so that earlier tests can't affect
    // the picture, and again at the end for those that follow.
    ReinitialiserInfosListes();
    test::TTraductionsEssai traductions;
    // Asserted rather than expected, since the column titles are part of the picture and comparing
    // it without them would tell nothing.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstNomProf"), QStringLiteral("Nom de l'enseignant")},
                                     {QStringLiteral("SupConstPrénom2"), QStringLiteral("Prénom")},
                                     {QStringLiteral("SupConstTotal1"), QStringLiteral("Total")},
                                     {QStringLiteral("SupConstT12"), QStringLiteral("T1")},
                                     {QStringLiteral("SupConstT22"), QStringLiteral("T2")},
                                     {QStringLiteral("SupConstT32"), QStringLiteral("T3")},
                                     {QStringLiteral("SupConstT2_conv.5"), QStringLiteral("T2 conv.")},
                                     {QStringLiteral("SupConstA12"), QStringLiteral("A1")},
                                     {QStringLiteral("SupConstA22"), QStringLiteral("A2")},
                                     {QStringLiteral("SupConstT1_dispo.5"), QStringLiteral("T1 dispo.")},
                                     {QStringLiteral("EcrProfesseurT3Dispo"), QStringLiteral("T3 dispo.")},
                                     {QStringLiteral("SupConstHs/s4"), QStringLiteral("HS/s")},
                                     {QStringLiteral("SupConstHs/a4"), QStringLiteral("HS/a")},
                                     {QStringLiteral("SupConstHc2"), QStringLiteral("HC")},
                                     {QStringLiteral("SupConstBase_annuelle_statutaire3"),
                                      QStringLiteral("Base annuelle statutaire")},
                                     {QStringLiteral("SupConstRécapitulatif_annuel3"), QStringLiteral("Récapitulatif annuel")}}));
    test::TMondeListesProfesseursCFAEssai monde;
    monde.Affichage = QStringLiteral("CFARECAPANNUEL");
    // Every column from value 1 on is made visible in the catalogue except the civility.
    for (size_t c = 1; c < TColonnesListe<TypeColonneProf>::Nombre; ++c)
        if (TypeColonneProf(c) != TypeColonneProf::ColProfCivilite)
            monde.Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageProf,
                                                      NomColonneProf(TypeColonneProf(c)),
                                                      TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
    // Quotas are in centi-hours and weekly values in minutes. The T1 quota of 60000 is 600 hours
    // while 610 * 60 minutes is 610 hours, so this teacher is 10 hours over. His T3 meets its
    // quota exactly, at 100 hours.
    TEntreesControleCFA& d = monde.Entrees[monde.Dupont];
    d.QuotiteService = 100000;
    d.QuotiteT1 = 60000;
    d.QuotiteT3 = 10000;
    d.HebdoT1.SetValeur(2, 610 * 60);
    d.HebdoT3.SetValeur(2, 100 * 60);
    // This teacher stays well under his T1, with 120 hours out of 500, and has no T3 hours against
    // a quota of 200. His 60 hours of A1 and 40 of A2 fill the two columns that stay without hours
    // for the other teacher.
    TEntreesControleCFA& m = monde.Entrees[monde.Martin];
    m.QuotiteService = 100000;
    m.QuotiteT1 = 50000;
    m.QuotiteT3 = 20000;
    m.HebdoT1.SetValeur(5, 120 * 60);
    m.HebdoA1.SetValeur(3, 60 * 60);
    m.HebdoA2.SetValeur(4, 40 * 60);
    // The same quotas go into the teacher records, so that columns read from the record agree with
    // figures computed from the entries.
    for (uint32_t p : {monde.Dupont, monde.Martin})
        monde.Modifier(p, [&](TypeRessource& R) {
            R.QuotiteService = monde.Entrees[p].QuotiteService;
            R.QuotiteT1 = monde.Entrees[p].QuotiteT1;
            R.QuotiteT3 = monde.Entrees[p].QuotiteT3;
        });
    {
        // The inner block destroys the screen before the list information is reset and while the
        // world it refers to still exists.
        Possede<TFicheListeProfesseursCFA> ecran(
            TImplFrameAffichage::Construire<TFicheListeProfesseursCFA>(nullptr, monde));
        ecran->InitialiserListe();
        ecran->ActualiserListe();
        TypeInfoRetaillage info;
        info.IndiceLargeur = 4;
        // A fixed size keeps the grabbed image at the same dimensions on each run.
        QRect r(0, 0, 1000, 160);
        ecran->RetaillerAffichage(&info, r);
        ecran->show();
        // The row is clicked once the list is filled, laid out and shown, so the selection appears
        // in the grabbed image.
        test::CliquerLignes(*ecran->Liste(), {2});
        EXPECT_TRUE(test::ComparerAvecReference(ecran->grab().toImage(), test::DossierReferencesEssai(),
                                                QStringLiteral("recapitulatif_annuel_cfa")));
    }
    ReinitialiserInfosListes();
}

} // namespace
} // namespace orv
