// The tabs of the main window built alone from key sets: which displays a set builds, in what
// order, the display a tab opens on, an empty set, the parts and mail merge of a display.

#include "display/principal/onglets/MondeArbreFactice.h"
#include "display/principal/onglets/EnsembleCles.h"
#include "display/principal/onglets/ListeEtAffichageOV.h"
#include "display/principal/onglets/OngletAbsenceEleve.h"
#include "display/principal/onglets/OngletClasses.h"
#include "display/principal/onglets/OngletEtudiants.h"
#include "display/principal/onglets/OngletProfesseurs.h"
#include "display/principal/onglets/OngletSalles.h"

#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {
namespace {

// Gives each test a root with one empty work group, in which the tabs are created. The members'
// order matters: the context is declared before the root, so it is destroyed after the tabs that
// refer to it.
class OngletsPrincipaux : public ::testing::Test
{
protected:
    // The group's identifier is the first part of the addresses looked up later, such as
    // G.CLASSES.LISTE.
    OngletsPrincipaux() { FGroupe = CreerDans<TSXGroupeDeTravail>(FRacine, "G"); }

    // Reads the identifiers by position, so a comparison checks the order of the displays as well
    // as their presence.
    static QStringList Cles(const TOnglet* AOnglet)
    {
        QStringList cles;
        for (int i = 0; i < AOnglet->Affichages().Nombre(); ++i)
            cles << AOnglet->Affichages().Objet(i)->ID();
        return cles;
    }
    static QString Courant(const TOnglet* AOnglet)
    {
        const TAffichage* a = AOnglet->Affichages().AffichageCourant();
        // No current display reads as an empty string, which lets the tests compare with ""
        // instead of handling a null pointer.
        return a ? a->ID() : QString();
    }

    test::TMondeArbreFactice FMonde;
    TGroupesDeTravailClientGraphiqueOV FRacine;
    TSXGroupeDeTravail* FGroupe = nullptr;
};

// The first key follows a ranking of its own: from GRILLEINDISPONG, GRILLEOZMNG and LISTE it is
// GRILLEOZMNG, which is neither the first given, nor the first by alphabet, nor the first row of
// the tables. A repeated key counts once, and an empty set gives an empty key.
TEST(EnsembleCles, PremiereCle)
{
    struct Cas { TEnsembleCles ensemble; const char* premiere; };
    const Cas cas[] = {
        {EnsembleCles({"SERVICE", "LISTE"}), "LISTE"},
        {EnsembleCles({"GRILLEINDISPONG", "GRILLEOZMNG", "LISTE"}), "GRILLEOZMNG"},
        {EnsembleCles({"GRILLEINDISPO", "GRILLEOZMNG"}), "GRILLEOZMNG"},
        {EnsembleCles({"GRILLEABSENCES", "GRILLEOZMNG"}), "GRILLEABSENCES"},
        {EnsembleCles({"CFABASESTATUTAIRE", "COURSRESSOURCE", "GRILLEOZMNG"}), "CFABASESTATUTAIRE"},
        {EnsembleCles({"IDENTITE", "IDENTITE"}), "IDENTITE"},
        {TEnsembleCles{}, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PremiereCle(c.ensemble), c.premiere);
}

// Whatever the order of the keys, the class's own order builds the displays; keys the class
// does not know build nothing.
TEST_F(OngletsPrincipaux, OrdreDeLaClasseEtClesInconnues)
{
    // SERVICE is given before LISTE but comes after it in the table; XINCONNUE matches no row and
    // is passed over without failing the construction.
    auto* onglet = CreerOnglet<TOngletProfesseurs>(FGroupe->Onglets(), EnsembleCles({"SERVICE", "LISTE", "XINCONNUE"}),
                                                   "PROFESSEURS", FMonde);
    ASSERT_NE(onglet, nullptr);
    EXPECT_EQ(Cles(onglet), QStringList({"LISTE", "SERVICE"}));
    EXPECT_EQ(Courant(onglet), "LISTE");
}

// A first key the class does not build leaves the tab without a current display.
TEST_F(OngletsPrincipaux, PremiereCleNonConstruite)
{
    auto* onglet = CreerOnglet<TOngletEtudiants>(FGroupe->Onglets(), EnsembleCles({"AUTRE", "LISTE"}), "E", FMonde);
    EXPECT_EQ(Cles(onglet), QStringList({"LISTE"}));
    // LISTE became current while it was being built. The final choice then looks for AUTRE, finds
    // no such display and leaves none current.
    EXPECT_EQ(Courant(onglet), "");
}

// An empty set builds a tab without display, hidden for good, and the construction goes on.
TEST_F(OngletsPrincipaux, EnsembleVide)
{
    auto* vide = CreerOnglet<TOngletProfesseurs>(FGroupe->Onglets(), TEnsembleCles{}, "VIDE", FMonde);
    // A second tab in the same group shows that the empty one does not stop the construction of
    // those that follow.
    auto* suivant = CreerOnglet<TOngletSalles>(FGroupe->Onglets(), EnsembleCles({"LISTE"}), "SALLES", FMonde);
    ASSERT_NE(vide, nullptr);
    ASSERT_NE(suivant, nullptr);
    EXPECT_EQ(vide->Affichages().Nombre(), 0);
    EXPECT_EQ(Courant(vide), "");
    bool change = false;
    // The flags are checked after an update of the whole tree, because the update handler is what
    // could bring the empty tab back.
    FRacine.Update(nullptr, change);
    EXPECT_FALSE(vide->Visible);
    EXPECT_FALSE(vide->Actif);
    EXPECT_TRUE(suivant->Visible);
}

// Identifiers are compared without regard to case: "salles" collides with "SALLES". The second tab
// does not get the collection as its parent, so CreerOnglet returns null and lets it go, and the
// count stays at 1.
TEST_F(OngletsPrincipaux, IdentifiantDejaPris)
{
    ASSERT_NE(CreerOnglet<TOngletSalles>(FGroupe->Onglets(), EnsembleCles({"LISTE"}), "SALLES", FMonde), nullptr);
    EXPECT_EQ(CreerOnglet<TOngletSalles>(FGroupe->Onglets(), EnsembleCles({"LISTE"}), "salles", FMonde), nullptr);
    EXPECT_EQ(FGroupe->Onglets().Nombre(), 1);
}

// The parts of a display and its mail merge.
TEST_F(OngletsPrincipaux, PartiesEtPublipostage)
{
    // The returned tabs are not kept, as the displays are found again below by their address from
    // the root.
    CreerOnglet<TOngletClasses>(FGroupe->Onglets(),
                                EnsembleCles({"LISTE", "SERVICE", "OCCUPATION", "LISTEELEVES", "INTERVENANT",
                                              "GRILLEINDISPONG"}),
                                "CLASSES", FMonde);
    CreerOnglet<TOngletAbsenceEleve>(FGroupe->Onglets(), "ABS", FMonde);
    // An absent option list differs from a list holding 0. GRILLEINDISPONG has mail merge without
    // options, LISTEELEVES has it with [0], and both cases must stay distinct.
    struct Cas {
        const char* adresse; const char* liste; const char* cadre; bool publipostage; std::optional<QList<int>> options;
    };
    const Cas cas[] = {
        {"G.CLASSES.LISTE", "TFicheListeClasse", "TFicheAffichageNulle", false, {}},
        {"G.CLASSES.SERVICE", "", "TFicheAffichageServices", false, {}},
        {"G.CLASSES.OCCUPATION", "TFicheListeSallesTauxOccupation", "TFicheAffichageNulle", false, {}},
        {"G.CLASSES.GRILLEINDISPONG", "TFicheListeClasse", "TFicheAffichageGrilleIndispo", true, {}},
        {"G.CLASSES.LISTEELEVES", "TFicheListeClasse", "TFicheAffEleves", true, QList<int>{0}},
        {"G.CLASSES.INTERVENANT", "TFicheListeClasse", "TFicheAffEquipePedagogique", true, QList<int>{1}},
        {"G.ABS.GRILLEABSENCES", "TFicheListeEtudiants", "TFicheAffichageGrilleAbsence", true, {}},
        {"G.ABS.FEUILLEAPPEL", "TFrameSelecteurPromotionsProfesseurs", "TFicheAffichageFeuilleAppel", false, {}},
        {"G.ABS.ABSENCEELEVE", "TFicheListeAbsenceEleve", "TFicheAffichageNulle", true, {}},
    };
    for (const Cas& c : cas) {
        auto* a = dynamic_cast<TListeEtAffichageOV*>(FRacine.AffichageFromAdresse(QString::fromLatin1(c.adresse)));
        // A null pointer means either an unknown address or a display of another type. The
        // assertion ends the test there, since the lines below dereference the pointer.
        ASSERT_NE(a, nullptr) << c.adresse;
        EXPECT_EQ(a->ClassListe(), c.liste) << c.adresse;
        // SetClassListe is expected to fill the primary list too, so both are compared with the
        // same name; for SERVICE, which has no list, both stay empty.
        EXPECT_EQ(a->ClassListePrimaire, c.liste) << c.adresse;
        EXPECT_EQ(a->ClassAffichage, c.cadre) << c.adresse;
        EXPECT_EQ(a->ClassInfosPublipostage, "TInfosPublipostageOVListe");
        EXPECT_EQ(a->ClasseActionPublipostageCourrier,
                  c.publipostage ? "TSXActionPublipostageCourrierOV" : "") << c.adresse;
        EXPECT_EQ(a->ClasseActionPublipostageSMS, c.publipostage ? "TSXActionPublipostageSMSOV" : "") << c.adresse;
        EXPECT_EQ(a->OptionsPublipostageCourrier, c.options) << c.adresse;
        EXPECT_EQ(a->OptionsPublipostageSMS, c.options) << c.adresse;
    }
}

// Two displays naming the same picture share the one the tab loaded.
TEST_F(OngletsPrincipaux, ImagePartageeParOnglet)
{
    auto* a = CreerOnglet<TOngletSalles>(FGroupe->Onglets(), EnsembleCles({"LISTE", "OCCUPATION"}), "A", FMonde);
    auto* b = CreerOnglet<TOngletSalles>(FGroupe->Onglets(), EnsembleCles({"LISTE"}), "B", FMonde);
    const QPixmap& image = a->GetImage("AffichageListe");
    // Copies of a pixmap keep the same cache key until one is modified, so equal keys prove that
    // the picture was shared and not loaded again.
    EXPECT_EQ(a->Affichages().AffichageDeID("LISTE")->Graphic().cacheKey(), image.cacheKey());
    // The other tab names the same picture but has loaded its own, so sharing stops at the tab.
    EXPECT_NE(b->Affichages().AffichageDeID("LISTE")->Graphic().cacheKey(), image.cacheKey());
}

} // namespace
} // namespace orv
