/*
 * Checks the stored integers, refused conversions, display texts, label comparison and set
 * descriptors of the message enumerations. The expected numbers are written out literally because
 * rows keep them: a reordered enumerator should fail here before it changes the meaning of stored
 * data. Writing is tested as strict and reading as tolerant, since only the former checks bounds.
 */
#include "domain/messages/EnumerationsMessages.h"

#include "core/serialisation/TypeInfo.h"
#include "runtime/testing/TraductionsEssai.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(EnumerationsMessages, ValeursStockeesEnEntiers)
{
    EXPECT_EQ(EnumEnEntierStocke(TypeCategorieMessage::CM_Absence), 2);
    EXPECT_EQ(EntierStockeEnEnum<TypeCategorieMessage>(2), TypeCategorieMessage::CM_Absence);
    EXPECT_EQ(EnumEnEntierStocke(TypeGenreIndividuMessage::GIM_Parent), 2);
    EXPECT_EQ(EnumEnEntierStocke(TypeCategorieModeleMail::CMM_DemandeResa), 1);
    // The product keeps its own ordinal, 4, and is not counted from the lower bound of 2.
    EXPECT_EQ(EnumEnEntierStocke(TypeProduitMessage::PSX_OV), 4);
    EXPECT_EQ(EnumEnEntierStocke(TypeOrigineCreationLettreType::OCLT_Pre_EtuMotDePasse), 4);
    // Reading keeps the low byte.
    EXPECT_EQ(EntierStockeEnEnum<TypeCategorieMessage>(0x101), TypeCategorieMessage::CM_Divers);
    // In 32 bits, -256 is 0xFFFFFF00; its low byte is 0, the first enumerator.
    EXPECT_EQ(EntierStockeEnEnum<TypeGenreIndividuMessage>(-256), TypeGenreIndividuMessage::GIM_Enseignant);

    const TypeOptionsVisibiliteMessage etudiants{TypeOptionVisibiliteMessage::OVM_Etudiants};
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(etudiants), 1u);
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal({}), 0u);
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(1), etudiants);
    // 0x301 has bits 0, 8 and 9 set; only bit 0 lies in the byte kept, so the set equals the one
    // read from 1.
    EXPECT_EQ(TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(0x301), etudiants);
}

TEST(EnumerationsMessages, ConversionsRefusees)
{
    try {
        (void)OrdinalEnEntierStocke(1, TypeInfoInteger());
        // Reached only if nothing was thrown. FAIL returns from the test, so the later checks are
        // then not run.
        FAIL() << "an integer type is no enumeration";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AValeur doit être un énuméré ou un ensemble"));
    }
    // 3 is the first ordinal after CM_Absence. The cast itself is well defined because the
    // enumeration has uint8_t as its fixed underlying type, so the refusal comes from the bounds
    // check.
    try {
        (void)EnumEnEntierStocke(static_cast<TypeCategorieMessage>(3));
        FAIL() << "a value outside the enumeration";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valeur hors limites"));
    }
    // Products outside PSX_OZM..PSX_OV are no message products.
    EXPECT_THROW((void)EnumEnEntierStocke(TypeProduitMessage::PSX_BRUMEX), ERangeError);
    // This product is 5, just above the upper bound of 4, as PSX_BRUMEX is 1, just below the lower
    // bound of 2.
    EXPECT_THROW((void)EnumEnEntierStocke(TypeProduitMessage::PSX_BASEUTILISATEUR), ERangeError);
    // A missing descriptor is reported as a wrong type, not as a value out of range, even for
    // ordinal 0.
    EXPECT_THROW((void)OrdinalEnEntierStocke(0, nullptr), EConvertError);
}

TEST(EnumerationsMessages, TextesAffiches)
{
    test::TTraductionsEssai traductions;
    // The first two categories are shown through these keys, so the test stops at once if the
    // translations cannot be loaded.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupCourrierModeleMotDePasse"), QStringLiteral("Mot de passe")},
                                     {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")}}));
    EXPECT_EQ(TexteAffichage(TypeCategorieMessage::CM_MotDePasse), QStringLiteral("Mot de passe"));
    EXPECT_EQ(TexteAffichage(TypeCategorieMessage::CM_Divers), QStringLiteral("Divers"));
    EXPECT_EQ(TexteAffichage(TypeCategorieMessage::CM_Absence), QStringLiteral("Absence"));
    EXPECT_EQ(TexteAffichage(TypeGenreIndividuMessage::GIM_Etudiant), QStringLiteral("Etudiant"));
    EXPECT_EQ(TexteAffichage(TypeCategorieModeleMail::CMM_DemandeResa), QStringLiteral("Demande Réservation"));
    EXPECT_EQ(TexteAffichage(TypeCategorieModeleMail::CMM_FicheCours), QStringLiteral("Fiche Cours"));
    // 7 matches no case of the switch, so the text is empty and nothing is thrown.
    EXPECT_EQ(TexteAffichage(static_cast<TypeGenreIndividuMessage>(7)), QString());
    EXPECT_EQ(TexteAffichage(TypeOptionsVisibiliteMessage{TypeOptionVisibiliteMessage::OVM_Etudiants}),
              QStringLiteral("Etudiants"));
    EXPECT_EQ(TexteAffichage(TypeOptionsVisibiliteMessage{}), QString());
    // A bit beyond the enumeration shows nothing.
    EXPECT_EQ(TexteAffichage(TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(0x81)),
              QStringLiteral("Etudiants"));
}

TEST(EnumerationsMessages, LibellesComparesSansCasseNiAccents)
{
    // The pairs set the limits of the comparison: case, accents and outer blanks are ignored, but
    // the ligature in "Œuvre" is not taken as two letters, and a hyphen or an added number makes
    // the labels differ.
    const struct
    {
        const char* A;
        const char* B;
        bool Meme;
    } cas[] = {
        {"Relevé d'absences", "RELEVE D'ABSENCES", true},
        {"  Élève absent\t", "eleve absent", true},
        {"Œuvre", "oeuvre", false},
        {"Rentrée", "Rentrée 2", false},
        {"a-b", "ab", false},
        {"", " ", true},
    };
    // All pairs share one assertion, so the two labels are printed to tell which pair failed.
    for (const auto& c : cas)
        EXPECT_EQ(MemeLibelleMessage(QString::fromUtf8(c.A), QString::fromUtf8(c.B)), c.Meme) << c.A << " / " << c.B;
}

TEST(EnumerationsMessages, DescripteursDesEnsembles)
{
    EXPECT_EQ(TypeInfoOptionsVisibiliteMessage()->Taille, 1);
    EXPECT_EQ(TypeInfoProduitsMessage()->Taille, 1);
    // The bounds are those of PSX_OZM and PSX_OV, although the descriptor also names products
    // outside them.
    EXPECT_EQ(TypeInfoProduitMessage()->MinValue, 2);
    EXPECT_EQ(TypeInfoProduitMessage()->MaxValue, 4);
    TypeProduitsMessage produits{TypeProduitMessage::PSX_OZM, TypeProduitMessage::PSX_OV};
    // Each product sets the bit of its ordinal: 1 << 2 is 0x04 and 1 << 4 is 0x10, together 0x14.
    EXPECT_EQ(produits.Octets[0], 0x14);
}

} // namespace
} // namespace orv
