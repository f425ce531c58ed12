/*
 * Drives the object that keeps one course sheet per kind for the loaded base, using a real test
 * base and a local publisher. Sheets appear when an end of base reading is notified and are looked
 * up by kind afterwards. The first test calls the event handler directly; the second goes through
 * the publisher, so it covers the subscription and its end as well.
 */
#include "operations/fiche/FichesBaseChargee.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FichesBaseChargee, EachEndOfReadingGivesFourNewEmptySheets)
{
    test::TBaseEssaiRelations f;
    test::TContexteFicheCoursEssai contexte;
    TPublisherListeBases publisher;
    TBaseXiOV* base = f.Base;
    // The lambda captures the local pointer by reference, so the later base = nullptr reaches the
    // object without building it again.
    auto g = Creer<TGestionObjetGraphiqueBaseCharge>(publisher, contexte, [&base] { return base; });
    EXPECT_EQ(g->Fiche(TypeFicheBaseChargee::Cours), nullptr);

    g->SurEvenementNetBase(nullptr, TypeEvenementNetBase::evt_FinLectureBase);
    TypeFicheCours* premiere = g->Fiche(TypeFicheBaseChargee::Cours);
    ASSERT_NE(premiere, nullptr);
    // The added course marks this sheet, so that a sheet carried over by the next reading would
    // show up as not empty.
    premiere->AjouterLesCours({f.MathsA});
    ASSERT_TRUE(premiere->ContientAuMoinsUnCours());

    // Other events change nothing.
    g->SurEvenementNetBase(nullptr, TypeEvenementNetBase::evt_FinLectureDonnees);
    EXPECT_EQ(g->Fiche(TypeFicheBaseChargee::Cours), premiere);

    // A second base read: every sheet is new and empty.
    g->SurEvenementNetBase(nullptr, TypeEvenementNetBase::evt_FinLectureBase);
    // Emptiness is tested rather than a changed address, since a new sheet may be allocated where
    // the old one stood.
    for (TypeFicheBaseChargee k : {TypeFicheBaseChargee::Cours, TypeFicheBaseChargee::Creation,
                                   TypeFicheBaseChargee::Extraction, TypeFicheBaseChargee::Autre}) {
        ASSERT_NE(g->Fiche(k), nullptr);
        EXPECT_FALSE(g->Fiche(k)->ContientAuMoinsUnCours());
    }
    // No base loaded: no sheet.
    base = nullptr;
    g->SurEvenementNetBase(nullptr, TypeEvenementNetBase::evt_FinLectureBase);
    EXPECT_EQ(g->Fiche(TypeFicheBaseChargee::Cours), nullptr);
}

TEST(FichesBaseChargee, BasesThatAreNotDatabaseObjectsAreIgnored)
{
    test::TBaseEssaiVide f;
    test::TContexteFicheCoursEssai contexte;
    TPublisherListeBases publisher;
    {
        auto g = Creer<TGestionObjetGraphiqueBaseCharge>(publisher, contexte, [&f] { return f.Base; });
        // A couple left as constructed holds no database object, and the next event carries no
        // couple at all; neither may create a sheet.
        TypeCoupleBaseXiNetBase couple;
        publisher.Publier(TypeEvenementListeBase::ELB_AjoutCreation, &couple);
        publisher.Publier(TypeEvenementListeBase::ELB_Suppression, nullptr);
        EXPECT_EQ(g->Fiche(TypeFicheBaseChargee::Cours), nullptr);
    }
    // Unsubscribed when it went: publishing again reaches nobody.
    TypeCoupleBaseXiNetBase couple;
    publisher.Publier(TypeEvenementListeBase::ELB_AjoutCreation, &couple);
}

} // namespace
} // namespace orv
