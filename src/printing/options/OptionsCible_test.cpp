#include "printing/options/OptionsCible.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/ProprietesEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {

namespace {

QString EmpreinteCible(const TOptionsCible& AOptions)
{
    TProprietes p;
    AOptions.EcrireProps(p);
    return test::EmpreinteProprietes(p);
}

// Reading an empty tree leaves the defaults; written then read, the modified options come back.
void VerifierAllerRetourCible(const std::function<Possede<TOptionsCible>()>& ACreer,
                              const std::function<void(TOptionsCible&)>& AModifier, const char* ANom)
{
    const auto defaut = ACreer();
    auto lu = ACreer();
    lu->LireProps(TProprietes());
    EXPECT_EQ(EmpreinteCible(*lu), EmpreinteCible(*defaut)) << ANom;
    auto modifiees = ACreer();
    AModifier(*modifiees);
    EXPECT_NE(EmpreinteCible(*modifiees), EmpreinteCible(*defaut)) << ANom;
    TProprietes p;
    modifiees->EcrireProps(p);
    auto relues = ACreer();
    relues->LireProps(p);
    EXPECT_EQ(EmpreinteCible(*relues), EmpreinteCible(*modifiees)) << ANom;
}

TEST(OptionsCible, AllerRetourDeChaqueCible)
{
    test::TImprimantesEssai imprimantes;
    VerifierAllerRetourCible(
        [&] { return FairePossede<TOptionsCibleImprimante>(imprimantes); },
        [](TOptionsCible& o) {
            auto& i = dynamic_cast<TOptionsCibleImprimante&>(o);
            i.UnDocumentParRessource = true;
            i.CopiesTriees = true;
            i.FormatPapier = 8;
            i.NoirEtBlanc = true;
        },
        "imprimante");
    VerifierAllerRetourCible(
        [] { return FairePossede<TOptionsCibleImage>(); },
        [](TOptionsCible& o) {
            auto& i = dynamic_cast<TOptionsCibleImage&>(o);
            i.RenduImage.FormatDocument = TypeFormatDocument::impA3;
            i.SetTailles(800, 600);
            i.RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgMillimetre;
        },
        "image");
    VerifierAllerRetourCible(
        [] { return FairePossede<TOptionsCiblePDF>(); },
        [](TOptionsCible& o) {
            auto& i = dynamic_cast<TOptionsCiblePDF&>(o);
            i.OuvertureDossier = true;
            i.PDFModifiable = true;
            i.PDFImprimable = false;
            i.RenduImage.FormatDocument = TypeFormatDocument::impA5;
        },
        "pdf");
    VerifierAllerRetourCible(
        [&] { return FairePossede<TOptionsCibleEmail>(imprimantes); },
        [](TOptionsCible& o) {
            auto& i = dynamic_cast<TOptionsCibleEmail&>(o);
            i.ApercuDansEditeur = true;
            i.AjusterDansEditeur = false;
            i.Documents = impTypeICAL | impTypeMHTML;
            i.GestionFuseauHoraire = true;
            i.PDFModifiable = true;
        },
        "email");
    VerifierAllerRetourCible(
        [] { return FairePossede<TOptionsCibleICAL>(); },
        [](TOptionsCible& o) {
            auto& i = dynamic_cast<TOptionsCibleICAL&>(o);
            i.AjoutDateNomFichier = true;
            i.IgnorerCalendrierVide = true;
            i.NomFichierAvecUID = true;
            i.NomFichierAvecCleUnique = false;
        },
        "ical");

    // The e-mail's documents as one byte.
    TOptionsCibleEmail email(imprimantes);
    email.Documents = impTypeICAL;
    TProprietes p;
    email.EcrireProps(p);
    TOptionsCibleEmail relu(imprimantes);
    relu.LireProps(p);
    EXPECT_EQ(relu.Documents, impTypeICAL);
}

TEST(OptionsCible, UnTypeInattenduArreteLaLecture)
{
    TProprietes p;
    p.Ajouter(QStringLiteral("UnDocumentParRessource"), TypeValeurProp::DepuisBoolean(true));
    p.Ajouter(QStringLiteral("FormatDocument"), TypeValeurProp::DepuisInteger(0));
    p.Ajouter(QStringLiteral("OuvertureDossier"), TypeValeurProp::DepuisInteger(1));
    p.Ajouter(QStringLiteral("PDFImprimable"), TypeValeurProp::DepuisBoolean(false));
    TOptionsCiblePDF o;
    EXPECT_THROW(o.LireProps(p), EExceptionProprieteTypeMismatch);
    EXPECT_TRUE(o.UnDocumentParRessource);
    EXPECT_EQ(o.RenduImage.FormatDocument, TypeFormatDocument::impA5);
    EXPECT_FALSE(o.OuvertureDossier);
    EXPECT_TRUE(o.PDFImprimable);
}

TEST(OptionsCible, TailleDocumentPersonnaliseeDansSesBornes)
{
    const struct
    {
        int32_t X, Y;
        int32_t AttenduX, AttenduY;
    } cas[] = {
        {5000, 800, 3000, 800},
        {800, 100, 800, 300},
        {100, 5000, 100, 5000},
        // A size of 0 or less is the default size; the height stays below a bound.
        {0, -5, 1024, 768},
        {-1, 0, 1024, 768},
        {800, 20000, 800, 10000},
    };
    for (const auto& k : cas) {
        TProprietes p;
        p.Ajouter(QStringLiteral("TailleDocumentPersonnaliseX"), TypeValeurProp::DepuisInteger(k.X));
        p.Ajouter(QStringLiteral("TailleDocumentPersonnaliseY"), TypeValeurProp::DepuisInteger(k.Y));
        TOptionsCibleImage o;
        o.LireProps(p);
        EXPECT_EQ(o.RenduImage.TailleDocumentPersonnaliseX(), k.AttenduX) << k.X << 'x' << k.Y;
        EXPECT_EQ(o.RenduImage.TailleDocumentPersonnaliseY(), k.AttenduY) << k.X << 'x' << k.Y;
    }
}

TEST(OptionsCible, LesClesImageHTMLSontLuesPuisEcritesAuPremierNiveau)
{
    TProprietes p;
    p.Ajouter(QStringLiteral("ImageHTML.FormatDocument"), TypeValeurProp::DepuisInteger(2));
    p.Ajouter(QStringLiteral("ImageHTML.TailleDocumentPersonnaliseX"), TypeValeurProp::DepuisInteger(640));
    p.Ajouter(QStringLiteral("ImageHTML.TailleDocumentPersonnaliseY"), TypeValeurProp::DepuisInteger(480));
    p.Ajouter(QStringLiteral("ImageHTML.UniteDocumentPersonnalise"), TypeValeurProp::DepuisInteger(0));
    TOptionsCiblePDF o;
    o.LireProps(p);
    EXPECT_EQ(o.RenduImage.FormatDocument, TypeFormatDocument::impA3);
    EXPECT_EQ(o.RenduImage.TailleDocumentPersonnaliseX(), 640);
    EXPECT_EQ(o.RenduImage.TailleDocumentPersonnaliseY(), 480);
    TProprietes ecrit;
    o.EcrireProps(ecrit);
    EXPECT_FALSE(ecrit.ProprieteExiste(QStringLiteral("ImageHTML")));
    EXPECT_EQ(ecrit.Get(QStringLiteral("FormatDocument"), int32_t(-1)), 2);
    EXPECT_EQ(ecrit.Get(QStringLiteral("TailleDocumentPersonnaliseX"), int32_t(-1)), 640);
    EXPECT_EQ(ecrit.Get(QStringLiteral("UniteDocumentPersonnalise"), int32_t(-1)), 0);
}

TEST(OptionsCible, MargesNonImprimablesDeLImprimante)
{
    test::TImprimantesEssai imprimantes;
    // No printer: 0 everywhere, and the options are made all the same.
    TOptionsCibleImprimante sansImprimante(imprimantes);
    TOptionsCibleEmail emailSansImprimante(imprimantes);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(sansImprimante.MargesNonImprimable.Marge(s), 0);
        EXPECT_EQ(emailSansImprimante.MargesNonImprimable.Marge(s), 0);
    }
    // 600 pixels per inch, offsets of 100 and 0 pixels: 42.33 tenths of a millimetre rounded up.
    imprimantes.AvecImprimante(600, QSize(4960, 7016), TRect{100, 0, 4860, 7016});
    const TOptionsCibleImprimante imprimante(imprimantes);
    EXPECT_NEAR(double(imprimante.MargesNonImprimable.Gauche()), 0.43, 1e-12);
    EXPECT_NEAR(double(imprimante.MargesNonImprimable.Droite()), 0.43, 1e-12);
    EXPECT_EQ(imprimante.MargesNonImprimable.Haut(), 0);
    EXPECT_EQ(imprimante.MargesNonImprimable.Bas(), 0);
    EXPECT_EQ(imprimante.MargesNonImprimable.Unite, TypeUniteImp::impCentimetre);
    // E-mails keep the exact value.
    const TOptionsCibleEmail email(imprimantes);
    EXPECT_NEAR(double(email.MargesNonImprimable.Gauche()), 0.4233333333, 1e-9);
}

TEST(OptionsCible, FormatsEtTailles)
{
    test::TImprimantesEssai imprimantes;
    TOptionsCibleImprimante o(imprimantes);
    o.FormatPapierDisponible = {{9, QStringLiteral("A4")}, {8, QStringLiteral("A3")}};
    o.FormatPapier = 8;
    EXPECT_EQ(o.GetTexteFormatPapier(), QStringLiteral("A3"));
    o.FormatPapier = 70;
    EXPECT_EQ(o.GetTexteFormatPapier(), QString());

    TRenduImage r;
    const struct
    {
        TypeFormatDocument Format;
        QSize MM;
        QSize Pixels;
    } formats[] = {
        {TypeFormatDocument::impA5, QSize(1480, 2100), QSize(559, 794)},
        {TypeFormatDocument::impA4, QSize(2100, 2970), QSize(794, 1123)},
        {TypeFormatDocument::impA3, QSize(2970, 4200), QSize(1123, 1587)},
    };
    for (const auto& f : formats) {
        r.FormatDocument = f.Format;
        EXPECT_EQ(r.TailleDocumentMM(), f.MM) << int(f.Format);
        EXPECT_EQ(r.TailleDocumentPixel(), f.Pixels) << int(f.Format);
    }
    r.FormatDocument = TypeFormatDocument::impPersonnalise;
    r.SetTailleDocumentPersonnaliseX(96);
    r.SetTailleDocumentPersonnaliseY(960);
    EXPECT_EQ(r.TailleDocumentPixel(), QSize(96, 960));
    EXPECT_EQ(r.TailleDocumentMM(), QSize(254, 2540));
    EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(210, TypeUniteConversion::MillimetreEnPixel, TypeAxeImp::impAbscisse), 794);
    EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(794, TypeUniteConversion::PixelEnMillimetre, TypeAxeImp::impOrdonnee), 210);
}

TEST(OptionsCible, CopieSelonLaClasse)
{
    test::TImprimantesEssai imprimantes;
    TOptionsCibleImprimante source(imprimantes);
    source.UnDocumentParRessource = true;
    source.LimiteAlerteCible = 50;
    source.NbCopies = 3;
    source.FormatPapier = 9;
    source.FormatPapierDisponible = {{9, QStringLiteral("A4")}};
    TOptionsCibleImprimante copie(imprimantes);
    copie.FormatPapierDisponible = {{8, QStringLiteral("A3")}};
    copie.Assign(source);
    EXPECT_TRUE(copie.UnDocumentParRessource);
    EXPECT_EQ(copie.LimiteAlerteCible, 50);
    EXPECT_EQ(copie.NbCopies, 3);
    EXPECT_EQ(copie.FormatPapier, 9);
    EXPECT_EQ(copie.FormatPapierDisponible.size(), 2);

    TOptionsCiblePDF pdf;
    pdf.Repertoire = QStringLiteral("/tmp/pdf");
    pdf.RenduImage.FormatDocument = TypeFormatDocument::impA3;
    TOptionsCiblePDF copiePdf;
    copiePdf.Assign(pdf);
    EXPECT_EQ(copiePdf.Repertoire, pdf.Repertoire);
    EXPECT_EQ(copiePdf.RenduImage.FormatDocument, TypeFormatDocument::impA3);
    // An e-mail's options take only what every target shares.
    TOptionsCibleEmail email(imprimantes);
    email.Assign(pdf);
    EXPECT_EQ(email.RenduImage.FormatDocument, TypeFormatDocument::impA4);
}

} // namespace

} // namespace orv
