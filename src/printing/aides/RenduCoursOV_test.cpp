/*
 * Checks the defaults, the round trip through TProprietes and the refusal of a saved order that
 * does not fit. Objects are compared by a fingerprint of what they write, so what is not saved has
 * to be checked apart.
 */
#include "printing/aides/RenduCoursOV.h"
#include "printing/testing/ProprietesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

QString EmpreinteRenduCours(const TRenduCoursOV& ARendu)
{
    TProprietes p;
    ARendu.EcrireProps(p);
    return test::EmpreinteProprietes(p);
}

} // namespace

TEST(RenduCoursOV, DefautsEtAllerRetour)
{
    TRenduCoursOV defaut;
    EXPECT_TRUE(defaut.Matiere.Actif);
    EXPECT_EQ(defaut.Matiere.Style, fsBold);
    EXPECT_EQ(defaut.Salle.Style, fsItalic);
    EXPECT_EQ(defaut.RenduProf, (1u << impAffProfNom) | (1u << impAffProfCivilite));
    EXPECT_EQ(defaut.OrdreContenu.GetElement(15), 15);

    // Reading an empty tree must change nothing that is saved.
    TRenduCoursOV lu;
    lu.LireProps(TProprietes());
    EXPECT_EQ(EmpreinteRenduCours(lu), EmpreinteRenduCours(defaut));

    TRenduCoursOV modifie;
    modifie.Regroupement.Actif = true;
    modifie.Enseignant.Actif = false;
    modifie.Memo.Actif = true;
    modifie.DureePonderee.Actif = true;
    // The teacher set goes from 10 (bits 1 and 3) to 11 with the code, then to 3 without the
    // civility.
    modifie.MettreRenduProf(impAffProfCode, true);
    modifie.MettreRenduProf(impAffProfCivilite, false);
    // The room set goes from 2 to 6, then to 4, the single bit expected in "Salle.Rendu" below.
    modifie.MettreRenduSalle(impAffLibLong, true);
    modifie.MettreRenduSalle(impAffLibelle, false);
    modifie.MettreRenduTD(impAffCode, true);
    // Swapping two positions keeps the sixteen values distinct while making the order differ from
    // the default.
    modifie.OrdreContenu.SetElement(0, 7);
    modifie.OrdreContenu.SetElement(7, 0);
    // Changed although it is not saved: the fingerprints still agree, and the object read back
    // shows its default bold.
    modifie.Matiere.Style = fsUnderline;
    TProprietes p;
    modifie.EcrireProps(p);
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("Enseignant.Rendu")));
    EXPECT_TRUE(p.ProprieteExiste(QStringLiteral("OrdreContenu.Elt_15")));
    EXPECT_EQ(p.GetAvecException(QStringLiteral("Salle.Rendu")).EnSet().Octets[0], 1u << impAffLibLong);
    TRenduCoursOV relu;
    relu.LireProps(p);
    EXPECT_EQ(EmpreinteRenduCours(relu), EmpreinteRenduCours(modifie));
    // Styles are not stored.
    EXPECT_EQ(relu.Matiere.Style, fsBold);
}

// An order saved with another number of contents, or with an entry missing, is left aside.
TEST(RenduCoursOV, OrdreContenuIncomplet)
{
    const auto ordre = [](const TRenduCoursOV& ARendu) { return ARendu.OrdreContenu.Items(); };
    TRenduCoursOV reference;
    // One entry too few and one too many. The values are written in reverse, Elt_0 being 14 or 16,
    // so an order taken by mistake would differ from the reference.
    for (const int nombre : {15, 17}) {
        SCOPED_TRACE(nombre);
        TProprietes p;
        p.Ajouter(QStringLiteral("OrdreContenu"), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
        for (int i = 0; i < nombre; ++i)
            p.Affecter(QStringLiteral("OrdreContenu.Elt_%1").arg(i), TypeValeurProp::DepuisInteger(nombre - 1 - i));
        TRenduCoursOV r;
        r.LireProps(p);
        EXPECT_EQ(ordre(r), ordre(reference));
    }
    TProprietes p;
    p.Ajouter(QStringLiteral("OrdreContenu"), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    // The count of sixteen is right, but Elt_99 stands in for Elt_9. Reading stops at position 9
    // after nine good values, and the comparison shows that none of them was applied.
    for (int i = 0; i < 16; ++i)
        p.Affecter(QStringLiteral("OrdreContenu.Elt_%1").arg(i == 9 ? 99 : i), TypeValeurProp::DepuisInteger(15 - i));
    TRenduCoursOV r;
    r.LireProps(p);
    EXPECT_EQ(ordre(r), ordre(reference));

    // Complete: taken.
    TProprietes complet;
    complet.Ajouter(QStringLiteral("OrdreContenu"), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    for (int i = 0; i < 16; ++i)
        complet.Affecter(QStringLiteral("OrdreContenu.Elt_%1").arg(i), TypeValeurProp::DepuisInteger(15 - i));
    // The object that refused the previous order takes this one, so a refusal has no lasting
    // effect.
    r.LireProps(complet);
    EXPECT_EQ(r.OrdreContenu.GetElement(0), 15);
    EXPECT_EQ(r.OrdreContenu.GetElement(15), 0);

    // An empty order writes nothing.
    TOrdresNodeTreeControlOV vide;
    TProprietes rien;
    vide.EcrireProps(rien, QStringLiteral("Ordre"));
    EXPECT_EQ(rien.NbProprietes(), 0);
}

} // namespace orv
