#pragma once
// For the tests of the list print dialogs: the fixture every one of them stands on. The print
// fonts and the skin loaded, the settings tree emptied, the dialog opened over the test's world
// as the program opens it (its tab and page identifiers, its settings key), every preview laid
// out and read back (its texts in print order, its fills, pictures and frames, its page count,
// the pages themselves and, when asked, the first page as a person sees it), a run asked of the
// print panel for a data choice, where a text stands on the line of another; the printed columns
// of a print kind set in the catalogue, and the list on screen a test world gives its print.
//
//   struct FicheImpSalleListeEssai : test::TFicheImpListeEssai<TFicheImpSalleListe, TMondeSallesEssai>
//   {
//       FicheImpSalleListeEssai() : TFicheImpListeEssai({QStringLiteral("SALLES"), QStringLiteral("LISTE")},
//                                                       QStringLiteral("ImpSalleListe")) {}
//   };
//   TEST_F(FicheImpSalleListeEssai, ...) { Ouvrir(); Apercu(TypeChoixDonneesImp::impTout); EXPECT_TRUE(Textes.contains(...)); }

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace orv::test {

// Only these columns of the print kind printed, in this order, each that many tenths of a
// millimetre wide; the others hidden behind them.
inline void ColonnesImprimeesParNom(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                    const std::vector<std::pair<QString, uint32_t>>& AColonnes)
{
    for (uint32_t n : TInfosColonneImp::ListeParRang(ACatalogue, AListe)) {
        TypeInfosColonne infos = TInfosColonneImp::Get(ACatalogue, n);
        infos.Attributs.Exclure(TypeAttributColonne::ColVisible);
        infos.Rang = 100 + n;
        for (size_t i = 0; i < AColonnes.size(); ++i)
            if (AColonnes[i].first == infos.NomColonne) {
                infos.Attributs.Inclure(TypeAttributColonne::ColVisible);
                infos.Rang = uint32_t(i + 1);
                infos.Taille[size_t(TypeGenreResolution::TailleImp)] = AColonnes[i].second;
            }
        (void)ACatalogue.Table().ModifierArticle(n, infos);
    }
}

// The list screen of the kind TEcran over AMonde a test world gives its print as the list on
// screen, made when first asked (laid out in ARect, wide enough to show its columns, and filled):
// its columns say the texts of any row of the kind. The world outlives the screen.
template <class TEcran, class TMondeEcran>
const TSXSkinListe* ListeEcranEssai(Possede<TEcran>& AEcran, TMondeEcran& AMonde, QRect ARect = QRect(0, 0, 900, 400))
{
    if (!AEcran) {
        AEcran.reset(TImplFrameAffichage::Construire<TEcran>(nullptr, AMonde));
        AEcran->RetaillerAffichage(nullptr, ARect);
        AEcran->InitialiserListe();
    }
    return AEcran->Liste();
}

// The same with the columns of a kind's enumeration, named by ANom.
template <class TColonne, class FNom>
void ColonnesImprimees(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                       const std::vector<std::pair<TColonne, uint32_t>>& AColonnes, FNom ANom)
{
    std::vector<std::pair<QString, uint32_t>> parNom;
    for (const auto& [colonne, largeur] : AColonnes)
        parNom.emplace_back(QString(ANom(colonne)), largeur);
    ColonnesImprimeesParNom(ACatalogue, AListe, parNom);
}

// Every row printed by AImprimer (the print button) into one PDF document a resource in that
// folder, no question and no folder opened; the files written, in name order.
inline QStringList PdfUnDocumentParRessource(TSXSkinImprimanteListe& APanneau, const QString& ADossier,
                                             const std::function<void()>& AImprimer)
{
    APanneau.SetChoixDonnees(TypeChoixDonneesImp::impTout);
    APanneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
    TCibleRapportPDF* pdf = APanneau.GetCiblePDF();
    if (!pdf) {
        ADD_FAILURE() << "no PDF target";
        return {};
    }
    pdf->OptionsPDF().Repertoire = ADossier;
    pdf->OptionsPDF().ConfirmationRepertoire = false;
    pdf->OptionsPDF().OuvertureDossier = false;
    pdf->Options().UnDocumentParRessource = true;
    AImprimer();
    return QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The same through the dialog's own print button.
template <class TFiche>
QStringList PdfUnDocumentParRessource(TFiche& AFiche, const QString& ADossier)
{
    return PdfUnDocumentParRessource(*AFiche.QRVCLImprimante1, ADossier, [&AFiche] { AFiche.QRVCLImprimante1ClickButton(2); });
}

template <class TFiche, class TMonde>
struct TFicheImpListeEssai : ::testing::Test
{
    TFicheImpListeEssai(QStringList AIdentifiants, QString ACle)
        : Identifiants(std::move(AIdentifiants)), Cle(std::move(ACle))
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(ChargerPolicesImpressionEssai());
        ASSERT_TRUE(ChargerSkinEssai(Skin));
        Reglages.Vider();
    }
    void TearDown() override { Fiche.reset(); }

    // The dialog (or one of its kind, TOuverte) opened and shown over the world, its previews
    // read back into the fixture instead of shown.
    template <class TOuverte = TFiche>
    TOuverte& Ouvrir(const QStringList& AIdentifiants, const QString& ACle)
    {
        auto fiche = FairePossede<TOuverte>(Monde);
        TOuverte& f = *fiche;
        Fiche = std::move(fiche);
        f.Init(AIdentifiants, &Reglages, nullptr, ACle);
        if (AvecSkin)
            f.SetSXSkinData(&Skin);
        f.show();
        QApplication::processEvents();
        f.RapportListe()->Options().AvecDate = false;
        f.RapportListe()->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            Lire(ARapport);
            ARapport.LibererPages();
            return false;
        };
        return f;
    }
    TFiche& Ouvrir() { return Ouvrir(Identifiants, Cle); }

    // A run of the print panel to the printer for that data choice: the preview. With
    // ANoirEtBlanc, in black and white or in colour as told.
    void Apercu(TypeChoixDonneesImp AChoix = TypeChoixDonneesImp::impTout) { Lancer(AChoix, nullptr); }
    void Apercu(TypeChoixDonneesImp AChoix, bool ANoirEtBlanc) { Lancer(AChoix, &ANoirEtBlanc); }

    // Those of the texts printed, in print order; a text printed again straight after itself (a
    // heading drawn by every column of its row) counts once.
    QStringList Parmi(const QStringList& ATextes) const
    {
        QStringList r;
        for (const QString& t : Textes)
            if (ATextes.contains(t) && (r.isEmpty() || r.back() != t))
                r << t;
        return r;
    }
    // Every printing of those texts, in print order.
    QStringList ChaqueFoisParmi(const QStringList& ATextes) const
    {
        QStringList r;
        for (const QString& t : Textes)
            if (ATextes.contains(t))
                r << t;
        return r;
    }
    // The first printing of this text, or of a text that contains it.
    const TOpTexte* Operation(const QString& ATexte) const
    {
        for (const TOpTexte& t : Operations)
            if (t.Texte == ATexte)
                return &t;
        return nullptr;
    }
    // The last printing of this text on the line of ALigne (within 4 dots of its height).
    const TOpTexte* OperationSurLaLigne(const TOpTexte& ALigne, const QString& ATexte) const
    {
        const TOpTexte* lu = nullptr;
        for (const TOpTexte& t : Operations)
            if (t.Texte == ATexte && std::abs(t.Origine.y() - ALigne.Origine.y()) <= 4)
                lu = &t;
        return lu;
    }
    // How far right of the first printing of ARepere that text is printed on ARepere's line, in
    // device dots; none when either is not printed there.
    std::optional<int32_t> DecalageSurLaLigne(const QString& ATexte, const QString& ARepere) const
    {
        const TOpTexte* repere = Operation(ARepere);
        const TOpTexte* lu = repere ? OperationSurLaLigne(*repere, ATexte) : nullptr;
        return lu ? std::optional<int32_t>(lu->Origine.x() - repere->Origine.x()) : std::nullopt;
    }
    const TOpTexte* OperationContenant(const QString& ATexte) const
    {
        for (const TOpTexte& t : Operations)
            if (t.Texte.contains(ATexte))
                return &t;
        return nullptr;
    }
    // Where the text ATexte printed on the line of the first printing of ALigne stands in its
    // cell, the cell ALargeur tenths of a millimetre wide after ALigne's cell ALargeurAvant wide
    // (600 dots an inch): within 4 mm of its left, past its middle, or between; none when that
    // line prints no such text in that cell.
    enum class TPlace { Gauche, Centre, Droite };
    std::optional<TPlace> PlaceSurLaLigne(const QString& ALigne, const QString& ATexte, int32_t ALargeurAvant,
                                          int32_t ALargeur) const
    {
        const TOpTexte* ligne = Operation(ALigne);
        if (!ligne)
            return std::nullopt;
        const auto points = [](int32_t ADixiemes) { return ADixiemes * 600 / 254; };
        for (const TOpTexte& t : Operations) {
            const int32_t decalage = t.Origine.x() - ligne->Origine.x();
            // Both texts start as far into their cells, but for a dot's rounding.
            if (t.Texte != ATexte || std::abs(t.Origine.y() - ligne->Origine.y()) > 4
                || decalage < points(ALargeurAvant) - 8 || decalage > points(ALargeurAvant + ALargeur))
                continue;
            if (decalage < points(ALargeurAvant + 40))
                return TPlace::Gauche;
            return decalage > points(ALargeurAvant + ALargeur / 2) ? TPlace::Droite : TPlace::Centre;
        }
        return std::nullopt;
    }
    bool Rempli(TColor ACouleur) const
    {
        return std::any_of(Remplissages.begin(), Remplissages.end(),
                           [ACouleur](const TOpRemplissage& R) { return R.Couleur == ACouleur; });
    }
    // A box of the dialog ticked or not as a user does it: by clicking it when it is not so.
    static void Cocher(TSXSkinCheckBox& ACase, bool ACoche)
    {
        if (ACase.Checked() != ACoche)
            ACase.Click();
    }

    const QStringList Identifiants;
    const QString Cle;
    // The dialog gets the fixture's skin before it is shown (the dialogs that draw with it).
    bool AvecSkin = false;
    // The first page of every preview drawn as a person sees it (a reference picture's test).
    bool AvecPremierePage = false;

    TTraductionsEssai Traductions;
    TSXbsSkinData Skin;
    TMonde Monde;
    TProprietes Reglages;
    Possede<TFiche> Fiche;

    // The last preview.
    std::vector<TPageEnregistree> Pages;
    QStringList Textes;
    std::vector<TOpTexte> Operations;
    std::vector<TOpRemplissage> Remplissages;
    std::vector<TOpImage> Images;
    // Its rectangles and lines.
    int32_t Cadres = 0;
    QImage PremierePage;

private:
    void Lancer(TypeChoixDonneesImp AChoix, const bool* ANoirEtBlanc)
    {
        Fiche->QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCibleImprimante);
        if (ANoirEtBlanc)
            Fiche->QRVCLImprimante1->SetImprimerNoirEtBlanc(*ANoirEtBlanc);
        Fiche->QRVCLImprimante1->SetChoixDonnees(AChoix);
        Fiche->QRVCLImprimante1ClickButton(1);
    }
    void Lire(TRapport& ARapport)
    {
        Pages.clear();
        Textes.clear();
        Operations.clear();
        Remplissages.clear();
        Images.clear();
        Cadres = 0;
        PremierePage = QImage();
        for (int32_t i = 1; i <= ARapport.NumeroDernierePage(); ++i) {
            Pages.push_back(*ARapport.GetPage(i));
            for (const auto& op : ARapport.GetPage(i)->Operations()) {
                if (const auto* t = std::get_if<TOpTexte>(&op)) {
                    Textes << t->Texte;
                    Operations.push_back(*t);
                } else if (const auto* r = std::get_if<TOpRemplissage>(&op)) {
                    Remplissages.push_back(*r);
                } else if (const auto* im = std::get_if<TOpImage>(&op)) {
                    Images.push_back(*im);
                } else if (std::holds_alternative<TOpRectangle>(op) || std::holds_alternative<TOpLigne>(op)) {
                    ++Cadres;
                }
            }
        }
        if (AvecPremierePage && ARapport.NumeroDernierePage() >= 1)
            PremierePage = ImagePage(*ARapport.GetPage(1), QSize(4961, 7016));
    }
};

} // namespace orv::test
