// The iCalendar export dialog and its frames, offscreen on their real controls over a recording
// world: the kinds offered (three on a base not managed by students, where saved students show
// teachers), one file-name box always checked, the folder question cancelled (nothing written,
// the dialog stays), a failing writer (the dialog and the common folder stay), a generation that
// went through (its request, the common folder, the dialog closed), the period never kept from
// one opening to the next, a change of kind saving the current key's settings and reading the
// new key's, the settings written at closing, the period frame (a painted week, the calendar
// list, the week's hint, the calendar settings) and the picture of the dialog.

#include "screens/impression/ical/FicheExportICAL.h"

#include "screens/impression/ical/FrameGenreDonnees.h"
#include "screens/impression/ical/FrameImpCibleICAL.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "screens/impression/ical/Module.h"
#include "screens/impression/ical/MondeExportICALEssai.h"
#include "screens/impression/ical/PanneauContenuICAL.h"
#include "screens/impression/ical/testing/ImageFicheICALEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "printing/options/OptionsCible.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreRessourceGrilleImp;

bool Contient(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    return ADomaine.FSemaines().Contient(ASemaine);
}

// A click on the week's cell of a week-set row, as the user paints it.
void CliquerSemaine(TSXSkinCustomDomaine& AEditeur, int32_t ASemaine)
{
    QWidget& ligne = AEditeur.PanelDomaine();
    const int32_t l = AEditeur.LargeurCellule();
    const QPointF point((ASemaine - 1) * l + l / 2.0, ligne.height() / 2.0);
    for (const auto& [type, bouton, boutons] :
         {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent evenement(type, point, ligne.mapToGlobal(point), bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(&ligne, &evenement);
    }
}

class FicheExportICALEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_screens_impression_ical(); }

    // The dialog of the key, shown as the catalogue shows it (without its modal loop).
    TFicheExportICAL& Ouvrir(const QString& ACle = QStringLiteral("ImpEnseignantIcal"))
    {
        FFiche = FairePossede<TFicheExportICAL>(Monde);
        FFiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("EXPORTICAL")}, &Monde.Arbre(ACle), nullptr, ACle);
        FFiche->show();
        QApplication::processEvents();
        return *FFiche;
    }

    TSXSkinCustomDomaine& LignePeriode() const { return FFiche->FrameDomaine()->DomaineImp().DonnerDomaine(1); }

    test::TMondeExportICALEssai Monde;
    Possede<TFicheExportICAL> FFiche;
};

} // namespace

TEST_F(FicheExportICALEssai, GenresOffertsSelonLaGestionParEtudiants)
{
    struct Cas
    {
        bool ParEleves;
        QString Cle;
        int Nombre;
        G Genre;
    };
    for (const Cas& c : {Cas{false, QStringLiteral("ImpEtudiantIcal"), 3, G::ProfesseurImp},
                         Cas{true, QStringLiteral("ImpEtudiantIcal"), 4, G::EleveImp},
                         Cas{false, QStringLiteral("ImpSalleIcal"), 3, G::SalleImp},
                         Cas{false, QStringLiteral("ImpInconnue"), 3, G::ProfesseurImp}}) {
        SCOPED_TRACE(c.Cle.toStdString());
        Monde.ParEleves = c.ParEleves;
        TFicheExportICAL& fiche = Ouvrir(c.Cle);
        EXPECT_EQ(fiche.FrameGenreDonnees()->CBGenre->count(), c.Nombre);
        EXPECT_EQ(fiche.GenreImp(), c.Genre);
        EXPECT_EQ(fiche.FrameGenreDonnees()->GenreDonnees(), c.Genre);
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Export au format iCal"));
        // The related courses are a promotion's business only.
        EXPECT_FALSE(fiche.Contenu()->GBCoursAImprimer->isVisible());
        fiche.hide();
    }
}

TEST_F(FicheExportICALEssai, UneCaseDeNomResteCochee)
{
    TFicheExportICAL& fiche = Ouvrir();
    TFrameImpCibleICAL& cible = *fiche.FrameCible();
    EXPECT_FALSE(cible.CBNomFichierAvecUID->Checked());
    ASSERT_TRUE(cible.CBNomFichierAvecCleUnique->Checked());
    test::CliquerCase(*cible.CBNomFichierAvecUID);
    test::CliquerCase(*cible.CBNomFichierAvecCleUnique);
    EXPECT_TRUE(cible.OptionsCibleICAL().NomFichierAvecUID);
    EXPECT_FALSE(cible.OptionsCibleICAL().NomFichierAvecCleUnique);
    test::CliquerCase(*cible.CBNomFichierAvecUID);
    EXPECT_FALSE(cible.CBNomFichierAvecUID->Checked());
    EXPECT_TRUE(cible.CBNomFichierAvecCleUnique->Checked()) << "the code and name checked again";
    EXPECT_TRUE(cible.OptionsCibleICAL().NomFichierAvecCleUnique);
    // Settings of another version holding neither name the files by code and name.
    fiche.hide();
    TProprietes& arbre = Monde.Arbre(QStringLiteral("ImpEnseignantIcal"));
    arbre.Affecter(QStringLiteral("NomFichierAvecUID"), TypeValeurProp::DepuisBoolean(false));
    arbre.Affecter(QStringLiteral("NomFichierAvecCleUnique"), TypeValeurProp::DepuisBoolean(false));
    TFicheExportICAL& reouverte = Ouvrir();
    EXPECT_TRUE(reouverte.FrameCible()->CBNomFichierAvecCleUnique->Checked());
}

TEST_F(FicheExportICALEssai, DossierRefuseOuEcritureEnEchec)
{
    // The folder question cancelled: nothing written, the dialog stays.
    TFicheExportICAL& fiche = Ouvrir();
    Monde.DossierChoisi.reset();
    test::CliquerBouton(*fiche.BtnGenerer);
    EXPECT_TRUE(Monde.Generations.empty());
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_FALSE(fiche.DeroulementOK());

    // A writer that fails: the dialog and the common folder stay; the folder still opens when asked.
    Monde.DossierChoisi = QStringLiteral("/tmp/ailleurs");
    Monde.EcritureReussie = false;
    test::CliquerCase(*fiche.FrameCible()->CBOuvertureDossier);
    test::CliquerBouton(*fiche.BtnGenerer);
    ASSERT_EQ(Monde.Generations.size(), 1u);
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_FALSE(fiche.DeroulementOK());
    EXPECT_EQ(Monde.Repertoire, QStringLiteral("/partage/ical"));
    EXPECT_EQ(Monde.DossiersOuverts, QStringList{QStringLiteral("/tmp/ailleurs")});
}

TEST_F(FicheExportICALEssai, GenerationReussie)
{
    TFicheExportICAL& fiche = Ouvrir(QStringLiteral("ImpDiplomeIcal"));
    ASSERT_EQ(fiche.GenreImp(), G::ClasseImp);
    EXPECT_TRUE(fiche.Contenu()->GBCoursAImprimer->isVisible());
    EXPECT_FALSE(fiche.Contenu()->Rendu().Diplome.Actif) << "a promotion's own name is not repeated";
    // The TD courses of a promotion are added; week 3 is left out of the period.
    test::CliquerCase(*fiche.Contenu()->CaseFiltre(impAvecPartiePourClasse));
    CliquerSemaine(LignePeriode(), 3);
    test::CliquerCase(*fiche.CBIgnorerCalendrierVide);
    test::CliquerCase(*fiche.FrameCible()->CBDateNomFichier);
    test::CliquerBouton(*fiche.BtnGenerer);
    ASSERT_EQ(Monde.Generations.size(), 1u);
    const TDemandeExportIcal& d = Monde.Generations.front();
    EXPECT_EQ(d.Genre, G::ClasseImp);
    EXPECT_EQ(d.Repertoire, QStringLiteral("/partage/ical/choisi"));
    EXPECT_EQ(d.FiltreCours, TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) |
                                                     BitEnsembleImp(impAvecPartiePourClasse)));
    EXPECT_FALSE(Contient(d.Semaines, 3));
    EXPECT_TRUE(Contient(d.Semaines, 4));
    EXPECT_TRUE(d.IgnorerCalendrierVide);
    EXPECT_TRUE(d.AjoutDateNomFichier);
    EXPECT_TRUE(d.NomFichierAvecCleUnique);
    EXPECT_EQ(d.Rendu, &fiche.Contenu()->Rendu());
    EXPECT_EQ(Monde.Repertoire, QStringLiteral("/partage/ical/choisi")) << "the common folder follows";
    EXPECT_TRUE(fiche.DeroulementOK());
    EXPECT_FALSE(fiche.isVisible());
    EXPECT_TRUE(Monde.DossiersOuverts.isEmpty());

    // Closing wrote the settings, the period aside.
    TProprietes& arbre = Monde.Arbre(QStringLiteral("ImpDiplomeIcal"));
    EXPECT_TRUE(arbre.Get(QStringLiteral("IgnorerCalendrierVide"), false));
    EXPECT_TRUE(arbre.Get(QStringLiteral("AjoutDateNomFichier"), false));
    EXPECT_TRUE(arbre.ProprieteExiste(QStringLiteral("FiltreCours")));
    TFicheExportICAL& reouverte = Ouvrir(QStringLiteral("ImpDiplomeIcal"));
    EXPECT_TRUE(reouverte.CBIgnorerCalendrierVide->Checked());
    EXPECT_TRUE(reouverte.Contenu()->CaseFiltre(impAvecPartiePourClasse)->Checked());
    EXPECT_EQ(reouverte.DomaineActif(), DomainePlein) << "the weeks start again from all of them";
    EXPECT_EQ(reouverte.FrameDomaine()->Domaine(), DomainePlein);
}

TEST_F(FicheExportICALEssai, ChangementDeGenre)
{
    Monde.Arbre(QStringLiteral("ImpSalleIcal")).Affecter(QStringLiteral("OuvertureDossier"), TypeValeurProp::DepuisBoolean(true));
    TFicheExportICAL& fiche = Ouvrir();
    test::CliquerCase(*fiche.FrameCible()->CBDateNomFichier);
    TSXbsSkinComboBox& liste = *fiche.FrameGenreDonnees()->CBGenre;
    test::ChoisirDansLaListe(liste, 2);
    QApplication::processEvents();
    EXPECT_EQ(fiche.GenreImp(), G::SalleImp);
    EXPECT_EQ(fiche.OptionsFiche(), &Monde.Arbre(QStringLiteral("ImpSalleIcal")));
    EXPECT_TRUE(Monde.Arbre(QStringLiteral("ImpEnseignantIcal")).Get(QStringLiteral("AjoutDateNomFichier"), false))
        << "the teachers' settings saved before the change";
    EXPECT_TRUE(fiche.FrameCible()->CBOuvertureDossier->Checked()) << "the rooms' settings read";
    EXPECT_FALSE(fiche.FrameCible()->CBDateNomFichier->Checked());
    EXPECT_FALSE(fiche.Contenu()->Rendu().Salle.Actif);
    fiche.hide();
    EXPECT_EQ(Monde.Sauvegardes, 1) << "a tree the catalogue does not compare is saved";
}

TEST_F(FicheExportICALEssai, CadrePeriode)
{
    Monde.CalendrierCourant = 1;
    TFicheExportICAL& fiche = Ouvrir();
    TSXSkinObjetDomaine& panneau = fiche.FrameDomaine()->DomaineImp();
    ASSERT_EQ(panneau.NombreCalendriers(), 2);
    EXPECT_EQ(panneau.ItemIndexCalendriers(), 1) << "the user's current calendar";
    EXPECT_EQ(panneau.ListeCalendrier().itemText(0), QStringLiteral("Annuel"));

    // A painted week leaves the period.
    ASSERT_EQ(fiche.DomaineActif(), DomainePlein);
    CliquerSemaine(LignePeriode(), 5);
    EXPECT_FALSE(Contient(fiche.DomaineActif(), 5));
    EXPECT_TRUE(Contient(fiche.DomaineActif(), 6));
    EXPECT_EQ(fiche.DomaineActif(), fiche.FrameDomaine()->Domaine());

    // The calendar list switches the user's calendar.
    Monde.CalendriersChoisis.clear();
    test::ChoisirDansLaListe(panneau.ListeCalendrier(), 0);
    EXPECT_EQ(Monde.CalendriersChoisis, std::vector<int32_t>{0});
    EXPECT_EQ(Monde.CalendrierCourant, 0);

    // The hint of a week cell gives its dates.
    ASSERT_TRUE(LignePeriode().SurAccederInfoFantome);
    EXPECT_EQ(LignePeriode().SurAccederInfoFantome(LignePeriode(), 7), QStringLiteral("Semaine 7 (du ... au ...)"));

    // The calendar settings, then the list again on the same calendar.
    Monde.Calendriers << QStringLiteral("Semestre 2");
    panneau.SurClickBoutonCalendrier2EtActualiser();
    EXPECT_EQ(Monde.ParametragesCalendriers, 1);
    EXPECT_EQ(panneau.NombreCalendriers(), 3);
    EXPECT_EQ(panneau.ItemIndexCalendriers(), 0);
}

// Made by the program's skin manager through the registry, as the catalogue makes it.
TEST_F(FicheExportICALEssai, Image)
{
    test::ComparerImageFicheICAL<TFicheExportICAL>(Monde, QStringLiteral("TFicheExportICAL"),
                                                   {QStringLiteral("CLASSES"), QStringLiteral("EXPORTICAL")},
                                                   QStringLiteral("ImpDiplomeIcal"), QStringLiteral("fiche_export_ical"));
}
