// The course-start print dialog over a small world of its own on the base of the
// courses-of-resource tests: nothing to print without resources, the page box kept in the
// settings, a colour chosen then the skin's dark colour for the weeks taught put back by
// "Rétablir", the element column offered by genre, and the road to a PDF read back.

#include "screens/impression/coursderessource/FicheImpDebutCours.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/impression/coursderessource/GestionnaireColonnesDebutCours.h"
#include "screens/impression/coursderessource/ImprimableDebutCours.h"
#include "screens/impression/coursderessource/MondeImpDebutCours.h"
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "screens/impression/listes/testing/FicheImpRapportEssai.h"

#include <QApplication>

namespace orv {

namespace {

// Plays both roles the dialog needs: the world it questions and the source its printable reads,
// which is why Source() returns the object itself. The base and the settings are held by reference
// and must outlive it.
class TMondeDebutCoursEssai : public test::TServicesImpressionListeEssai<IMondeImpDebutCours>, public ISourceDebutCours
{
public:
    TMondeDebutCoursEssai(TBaseXiOV& ABase, TParametresUtilisateur& AParametres) : FBase(ABase), FParametres(AParametres) {}

    TypeGenreListe GenreListe() const override { return Genre; }
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        // The three choices get the same count, so whichever one the dialog uses, an empty
        // RessourcesEssai means nothing to print. With one teacher, each choice counts 1.
        for (const TypeChoixDonneesImp c :
             {TypeChoixDonneesImp::impSelection, TypeChoixDonneesImp::impExtraction, TypeChoixDonneesImp::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(RessourcesEssai.size()));
        return d;
    }
    // Ignores the data choice, in keeping with the equal counts above.
    std::vector<uint32_t> Ressources(TypeChoixDonneesImp) override { return RessourcesEssai; }
    ISourceDebutCours& Source() override { return *this; }
    TCouleursDebutCours CouleursParDefaut() const override { return CouleursDebutCoursParDefaut(JeuxCouleursReference()); }

    // Builds a fresh display on each call, initialised for the resource asked for, and hands its
    // ownership to the caller.
    Possede<TAffichageDebutCours> LignesDeRessource(uint32_t ARessource) override
    {
        auto t = FairePossede<TAffichageDebutCours>(TContexteDebutCours{FBase, FParametres, {}});
        t->Initialiser(ARessource, nullptr);
        return t;
    }
    QString NomRessource(uint32_t ARessource) const override { return FBase.XiRessource()->Get(ARessource).Nom; }
    QString NomDocument(uint32_t ARessource) const override { return NomRessource(ARessource); }
    TDateTime PremiereDate() const override { return FBase.ParametresTemps()->PremiereDate(); }

    // Public so that a test can change the genre or the resources, but this must happen before the
    // dialog opens, as its constructor reads both.
    TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    std::vector<uint32_t> RessourcesEssai;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
};

class FicheImpDebutCoursEssai : public test::TFicheImpRapportEssai<TFicheImpDebutCours, test::CoursDeRessourceEssai>
{
protected:
    void SetUp() override
    {
        // Comes first, because the steps below use the base, the settings and the resources it
        // prepares.
        test::CoursDeRessourceEssai::SetUp();
        // A fatal failure here skips the test body but not TearDown, which copes with a world that
        // was never created.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        // One course shared by the teacher and the promotion, so that a teacher's print has a line
        // to show and a promotion to name on it.
        const uint32_t c = Cours(E::Pose, Mardi + 4, V::Semaines(3, 5), {Durand, F.Promo});
        // The course is edited as a copy, so the subject takes effect only once ModifierCS stores
        // it back.
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroMatiere = F.Maths;
        F.Base->XiCours()->ModifierCS(c, cours);
        Monde.emplace(*F.Base, *Parametres);
        Monde->RessourcesEssai = {Durand};
    }
    void TearDown() override
    {
        // Destroyed in reverse order of dependence: the dialog refers to the world, and the world
        // refers to the base that the parent fixture tears down.
        Fiche.reset();
        Monde.reset();
        test::CoursDeRessourceEssai::TearDown();
    }
    TFicheImpDebutCours& Ouvrir()
    {
        return OuvrirSur(*Monde, {QStringLiteral("PROFESSEURS"), QStringLiteral("DEBUTCOURS")},
                         QStringLiteral("ImpEnseignantDebutCours"));
    }

    // Optional because the references it needs exist only after the parent's SetUp.
    std::optional<TMondeDebutCoursEssai> Monde;
};

} // namespace

TEST_F(FicheImpDebutCoursEssai, SansRessourceRienAImprimer)
{
    // Emptied before opening, since the dialog counts its resources in its constructor and would
    // not notice a later change.
    Monde->RessourcesEssai.clear();
    EXPECT_EQ(Ouvrir().StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpDebutCoursEssai, RetablirRendLaCouleurSombreDuSkin)
{
    // Expected value taken from the same reference colour set that the test world uses for its
    // defaults.
    const TColor sombre = TColor(JeuxCouleursReference().CouleurFoncee);
    {
        // The inner block ends the life of this reference along with the dialog that Fermer
        // closes, so the second opening cannot be confused with the first.
        TFicheImpDebutCours& fiche = Ouvrir();
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Impression des débuts des cours"));
        EXPECT_EQ(TFicheImpDebutCours::CouleurPanneau(*fiche.pnlCouleurPresence), sombre);
        // Replaces the modal picker, which would wait for a user, with one that accepts a fixed
        // colour at once.
        fiche.ChoisirCouleur = [](TColor& ACouleur) {
            ACouleur = 0x000000FF;
            return true;
        };
        fiche.ChoixCouleur(fiche.pnlCouleurPresence);
        EXPECT_EQ(fiche.Imprimable()->OptionsDebutCours().FCouleurPresence, TColor(0x000000FF));
        // The click toggles the box, so the starting state is checked first. Otherwise a box
        // already ticked would be cleared by the click.
        ASSERT_FALSE(fiche.CheckBoxUneRessourceParPage->Checked());
        test::CliquerCase(*fiche.CheckBoxUneRessourceParPage);
        ASSERT_TRUE(fiche.CheckBoxUneRessourceParPage->Checked());
        Fermer();
    }
    // The colour and the box come back with the settings; "Rétablir" puts the skin's back.
    TFicheImpDebutCours& fiche = Ouvrir();
    EXPECT_EQ(TFicheImpDebutCours::CouleurPanneau(*fiche.pnlCouleurPresence), TColor(0x000000FF));
    EXPECT_TRUE(fiche.CheckBoxUneRessourceParPage->Checked());
    test::CliquerBouton(*fiche.BtnRetablirCouleur);
    EXPECT_EQ(TFicheImpDebutCours::CouleurPanneau(*fiche.pnlCouleurPresence), sombre);
    // The swatch and the option are checked separately: the reset changes the option, and the
    // repaint then changes the swatch.
    EXPECT_EQ(fiche.Imprimable()->OptionsDebutCours().FCouleurPresence, sombre);
}

TEST_F(FicheImpDebutCoursEssai, SansImprimanteLOrganisateurMesureLaPageDuPdf)
{
    // What the column organiser shows: the printed zone, the margins, the columns' widths.
    struct TVue
    {
        TypeCibleRapport Cible;
        QString Zone;
        QStringList Marges;
        std::vector<int32_t> Largeurs;
    };
    // Opens the dialog, notes its measurements, closes it and empties the settings. Without that
    // last step the second opening would start from what the first one stored, and the comparison
    // would no longer show what the missing printer changes.
    const auto vue = [this] {
        TFicheImpDebutCours& fiche = Ouvrir();
        TVue v{fiche.QRVCLImprimante1->CibleImpression(), fiche.SXSkinListeParametrable->TexteZoneImprimee(), {}, {}};
        for (TSXbsSkinMaskEdit* e : {fiche.QRVCLImprimante1->EHaut, fiche.QRVCLImprimante1->EBas, fiche.QRVCLImprimante1->EGauche,
                                     fiche.QRVCLImprimante1->EDroite})
            v.Marges << e->text();
        // Displayed columns are numbered from 1, so with three visible columns p takes the values
        // 1, 2 and 3.
        for (int32_t p = 1; p <= fiche.SXSkinListeParametrable->NbColVisibleListe(); ++p)
            v.Largeurs.push_back(fiche.SXSkinListeParametrable->LargeurPixelsColonneAffichee(p));
        Fermer();
        Reglages.Vider();
        return v;
    };
    const TVue avecImprimante = vue();
    EXPECT_EQ(avecImprimante.Cible, TypeCibleRapport::impCibleImprimante);
    // Removed between the two openings, because each call to vue() builds a new dialog that finds
    // its target again.
    Monde->ImprimanteEssai.Imprimante.reset();
    const TVue sansImprimante = vue();
    EXPECT_EQ(sansImprimante.Cible, TypeCibleRapport::impCiblePDF) << "no printer: the dialog opens on the PDF target";
    EXPECT_NE(sansImprimante.Zone, QStringLiteral("Zone imprimée : 0 mm"));
    // The PDF's A4 page, as the printer's A4 sheet gives it.
    EXPECT_EQ(sansImprimante.Zone, avecImprimante.Zone);
    EXPECT_EQ(sansImprimante.Marges, avecImprimante.Marges);
    EXPECT_EQ(sansImprimante.Largeurs, avecImprimante.Largeurs);
    // The loop below would pass without checking anything on an empty list.
    ASSERT_FALSE(sansImprimante.Largeurs.empty());
    // The bound is strict: a width of 21 passes, 20 fails.
    for (const int32_t l : sansImprimante.Largeurs)
        EXPECT_GT(l, 20) << "a column at its width, not a few pixels wide";
}

TEST(GestionnaireColonnesDebutCours, ColonneDElementSelonLeGenre)
{
    // One expectation per genre and column: whether the column may be shown, and whether it must
    // be.
    struct TCas
    {
        TypeGenreListe Genre;
        const char* Colonne;
        bool Autorisee;
        bool Obligatoire;
    };
    // The element column swaps with the genre: teachers get the promotion column and are refused
    // the subject one, promotions the reverse. The period column is allowed yet optional, which
    // shows that the two answers are independent, and an unknown name is refused on both counts.
    for (const TCas& c : {TCas{TypeGenreListe::GL_Professeur, "ColPromoDC", true, true},
                          TCas{TypeGenreListe::GL_Professeur, "ColMatiereDC", false, false},
                          TCas{TypeGenreListe::GL_Classe, "ColPromoDC", false, false},
                          TCas{TypeGenreListe::GL_Classe, "ColMatiereDC", true, true},
                          TCas{TypeGenreListe::GL_Classe, "ColDebutDC", true, true},
                          TCas{TypeGenreListe::GL_Classe, "ColPeriodeDC", true, false},
                          TCas{TypeGenreListe::GL_Professeur, "ColBidonDC", false, false}}) {
        // Names the column in a failure message, as the assertions are shared by all the rows.
        SCOPED_TRACE(c.Colonne);
        TCatalogueColonnes catalogue;
        TTrisImpression tris;
        const TGestionnaireColonnesDebutCours g(catalogue, tris, nullptr, nullptr, c.Genre);
        EXPECT_EQ(g.Autorisee(QString::fromLatin1(c.Colonne)), c.Autorisee);
        EXPECT_EQ(g.Obligatoire(QString::fromLatin1(c.Colonne)), c.Obligatoire);
    }
}

TEST_F(FicheImpDebutCoursEssai, UnPdfDesDebutsDeCours)
{
    (void)Ouvrir();
    QString texte;
    // A fatal assertion inside the helper returns only from the helper. This wrapper stops the
    // test too, so the checks below never run on a text that was not read.
    ASSERT_NO_FATAL_FAILURE(LirePdfImprime(texte));
    // Runs of spaces and line breaks become single spaces, so that "L1 Info" is found even if the
    // text read back separates its two words differently.
    texte = texte.simplified();
    EXPECT_TRUE(texte.contains(QStringLiteral("Débuts des cours"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Durand"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("L1 Info"))) << texte.toStdString();
}

} // namespace orv
